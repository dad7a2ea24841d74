#include "game/levels/chapter2/PointerPick.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace game {

eng::RaycastHit2D PointerPick::at(eng::Vec2 screen, float distance) {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return {};
    eng::Ray ray = camera->screenPointToRay({screen.x, screen.y, 0});
    return eng::Physics2D::pick(ray.origin, ray.direction, distance);
}

eng::RaycastHit2D PointerPick::underPointer(float distance) { return at(eng::Input::pointerPosition(), distance); }

eng::GameObject* PointerPick::pickedObject(const eng::RaycastHit2D& hit) { return hit ? hit.bodyObject.get() : nullptr; }

eng::GameObject* PointerPick::pickedCollider(const eng::RaycastHit2D& hit) {
    return hit ? hit.colliderObject.get() : nullptr;
}

void PointerPick::drag(eng::GameObject& object, float depth) {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    eng::Vec2 pointer = eng::Input::pointerPosition();
    object.transform().setPosition(camera->screenToWorldPoint({pointer.x, pointer.y, depth}));
}

} // namespace game
