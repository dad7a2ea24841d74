/*
 * Decides where the rat goes from which animations still hold a live tween. The snakes are asked
 * first, so an open way to a snake beats correctly opened barriers. Only then are the opened
 * barriers struck from `rightOnes`, and whatever remains there fails the level.
 */
#include "game/levels/chapter1/Level54.h"

#include "engine/anim/TweenAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"

#include <algorithm>

namespace game {

void Level54::CheckToWin() {
    if (sendToASnake()) return;
    forgetOpenedRightBarriers();
    if (!rightOnes.empty()) {
        if (GameManager* manager = GameManager::Instance()) manager->LevelFail();
        return;
    }
    if (rat) rat->Restart();
}

const std::vector<eng::Ref<eng::TweenAnimation>>& Level54::snakePath(std::size_t i) const {
    if (i == 1) return snake_1;
    if (i == 2) return snake_2;
    // Index 0 and any index above 2 share this path.
    return snake_0;
}

bool Level54::spent(const eng::Ref<eng::TweenAnimation>& animation) { return !animation || !animation->hasLiveTween(); }

bool Level54::sendToASnake() {
    for (std::size_t i = 0; i < rats.size(); ++i) {
        const auto& path = snakePath(i);
        // An empty path passes this test as well, since all_of is true for an empty range. With
        // several open paths the lowest index wins.
        if (!std::all_of(path.begin(), path.end(), spent)) continue;
        if (rat) rat->gameObject().setActive(false);
        if (rats[i]) rats[i]->gameObject().setActive(true);
        return true;
    }
    return false;
}

void Level54::forgetOpenedRightBarriers() {
    for (std::size_t b = 0; b < barriers.size(); ++b) {
        if (!spent(barriers[b])) continue;
        const int index = static_cast<int>(b);
        // The entries are indices into `barriers`. With {1, 3} and only barrier 1 spent, {3} is
        // left and the level fails. The removal is lasting, and it takes out duplicates too.
        rightOnes.erase(std::remove(rightOnes.begin(), rightOnes.end(), index), rightOnes.end());
    }
}

ENGINE_REGISTER(Level54, Level) {
    type.field("barriers", &Level54::barriers);
    type.field("snake_0", &Level54::snake_0);
    type.field("snake_1", &Level54::snake_1);
    type.field("snake_2", &Level54::snake_2);
    type.field("rightOnes", &Level54::rightOnes);
    type.field("rat", &Level54::rat);
    type.field("rats", &Level54::rats);
    type.opNoArg("CheckToWin", &Level54::CheckToWin);
}

} // namespace game
