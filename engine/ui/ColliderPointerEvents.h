#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <functional>

namespace eng {

class GameObject;
class World;

// The OnMouseDown / OnMouseDrag / OnMouseUp / OnMouseUpAsButton calls of behaviours on
// objects with 2D colliders, for the primary pointer: down on the object under the
// pointer, drag every frame it stays down, up-as-button when it is lifted over the object it
// went down on, then up when it is lifted (wherever it is).
class ColliderPointerEvents {
public:
    using Picker = std::function<GameObject*(World&, Vec2 screenPoint)>;

    explicit ColliderPointerEvents(Picker picker) : picker_(std::move(picker)) {}

    void dispatch(World& world, bool pressed, bool held, bool released, Vec2 position);
    void clear() { pressed_.reset(); }
    GameObject* pressedObject() const { return pressed_.get(); }

private:
    template <class Call>
    static void callBehaviours(GameObject& object, Call&& call);

    Picker picker_;
    Ref<GameObject> pressed_;
};

} // namespace eng
