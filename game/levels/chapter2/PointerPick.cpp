/*
 * Finds the object under a screen point and converts between screen and world positions for
 * dragging. The picking calls all end in through, which asks the interface first and the 2D
 * physics second. Both halves use the main camera unless the caller passes one, and each has its
 * own answer when there is none.
 */
#include "game/levels/chapter2/PointerPick.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace game {

PointerPick PointerPick::underPointer(float maxDistance) { return at(eng::Input::pointerPosition(), maxDistance); }

PointerPick PointerPick::at(eng::Vec2 screen, float maxDistance) {
    eng::Camera* camera = eng::Camera::main();
    return camera ? through(*camera, screen, maxDistance) : PointerPick{};
}

PointerPick PointerPick::through(const eng::Camera& camera, eng::Vec2 screen, float maxDistance) {
    // This must come before the ray, or a press on a button would also grab the object behind it.
    if (onInterface(screen)) return {};
    const eng::Ray ray = camera.screenPointToRay({screen.x, screen.y, 0});
    const eng::RaycastHit2D hit = eng::Physics2D::pick(ray.origin, ray.direction, maxDistance);
    if (!hit) return {};
    return {hit.bodyObject, hit.colliderObject};
}

bool PointerPick::onInterface() { return onInterface(eng::Input::pointerPosition()); }

bool PointerPick::onInterface(eng::Vec2 screen) {
    eng::EventSystem* events = eng::EventSystem::current();
    // With no current event system nothing counts as interface, and picks go on to the physics.
    return events && events->objectUnder(screen);
}

// An empty pick matches no name, so callers need not test it first.
bool PointerPick::objectNamed(const char* name) const { return object && object->name() == name; }

bool PointerPick::colliderNamed(const char* name) const { return collider && collider->name() == name; }

eng::Vec3 DragDepth::pointerWorldPoint(float depth) { return worldPointOfScreen(eng::Input::pointerPosition(), depth); }

eng::Vec3 DragDepth::worldPointOfScreen(eng::Vec2 screen, float depth) {
    eng::Camera* camera = eng::Camera::main();
    return camera ? camera->screenToWorldPoint({screen.x, screen.y, depth}) : eng::Vec3{screen.x, screen.y, 0};
}

// Without a main camera the world point comes back unchanged.
eng::Vec3 DragDepth::screenPointOf(eng::Vec3 world) {
    eng::Camera* camera = eng::Camera::main();
    return camera ? camera->worldToScreenPoint(world) : world;
}

void DragDepth::drag(eng::GameObject& object, float depth) { object.transform().setPosition(pointerWorldPoint(depth)); }

} // namespace game
