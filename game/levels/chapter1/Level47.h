#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/core/Level.h"

namespace eng {
class RectTransform;
} // namespace eng

namespace game {

class Acceleratometer;
class Dragger;

// A bottle turned by dragging and emptied by shaking the phone: the shake detector on
// the level object listens only while the bottle hangs upside down, and its shake wins.
class Level47 : public Level {
public:
    static constexpr float kWinDelay = 4;
    // The bottle counts as upside down strictly between these angles.
    static constexpr float kUpsideDownFrom = 160;
    static constexpr float kUpsideDownTo = 200;

    eng::Ref<eng::RectTransform> bottleRect;
    eng::Ref<Dragger> dragger;
    float rotaionSpeed = 5;

    void Start() override;
    void Update() override;
    // On every drag event of `dragger`.
    void RotateBottle();
    // When the drag of `dragger` ends.
    void ReturnToBase();
    // On the shake.
    void CheckToWin();

    bool upsideDown() const;

private:
    bool won = false;
    eng::Vec3 basePosition;
    eng::Ref<Acceleratometer> acceleratometer;
};

} // namespace game
