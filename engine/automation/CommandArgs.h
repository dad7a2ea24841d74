#pragma once
#include "engine/automation/Target.h"

#include <string>
#include <variant>
#include <vector>

namespace eng {

// The kinds of argument a command takes.
enum class ArgType {
    Int,     // a whole number
    Count,   // a whole number from 0
    Float,   // a finite number
    Text,    // any word
    Target,  // @path, Type, Type.field[i], bound:Type.Operation
    Bool,    // true or false
    Choice,  // one of a fixed list of words
};

struct ArgSpec {
    ArgType type;
    std::string name;
    std::vector<std::string> choices;  // Choice only
};

// One way of writing a command: its required arguments, then optional ones.
struct CommandForm {
    std::vector<ArgSpec> required;
    std::vector<ArgSpec> optional;

    bool takes(size_t count) const { return count >= required.size() && count <= required.size() + optional.size(); }
    std::string usage(const std::string& command) const;
};

using ArgValue = std::variant<int, float, bool, std::string, Target>;

// The arguments of a parsed line, converted to their types.
struct CommandArgs {
    int form = 0;  // which CommandForm they matched
    std::vector<ArgValue> values;

    size_t count() const { return values.size(); }
    bool has(size_t i) const { return i < values.size(); }
    int integer(size_t i) const { return std::get<int>(values[i]); }
    float number(size_t i) const {
        if (auto* n = std::get_if<int>(&values[i])) return static_cast<float>(*n);
        return std::get<float>(values[i]);
    }
    bool flag(size_t i) const { return std::get<bool>(values[i]); }
    const std::string& text(size_t i) const { return std::get<std::string>(values[i]); }
    const Target& target(size_t i) const { return std::get<Target>(values[i]); }
};

} // namespace eng
