#include "engine/ui/PointerTargets.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace eng {

EventSystem::Raycaster PointerTargets::raycaster() {
    return [](World& world, Vec2 point) {
        std::vector<GameObject*> hits;
        for (Graphic* g : Graphic::raycastAll(world, point))
            if (RectMask2D::passes(g->gameObject(), point)) hits.push_back(&g->gameObject());
        return hits;
    };
}

// The object of the body the collider belongs to (or of the collider itself) under the
// point, seen through the main camera.
EventSystem::ColliderPicker PointerTargets::colliderPicker() {
    return [](World&, Vec2 point) -> GameObject* {
        Camera* camera = Camera::main();
        if (!camera) return nullptr;
        Ray ray = camera->screenPointToRay({point.x, point.y, 0});
        RaycastHit2D hit = Physics2D::pick(ray.origin, ray.direction, camera->farClipPlane);
        return hit ? hit.bodyObject.get() : nullptr;
    };
}

} // namespace eng
