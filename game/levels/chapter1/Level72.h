#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/Level.h"

#include <vector>

namespace eng {
class Image;
}

namespace game {

// Grids of pictures shown one after the other: every picture showing `correct` must be
// tapped (it then shows `simple`); a grid with none left gives way to the next, and the
// last one wins. A tap on a picture showing `wrong` fails the level.
class Level72 : public Level {
public:
    static constexpr int kPicturesPerGrid = 16;

    eng::Sprite correct, wrong, simple;
    std::vector<eng::Ref<eng::GameObject>> chunks;

    void OnSubmitAnswer(eng::Image* img);

    int currentGrid() const { return current; }

private:
    bool gridHasCorrectLeft(const eng::GameObject& grid) const;
    void nextGrid();

    int current = 0;
};

} // namespace game
