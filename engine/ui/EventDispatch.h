#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace eng {

// Finds and calls event handlers on objects: only behaviours that are enabled on active
// objects take events.
class EventDispatch {
public:
    template <class Handler>
    static std::vector<Handler*> handlersOn(const GameObject& object) {
        std::vector<Handler*> found;
        if (!object.activeInHierarchy()) return found;
        for (auto& component : object.components()) {
            auto* handler = dynamic_cast<Handler*>(component.get());
            if (!handler) continue;
            auto* behaviour = dynamic_cast<Behaviour*>(component.get());
            if (behaviour && !behaviour->isActiveAndEnabled()) continue;
            if (!component->alive() || component->gameObject().isMarkedForDestroy()) continue;
            found.push_back(handler);
        }
        return found;
    }

    template <class Handler>
    static bool handles(const GameObject& object) {
        return !handlersOn<Handler>(object).empty();
    }

    // The object itself or its nearest parent that has the handler; null if none.
    template <class Handler>
    static GameObject* findUp(GameObject* start) {
        for (GameObject* o = start; o; o = parentOf(*o))
            if (handles<Handler>(*o)) return o;
        return nullptr;
    }

    static GameObject* parentOf(const GameObject& o) {
        Transform* parent = o.transform().parent();
        return parent ? &parent->gameObject() : nullptr;
    }

    // Calls every handler of the object; false if it has none.
    template <class Handler, class Call>
    static bool execute(GameObject* object, Call&& call) {
        if (!object) return false;
        auto handlers = handlersOn<Handler>(*object);
        for (Handler* h : handlers) {
            // An earlier handler may have switched this one off.
            auto* behaviour = dynamic_cast<Behaviour*>(h);
            if (behaviour && !behaviour->isActiveAndEnabled()) continue;
            call(*h);
        }
        return !handlers.empty();
    }

    // Calls the handlers of the nearest object up from `start` that has any; returns it.
    template <class Handler, class Call>
    static GameObject* executeUp(GameObject* start, Call&& call) {
        GameObject* target = findUp<Handler>(start);
        execute<Handler>(target, call);
        return target;
    }
};

} // namespace eng
