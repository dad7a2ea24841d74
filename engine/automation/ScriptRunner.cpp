/*
 * Turns a script into an exit code, with messages on the error stream and records in the trace.
 * runFile reads the text and passes it to run, which parses it and then either lists the bad lines
 * or runs the good ones through runLine. Parsing and running share one context, so each line acts
 * on the world as the lines before it left it. Each normal way out writes a script-end record with
 * the code that is returned.
 */
#include "engine/automation/ScriptRunner.h"

#include "engine/core/FileText.h"
#include "engine/automation/ScriptContext.h"
#include "engine/automation/ScriptParser.h"
#include "engine/automation/Trace.h"

#include <exception>
#include <fstream>
#include <iterator>

namespace eng {
namespace {

// Far beyond any walkthrough; a script from a pipe or device stops here.
constexpr std::uintmax_t kMaxScriptBytes = 64 * 1024 * 1024;

} // namespace

ScriptRunner::ScriptRunner(ScriptContext& context, std::ostream& errors, const CommandSet& commands)
    : context_(context), errors_(errors), commands_(commands) {}

int ScriptRunner::runFile(const std::filesystem::path& file) {
    std::string problem;
    auto source = FileText::read(file, problem, kMaxScriptBytes);
    if (!source) {
        errors_ << file.string() << ": cannot read the script: " << problem << "\n";
        Trace::record("script-end", {{"script", file.string()}, {"exit", kBadScript}});
        return kBadScript;
    }
    return run(*source, file.string());
}

int ScriptRunner::run(std::string_view source, const std::string& scriptName) {
    // Left in place, the mark would become part of the first word and make its command unknown.
    if (source.starts_with("\xEF\xBB\xBF")) source.remove_prefix(3);  // a UTF-8 mark some editors add
    ParsedScript script = ScriptParser(commands_).parse(source, context_);
    int code = kPassed;
    // One bad line is enough to keep the whole script from running, the good lines included.
    if (!script.ok()) {
        code = reportBadLines(script, scriptName);
    } else {
        for (const ScriptLine& line : script.lines)
            if (!runLine(line, scriptName)) {
                // Leaves the loop rather than the function, so that the script-end record is still
                // written.
                code = kFailed;
                break;
            }
    }
    Trace::record("script-end", {{"script", scriptName}, {"exit", code}});
    return code;
}

int ScriptRunner::reportBadLines(const ParsedScript& script, const std::string& scriptName) {
    for (const ScriptError& e : script.errors) {
        errors_ << scriptName << ":" << e.line << ": " << e.message << "\n    " << e.text << "\n";
        Trace::record("script-error", {{"line", e.line}, {"text", e.text}, {"message", e.message}});
    }
    return kBadScript;
}

bool ScriptRunner::runLine(const ScriptLine& line, const std::string& scriptName) {
    // Recorded before the command runs, so the trace names the line even when the command throws.
    Trace::record("line", {{"line", line.number}, {"text", line.text}});
    context_.ports().poll();
    StepResult result;
    // An exception becomes an ordinary failed step, so it is reported with its line and ends in
    // kFailed.
    try {
        result = line.command->run(context_, line.args);
    } catch (const std::exception& e) {
        result = StepResult::fail("the line runs", std::string("an error: ") + e.what());
    }
    // A plain step that passes leaves just its line record; checks are recorded either way, and
    // other commands when they fail.
    if (line.command->isCheck() || !result.passed)
        Trace::record("check", {{"line", line.number},
                                {"passed", result.passed},
                                {"expected", result.expected},
                                {"seen", result.seen}});
    if (result.passed) return true;
    errors_ << scriptName << ":" << line.number << ": " << line.text << "\n"
            << "  expected: " << result.expected << "\n"
            << "  seen:     " << result.seen << "\n";
    return false;
}

} // namespace eng
