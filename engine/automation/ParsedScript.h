#pragma once
#include "engine/automation/CommandArgs.h"

#include <string>
#include <vector>

namespace eng {

struct CommandSpec;

// One command line of a script, checked and ready to run.
struct ScriptLine {
    int number = 0;
    std::string text;
    const CommandSpec* command = nullptr;
    CommandArgs args;
};

// A line that cannot run, with its number.
struct ScriptError {
    int line = 0;
    std::string text;
    std::string message;
};

struct ParsedScript {
    std::vector<ScriptLine> lines;
    std::vector<ScriptError> errors;

    bool ok() const { return errors.empty(); }
};

} // namespace eng
