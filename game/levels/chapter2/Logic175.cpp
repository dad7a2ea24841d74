/*
 * Steers the cat by the name of the selected button. Update first tests the distance to the mouse,
 * then, while the pointer is held, looks the selected name up in kDirections and adds up time
 * until walk is due. The table row supplies both the pose and the push.
 */
#include "game/levels/chapter2/Logic175.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/EventSystem.h"
#include "game/flow/FrameSignals.h"

#include <array>

namespace game {
namespace {

// The cat's picture faces left; walking right mirrors it, up and down turn it.
const std::array<Logic175::Direction, 4> kDirections = {{
    {"Button", {1, 1, 1}, {0, 0, 0}, {-Logic175::kPush, 0}},
    {"Button (2)", {1, 1, 1}, {0, 0, -90}, {0, Logic175::kPush}},
    {"Button (1)", {-1, 1, 1}, {0, 0, 0}, {Logic175::kPush, 0}},
    {"Button (3)", {1, 1, 1}, {0, 0, 90}, {0, -Logic175::kPush}},
}};

// Without an event system or a selection the name is empty, which matches no row, so the cat gets
// no push.
std::string selectedName() {
    eng::EventSystem* events = eng::EventSystem::current();
    eng::GameObject* selected = events ? events->selectedGameObject() : nullptr;
    return selected ? selected->name() : std::string();
}

} // namespace

// The names must equal those of the button objects in the scene. The pointer returned leads into
// the constant table, so it stays valid.
const Logic175::Direction* Logic175::directionOf(const std::string& name) {
    for (const Direction& way : kDirections)
        if (name == way.button) return &way;
    return nullptr;
}

void Logic175::Update() {
    if (caught()) FrameSignals::success();
    if (!eng::Input::pointerHeld()) return;
    const Direction* way = directionOf(selectedName());
    if (!way) return;
    // Time counts just while a direction is held and survives a release: 0.15 s on one button and
    // 0.06 s on another make a step together.
    time += eng::Time::delta();
    if (time > kStepEvery) walk(*way);
}

bool Logic175::caught() const {
    if (!Mouse || !Cat) return false;
    const eng::Vec3 apart = Mouse->transform().position() - Cat->gameObject().transform().position();
    return apart.length() < kCatchDistance;
}

void Logic175::walk(const Direction& way) {
    // Any excess is dropped: with frames of 0.03 s the seventh brings 0.21, and counting restarts
    // from 0.
    time = 0;
    if (!Cat) return;
    eng::Transform& cat = Cat->gameObject().transform();
    // Scale and angles are set outright rather than added, so repeated steps the same way do not
    // turn the cat further.
    cat.setLocalScale(way.scale);
    cat.setLocalEulerAngles(way.rotation);
    if (Anim) Anim->Play("Walk", 0, 0.f);
    Cat->addForce(way.force);
}

ENGINE_REGISTER(Logic175, eng::Behaviour) {
    type.field("Cat", &Logic175::Cat);
    type.field("Anim", &Logic175::Anim);
    type.field("Mouse", &Logic175::Mouse);
    type.field("time", &Logic175::time);
    type.field("LevelChangeImage", &Logic175::LevelChangeImage);
}

} // namespace game
