/*
 * Answers a component's questions through its owning object, which must be set before transform(),
 * world() or name() is called.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

#include <typeindex>

namespace eng {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
const std::string& Component::name() const { return owner_->name(); }

const TypeInfo* Component::typeInfo() const {
    // A found type is kept; a null result is not, so an unregistered type is searched for again on
    // each call.
    if (!type_) type_ = TypeRegistry::instance().find(std::type_index(typeid(*this)));
    return type_;
}

} // namespace eng
