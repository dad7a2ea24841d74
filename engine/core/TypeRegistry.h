#pragma once
#include "engine/core/Argument.h"
#include "engine/core/Component.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace eng {

class Component;
class FieldReader;
class GameObject;

// A field a scene file may set on a component.
struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<void(Component&, const nlohmann::json&, FieldReader&)> read;
    std::function<nlohmann::json(const Component&)> write;
    // The objects a ref field (or a list of refs) points at, in order.
    std::function<std::vector<GameObject*>(const Component&)> objects;
};

// An operation buttons, event lists and delayed calls can call by name.
struct OperationInfo {
    std::string name;
    ArgKind argument = ArgKind::None;
    std::function<void(Component&, const Argument&)> call;
};

// What the registry knows of one component type.
class TypeInfo {
public:
    const std::string& name() const { return name_; }
    const TypeInfo* base() const;
    bool isA(const TypeInfo& other) const;
    bool creatable() const { return static_cast<bool>(factory_); }
    std::unique_ptr<Component> create() const { return factory_ ? factory_() : nullptr; }

    // Search this type, then its bases.
    const FieldInfo* findField(std::string_view name) const;
    const OperationInfo* findOperation(std::string_view name, ArgKind argument) const;
    std::vector<const OperationInfo*> operationsNamed(std::string_view name) const;
    std::vector<const FieldInfo*> allFields() const;

    void addField(FieldInfo field) { fields_.push_back(std::move(field)); }
    void addOperation(OperationInfo op) { operations_.push_back(std::move(op)); }

private:
    friend class TypeRegistry;
    std::string name_;
    std::type_index type_ = typeid(void);
    std::type_index baseType_ = typeid(void);
    mutable const TypeInfo* base_ = nullptr;
    mutable bool baseResolved_ = false;
    std::function<std::unique_ptr<Component>()> factory_;
    std::vector<FieldInfo> fields_;
    std::vector<OperationInfo> operations_;
};

// Every registered component type, by name and by C++ type. Types register themselves
// from a static initialiser next to their class (see Reflect.h).
class TypeRegistry {
public:
    static TypeRegistry& instance();

    TypeInfo& add(std::string name, std::type_index type, std::type_index base,
                  std::function<std::unique_ptr<Component>()> factory);
    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    std::vector<const TypeInfo*> all() const;

private:
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
};

} // namespace eng
