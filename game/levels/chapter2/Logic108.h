#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Level 108: a full bucket on a shelf between a wilted rose and a sleeping cat. Nothing
// lifts it; the phone tilted to one side tips it over that side. Poured over the rose,
// the rose blooms and the level is won; poured over the cat, the cat wakes up wet and
// it costs a heart (the bucket fills again once the phone is level).
class Logic108 : public eng::Behaviour {
public:
    enum class Side { None, Left, Right };

    static constexpr float kPourAngle = 35;     // degrees of tilt that tip the bucket over
    static constexpr float kUpsideDown = 135;   // past this the phone is turned over, not tilted
    static constexpr float kLevelAngle = 12;    // back under this, the bucket stands full again
    static constexpr float kHoldSeconds = 0.3f; // a jolt is no tilt: the side must hold
    static constexpr float kMostLean = 60;      // the bucket leans with the phone, up to this
    static constexpr float kWinDelay = 2;

    eng::Ref<eng::GameObject> Bucket;
    eng::Ref<eng::GameObject> WaterLeft;
    eng::Ref<eng::GameObject> WaterRight;
    eng::Ref<eng::GameObject> Rose;
    eng::Ref<eng::GameObject> Bloom;
    eng::Ref<eng::GameObject> Cat;
    eng::Ref<eng::GameObject> WetCat;

    // The phone's tilt in its own plane, in degrees: 0 held upright, positive with the
    // right edge down, 180 upside down; 0 while the phone lies flat.
    static float tiltOf(eng::Vec3 acceleration);
    // The side a bucket tips over at that tilt, if any.
    static Side sideOf(float tilt);

    void Start() override;
    void Update() override;
    void Win();

private:
    void pour(Side side);
    void standFull();

    Side leaning = Side::None;
    float leaningFor = 0;
    bool empty = false;
};

} // namespace game
