#pragma once
#include "engine/automation/CommandArgs.h"
#include "engine/automation/StepResult.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class ScriptContext;

// One script command: how it may be written, what can be checked before the script
// runs, and what it does.
struct CommandSpec {
    using Validator = std::function<std::optional<std::string>(const CommandArgs&, const ScriptContext&)>;
    using Runner = std::function<StepResult(ScriptContext&, const CommandArgs&)>;

    std::string name;
    std::vector<CommandForm> forms;
    // Checks beyond the argument types (a scene in the list, a module the command
    // needs); returns the error.
    Validator validate;
    Runner run;

    bool isCheck() const { return name.starts_with("expect-"); }
    std::string usage() const;
};

namespace args {
inline ArgSpec integer(std::string name) { return {ArgType::Int, std::move(name), {}}; }
inline ArgSpec count(std::string name) { return {ArgType::Count, std::move(name), {}}; }
inline ArgSpec number(std::string name) { return {ArgType::Float, std::move(name), {}}; }
inline ArgSpec text(std::string name) { return {ArgType::Text, std::move(name), {}}; }
inline ArgSpec target(std::string name = "TARGET") { return {ArgType::Target, std::move(name), {}}; }
inline ArgSpec boolean(std::string name) { return {ArgType::Bool, std::move(name), {"true", "false"}}; }
inline ArgSpec choice(std::string name, std::vector<std::string> choices) {
    return {ArgType::Choice, std::move(name), std::move(choices)};
}
}  // namespace args

} // namespace eng
