/*
 * Keeps a description of each component type, found by name or by C++ type, and looks up fields
 * and operations along the chain of base types. byName_ owns the descriptions and byType_ points
 * to the same objects. Lookups start at the type itself and move towards the base, so what a
 * derived type declares comes before a base member of the same name.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/GameObject.h"

#include <stdexcept>

namespace eng {

// The cases follow the order of the alternatives in Argument, as argumentText() does too; changing
// that order means changing both.
ArgKind argKindOf(const Argument& a) {
    switch (a.index()) {
    case 1: return ArgKind::Bool;
    case 2: return ArgKind::Int;
    case 3: return ArgKind::Float;
    case 4: return ArgKind::String;
    case 5: return ArgKind::Object;
    default: return ArgKind::None;
    }
}

const char* argKindName(ArgKind kind) {
    switch (kind) {
    case ArgKind::None: return "none";
    case ArgKind::Bool: return "bool";
    case ArgKind::Int: return "int";
    case ArgKind::Float: return "float";
    case ArgKind::String: return "string";
    case ArgKind::Object: return "object";
    }
    return "none";
}

std::string argumentText(const Argument& a) {
    switch (a.index()) {
    case 1: return std::get<bool>(a) ? "true" : "false";
    case 2: return std::to_string(std::get<int>(a));
    // std::to_string writes six decimals, so 1.5 becomes "1.500000".
    case 3: return std::to_string(std::get<float>(a));
    case 4: return std::get<std::string>(a);
    case 5: {
        auto* o = std::get<Ref<GameObject>>(a).get();
        return o ? o->path() : "null";
    }
    default: return "";
    }
}

// Looked up on first use rather than in add(), so a derived type may be registered before its
// base. The answer is kept even when it is null, so the base must be registered before the first
// call.
const TypeInfo* TypeInfo::base() const {
    if (!baseResolved_) {
        base_ = baseType_ == typeid(void) ? nullptr : TypeRegistry::instance().find(baseType_);
        baseResolved_ = true;
    }
    return base_;
}

bool TypeInfo::isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base())
        if (t == &other) return true;
    return false;
}

const FieldInfo* TypeInfo::findField(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (auto& f : t->fields_)
            if (f.name == name) return &f;
    return nullptr;
}

// Both name and argument kind must match, so operations can be overloaded by argument;
// operationsNamed() gives all the overloads.
const OperationInfo* TypeInfo::findOperation(std::string_view name, ArgKind argument) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (auto& op : t->operations_)
            if (op.name == name && op.argument == argument) return &op;
    return nullptr;
}

std::vector<const OperationInfo*> TypeInfo::operationsNamed(std::string_view name) const {
    std::vector<const OperationInfo*> found;
    for (const TypeInfo* t = this; t; t = t->base())
        for (auto& op : t->operations_)
            if (op.name == name) found.push_back(&op);
    return found;
}

// A field redeclared in a derived type is listed along with the base's one, the derived first.
std::vector<const FieldInfo*> TypeInfo::allFields() const {
    std::vector<const FieldInfo*> found;
    for (const TypeInfo* t = this; t; t = t->base())
        for (auto& f : t->fields_) found.push_back(&f);
    return found;
}

TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::add(std::string name, std::type_index type, std::type_index base,
                            std::function<std::unique_ptr<Component>()> factory) {
    // Checked before either map changes, so a rejected name leaves the registry as it was.
    if (byName_.count(name)) throw std::logic_error("component type registered twice: " + name);
    auto info = std::make_unique<TypeInfo>();
    info->name_ = name;
    info->type_ = type;
    info->baseType_ = base;
    info->factory_ = std::move(factory);
    TypeInfo& ref = *info;
    // Filled while info still owns the object; the move below hands over ownership without moving
    // the TypeInfo itself, so this pointer and the returned reference stay good.
    byType_[type] = info.get();
    byName_.emplace(std::move(name), std::move(info));
    return ref;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::all() const {
    std::vector<const TypeInfo*> found;
    for (auto& [name, info] : byName_) found.push_back(info.get());
    return found;
}

} // namespace eng
