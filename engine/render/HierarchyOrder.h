#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

// Depth first over active objects: roots in order, each object before its children.
// `visit(object)` returns false to skip the object's children.
template <class Visit>
void walkHierarchy(GameObject& object, Visit&& visit) {
    if (!object.activeInHierarchy()) return;
    if (!visit(object)) return;
    for (Transform* child : object.transform().children()) walkHierarchy(child->gameObject(), visit);
}

template <class Visit>
void walkHierarchy(const World& world, Visit&& visit) {
    for (GameObject* root : world.roots())
        if (!root->isMarkedForDestroy()) walkHierarchy(*root, visit);
}

} // namespace eng
