#pragma once
#include "engine/automation/CommandSet.h"
#include "engine/automation/ParsedScript.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

namespace eng {

class ScriptContext;

// Runs an automation script: checks every line first, then runs them in order and
// stops at the first failure. Exit codes: 0 all passed, 1 a check (or a step) failed,
// 2 the script cannot run (unreadable, or a bad line). Messages go to `errors` as
// "<script>:<line>: ...".
class ScriptRunner {
public:
    static constexpr int kPassed = 0;
    static constexpr int kFailed = 1;
    static constexpr int kBadScript = 2;

    ScriptRunner(ScriptContext& context, std::ostream& errors, const CommandSet& commands = CommandSet::standard());

    int runFile(const std::filesystem::path& file);
    int run(std::string_view source, const std::string& scriptName);

private:
    int reportBadLines(const ParsedScript& script, const std::string& scriptName);
    bool runLine(const ScriptLine& line, const std::string& scriptName);

    ScriptContext& context_;
    std::ostream& errors_;
    const CommandSet& commands_;
};

} // namespace eng
