#pragma once
#include "engine/core/ChangeCount.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <cstdint>
#include <vector>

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

// A list a walk of one world's hierarchy makes, kept until the hierarchy changes (or
// another world is asked for). `fill(list)` makes it again into an emptied list.
template <class T>
class HierarchyList {
public:
    template <class Fill>
    const std::vector<T*>& of(const World& world, Fill&& fill) {
        if (world_ == &world && madeAt_ == HierarchyChanges::count()) return list_;
        list_.clear();
        fill(list_);
        world_ = &world;
        madeAt_ = HierarchyChanges::count();
        return list_;
    }

private:
    const World* world_ = nullptr;
    std::uint64_t madeAt_ = 0;
    std::vector<T*> list_;
};

} // namespace eng
