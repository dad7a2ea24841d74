#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/core/Level.h"

namespace eng {
class RectTransform;
class Text;
class TweenAnimation;
} // namespace eng

namespace game {

class Dragger;

// A balloon on a string always floats towards the real sky: tilting the phone leans it
// over. The needle is dragged by the player; the first frame in which a corner of the
// needle lies on the balloon's picture bursts it, and the level is won a second later.
class Level82 : public Level {
public:
    static constexpr float kWinDelay = 1;

    eng::Ref<eng::RectTransform> balloon;
    eng::Ref<eng::RectTransform> needle;
    eng::Ref<Dragger> dragger;
    eng::Ref<eng::GameObject> balloonImg;
    eng::Ref<eng::GameObject> boomImg;
    eng::Ref<eng::TweenAnimation> anim;
    float speed = 2;
    eng::Ref<eng::Text> detail;
    float rotationSpeed = 1;
    float val = 0;

    void Start() override;
    void Update() override;

    // At the drag end of `dragger`: the needle goes back where it started.
    void OnRelease();
    void BalloonMoving() {}

    // The balloon's angle, in degrees, for a device acceleration `a` (in g): 0 with
    // the phone's left edge down, 180 with its right edge down, 90 held upright.
    static float balloonAngleFor(eng::Vec3 a);

    bool burst() const { return won; }

private:
    void leanTheBalloon();
    bool needleOnTheBalloon() const;
    void burstTheBalloon();

    bool won = false;
    eng::Vec3 basePosition;
    eng::Quaternion localRotation;
};

} // namespace game
