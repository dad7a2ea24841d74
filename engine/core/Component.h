#pragma once
#include "engine/core/Ref.h"

#include <string>

namespace eng {

class GameObject;
class Transform;
class TypeInfo;
class World;

// Anything attached to an object. Components are created by their object
// (`GameObject::addComponent`) or by the scene loader, and owned by it.
class Component : public Lifetime {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;
    const std::string& name() const;
    // The registered type of this component (null for types that were never registered).
    const TypeInfo* typeInfo() const;

    template <class T>
    T* getComponent() const;

    bool attached() const { return owner_ != nullptr; }
    bool isMarkedForDestroy() const { return markedForDestroy_; }

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    mutable const TypeInfo* type_ = nullptr;
    bool markedForDestroy_ = false;
};

} // namespace eng
