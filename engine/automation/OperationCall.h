#pragma once
#include "engine/core/Argument.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {

class Component;
class GameObject;
class TypeInfo;
class World;
struct OperationInfo;

// A reflection operation picked for the `call` command: the overload whose argument
// type fits the text given (an @path object first, then int, float, bool, string).
class OperationCall {
public:
    // The overloads named `name` on this type, or on the object itself ("SetActive"...).
    static std::vector<const OperationInfo*> overloads(const TypeInfo* type, const std::string& name);
    static std::vector<const OperationInfo*> objectOverloads(const std::string& name);
    // The error when no overload can take this argument (checked before the script runs).
    static std::optional<std::string> checkArgument(const std::vector<const OperationInfo*>& overloads,
                                                    const std::optional<std::string>& argument);
    // Picks the overload and converts the argument; @path arguments are found in `world`.
    static std::optional<std::string> bind(const std::vector<const OperationInfo*>& overloads,
                                           const std::optional<std::string>& argument, const World& world,
                                           const OperationInfo*& chosen, Argument& converted);
    static std::string signatures(const std::vector<const OperationInfo*>& overloads, const std::string& name);
};

} // namespace eng
