/*
 * Sends the primary pointer's press, drag and release to the behaviours of the object a picker
 * function finds. The object found at the press is held in pressed_, so drags and the release go
 * to it even after the pointer has moved off it.
 */
#include "engine/ui/ColliderPointerEvents.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace eng {

template <class Call>
void ColliderPointerEvents::callBehaviours(GameObject& object, Call&& call) {
    // Targets are collected before any call, because a behaviour may add or remove components and
    // upset a loop over components(). Each one is checked again just before its call.
    std::vector<Ref<Behaviour>> targets;
    for (auto& component : object.components())
        if (auto* b = dynamic_cast<Behaviour*>(component.get())) targets.emplace_back(b);
    for (auto& target : targets)
        if (Behaviour* b = target.get(); b && b->isActiveAndEnabled()) call(*b);
}

void ColliderPointerEvents::dispatch(World& world, bool pressed, bool held, bool released, Vec2 position) {
    if (!picker_) return;
    if (pressed) {
        pressed_ = picker_(world, position);
        if (GameObject* o = pressed_.get()) callBehaviours(*o, [](Behaviour& b) { b.OnMouseDown(); });
    }
    if (held && !pressed)
        if (GameObject* o = pressed_.get()) callBehaviours(*o, [](Behaviour& b) { b.OnMouseDrag(); });
    if (released) {
        GameObject* o = pressed_.get();
        pressed_.reset();
        if (!o) return;
        bool overSame = picker_(world, position) == o;
        if (overSame) callBehaviours(*o, [](Behaviour& b) { b.OnMouseUpAsButton(); });
        callBehaviours(*o, [](Behaviour& b) { b.OnMouseUp(); });
    }
}

} // namespace eng
