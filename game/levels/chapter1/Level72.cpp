/*
 * Reads a picture's state from the sprite it shows, so no separate record of tapped pictures is
 * kept. A correct tap changes the sprite, then the current grid is searched for another correct
 * one. When none is left the grid is hidden and the next shown, or the level cleared after the
 * last.
 */
#include "game/levels/chapter1/Level72.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"

#include <algorithm>

namespace game {

void Level72::OnSubmitAnswer(eng::Image* img) {
    if (!img) return;
    if (img->sprite == wrong) {
        if (GameManager* manager = GameManager::Instance()) manager->LevelFail();
        return;
    }
    // A picture showing any other sprite, such as one already tapped, is ignored without penalty.
    if (!(img->sprite == correct)) return;
    // The swap must come before the search below, or the picture just tapped would still count as
    // left.
    img->sprite = simple;
    // After the last grid `current` equals the number of grids, so a late tap stops here instead
    // of reading past the end.
    if (current >= static_cast<int>(chunks.size()) || !chunks[static_cast<std::size_t>(current)]) return;
    if (!gridHasCorrectLeft(*chunks[static_cast<std::size_t>(current)])) nextGrid();
}

bool Level72::gridHasCorrectLeft(const eng::GameObject& grid) const {
    const auto& cells = grid.transform().children();
    if (static_cast<int>(cells.size()) < kPicturesPerGrid)
        eng::Log::error("Level72: grid '" + grid.path() + "' has fewer than 16 pictures");
    // Only the first 16 children are searched, and a shorter grid is searched to its own end: 20
    // children stop at 16, 12 at 12.
    const auto end = cells.begin() + std::min<std::ptrdiff_t>(kPicturesPerGrid, static_cast<std::ptrdiff_t>(cells.size()));
    return std::any_of(cells.begin(), end, [this](const eng::Transform* cell) {
        const auto* image = cell->gameObject().getComponent<eng::Image>();
        return image && image->sprite == correct;
    });
}

void Level72::nextGrid() {
    chunks[static_cast<std::size_t>(current)]->setActive(false);
    current += 1;
    // With three grids, `current` going from 2 to 3 clears the level.
    if (current == static_cast<int>(chunks.size())) {
        if (GameManager* manager = GameManager::Instance()) manager->LevelClear();
        return;
    }
    if (chunks[static_cast<std::size_t>(current)]) chunks[static_cast<std::size_t>(current)]->setActive(true);
}

ENGINE_REGISTER(Level72, Level) {
    type.field("correct", &Level72::correct);
    type.field("wrong", &Level72::wrong);
    type.field("simple", &Level72::simple);
    type.field("chunks", &Level72::chunks);
    type.op("OnSubmitAnswer", &Level72::OnSubmitAnswer);
}

} // namespace game
