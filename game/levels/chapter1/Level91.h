#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"

#include <vector>

namespace eng {
class GameObject;
class RectTransform;
} // namespace eng

namespace game {

class Dragger;
class Dropper;

// A vase let go of falls onto its spot: let go near the height of the spot it lands
// softly and wins, let go from higher up it breaks and fails. Its second use is a
// level won by one drop: the drop place holding the one right piece.
class Level91 : public Level {
public:
    float safeDictance = 2;
    eng::Ref<eng::RectTransform> vase;
    eng::Ref<eng::RectTransform> targetPosition;
    std::vector<eng::Ref<eng::GameObject>> pieces;
    float moveSpeed = 10;
    eng::Ref<Dropper> Dropper_Level93;
    eng::Ref<Dragger> Dragger_Level93;

    // At the release of the vase.
    void SetLevelState();
    void Update() override;
    // At the drop onto the drop place of the second use.
    void CheckToWin_Level93();

private:
    void land();
    void breakVase();

    bool win = false;
    bool move = false;
    bool won = false;
};

} // namespace game
