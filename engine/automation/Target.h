#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class TypeInfo;

// What a script line points at:
//   @a/b/c                 the object at that path from a scene root
//   Type                   the first object carrying that component type, active ones first
//   Type.field             the object, component or value that field of that component holds
//   Type.field[i]          element i of a list field
//   bound:Type.Operation   the first UI button whose onClick calls that operation
struct Target {
    enum class Kind { Path, Type, Field, Bound };

    Kind kind = Kind::Path;
    std::string text;       // as written
    std::string path;       // Path
    std::string typeName;   // Type, Field, Bound
    std::string field;      // Field
    std::optional<int> index;
    std::string operation;  // Bound

    // Checks the syntax and that the types, fields and operations named are registered.
    static std::optional<Target> parse(std::string_view text, std::string& error);
    const TypeInfo* type() const;
};

} // namespace eng
