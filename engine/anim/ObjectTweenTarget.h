#pragma once
#include "engine/anim/ColorBinding.h"
#include "engine/anim/TweenTarget.h"
#include "engine/anim/TweenValue.h"
#include "engine/core/Vector.h"

#include <string>
#include <vector>

namespace eng {

class GameObject;

// What a tween set on an object changes.
enum class TweenKind {
    Move,           // world position
    LocalMove,      // local position
    AnchoredMove,   // anchored position of a UI rectangle
    Scale,          // local scale (a number scales evenly)
    Rotate,         // local Euler angles (a number turns about Z)
    Fade,           // alpha of the object's colour
    Colour,         // the object's colour
    PunchPosition,  // a springy push away from the local position and back
    PunchScale,
    PunchRotation,
    ShakePosition,  // a fading random shake around the local position
    ShakeScale,
    ShakeRotation,
    Path,           // through world waypoints at an even speed
};

struct ObjectTweenSettings {
    TweenKind kind = TweenKind::LocalMove;
    TweenValue to;         // end value, the offset when relative, the strength of punches and shakes
    TweenValue from;       // start value; unset: the object's value when the tween starts
    bool relative = false; // `to` (and the waypoints) count from the start value
    int vibrato = 10;      // oscillations of a punch, changes of direction per second of a shake
    float elasticity = 1;  // 0..1: how far a punch swings back past the start
    float duration = 1;
    std::vector<Vec3> waypoints;
};

// Drives one property of an object for a tween.
class ObjectTweenTarget : public TweenTarget {
public:
    // Why these settings cannot drive this object, or empty when they can.
    static std::string problemWith(const GameObject& object, const ObjectTweenSettings& settings);

    ObjectTweenTarget(GameObject& object, ObjectTweenSettings settings);

    bool knowsStart() const override { return known_; }
    void captureStart() override;
    void apply(const TweenSample& sample) override;

private:
    bool isColourKind() const;
    Vec3 current() const;
    void write(Vec3 value) const;
    Vec3 asVector(const TweenValue& v, Vec3 base) const;
    void captureVectors();
    void captureColours();
    void makeShake();
    void makePath();
    Vec3 punchOffset(float x) const;
    Vec3 shakeOffset(float x) const;
    Vec3 pathPoint(float fraction) const;

    GameObject& object_;
    ObjectTweenSettings settings_;
    ColorBinding colour_;
    bool known_ = false;
    Vec3 start_, end_;
    Color startColour_, endColour_;
    std::vector<Vec3> points_;     // shake offsets, or the path with its start
    std::vector<float> distances_; // along the path, from its start
};

} // namespace eng

ENGINE_ENUM_NAMES(eng::TweenKind, {"move", eng::TweenKind::Move}, {"localMove", eng::TweenKind::LocalMove},
                  {"anchoredMove", eng::TweenKind::AnchoredMove}, {"scale", eng::TweenKind::Scale},
                  {"rotate", eng::TweenKind::Rotate}, {"fade", eng::TweenKind::Fade},
                  {"colour", eng::TweenKind::Colour}, {"color", eng::TweenKind::Colour},
                  {"punchPosition", eng::TweenKind::PunchPosition}, {"punchScale", eng::TweenKind::PunchScale},
                  {"punchRotation", eng::TweenKind::PunchRotation}, {"shakePosition", eng::TweenKind::ShakePosition},
                  {"shakeScale", eng::TweenKind::ShakeScale}, {"shakeRotation", eng::TweenKind::ShakeRotation},
                  {"path", eng::TweenKind::Path});
