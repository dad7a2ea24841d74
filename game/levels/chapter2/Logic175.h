#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <string>

namespace eng {
class Animator;
class GameObject;
class Rigidbody2D;
} // namespace eng

namespace game {

// Level 175: the cat walks while a finger is held and a direction button is the one
// last pressed: a push in that direction every fifth of a second, turned and mirrored
// to face its way. The level is won once the mouse is within reach of the cat.
class Logic175 : public eng::Behaviour {
public:
    static constexpr float kCatchDistance = 0.3f;
    static constexpr float kStepEvery = 0.2f;
    static constexpr float kPush = 2;

    eng::Ref<eng::Rigidbody2D> Cat;
    eng::Ref<eng::Animator> Anim;
    eng::Ref<eng::GameObject> Mouse;
    float time = 0;
    eng::Ref<eng::GameObject> LevelChangeImage;

    void Update() override;

    // One direction button: its name, the cat's pose walking that way, and its push.
    struct Direction {
        const char* button;
        eng::Vec3 scale;
        eng::Vec3 rotation;
        eng::Vec2 force;
    };
    // The direction of the button named `name`, or null.
    static const Direction* directionOf(const std::string& name);

private:
    bool caught() const;
    void walk(const Direction& way);
};

} // namespace game
