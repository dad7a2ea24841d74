#include "engine/ui/PointerTargets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace eng {

EventSystem::Raycaster PointerTargets::raycaster() {
    return [](World& world, Vec2 point) {
        std::vector<GameObject*> hits;
        for (Graphic* g : Graphic::raycastAll(world, point)) hits.push_back(&g->gameObject());
        return hits;
    };
}

EventSystem::ColliderPicker PointerTargets::colliderPicker() {
    // Hooked up once the 2D physics offers a point query.
    return [](World&, Vec2) -> GameObject* { return nullptr; };
}

} // namespace eng
