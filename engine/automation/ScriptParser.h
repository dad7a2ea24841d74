#pragma once
#include "engine/automation/CommandSet.h"
#include "engine/automation/ParsedScript.h"

#include <string_view>

namespace eng {

class ScriptContext;

// Reads a whole script and checks every line (command, argument count and types,
// targets, names that can be checked in advance) before anything runs.
class ScriptParser {
public:
    explicit ScriptParser(const CommandSet& commands) : commands_(commands) {}

    ParsedScript parse(std::string_view source, const ScriptContext& context) const;

private:
    void parseLine(int number, std::string_view text, const ScriptContext& context, ParsedScript& out) const;

    const CommandSet& commands_;
};

} // namespace eng
