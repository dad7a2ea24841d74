/*
 * Builds objects around their transform and keeps the world informed when components or the active
 * flag change. Hierarchy questions, such as the path or persistence, are answered by walking the
 * transforms' parents.
 */
#include "engine/core/GameObject.h"

#include "engine/core/ChangeCount.h"

#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace eng {

GameObject::GameObject(World& world, std::string name, bool rectTransform) : world_(&world), name_(std::move(name)) {
    std::unique_ptr<Transform> t = rectTransform ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    // The transform is wired up by hand and comes first in the list; unlike attach(), this does
    // not call componentAdded().
    t->owner_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    HierarchyChanges::note();
}

void GameObject::setActive(bool active) {
    if (active == activeSelf_) return;
    // Must be read before the flag changes, as the world is told the earlier state.
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    world_->hierarchyActivityChanged(*this, wasActive);
}

std::string GameObject::path() const {
    std::string result = name_;
    for (Transform* p = transform_->parent(); p; p = p->parent()) result = p->gameObject().name_ + "/" + result;
    return result;
}

// Only the root's flag counts, so children follow it.
bool GameObject::isPersistent() const { return transform_->root()->gameObject().persistent_; }

Component* GameObject::attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    HierarchyChanges::note();
    // Comes last, when the component already has its owner and its place in the list.
    world_->componentAdded(*raw);
    return raw;
}

Component* GameObject::componentByTypeName(std::string_view typeName) const {
    const TypeInfo* wanted = TypeRegistry::instance().find(typeName);
    if (!wanted) return nullptr;
    for (auto& c : components_)
        if (!c->markedForDestroy_ && c->typeInfo() && c->typeInfo()->isA(*wanted)) return c.get();
    return nullptr;
}

} // namespace eng
