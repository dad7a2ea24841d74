// call, clock, lang, screenshot.
#include "engine/automation/CommandSet.h"
#include "engine/automation/OperationCall.h"
#include "engine/automation/ScriptContext.h"
#include "engine/automation/TargetResolver.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"

namespace eng {
namespace {

// An empty optional means that no ARG was written, which differs from an ARG that is an empty
// text.
std::optional<std::string> argumentOf(const CommandArgs& a) {
    return a.has(2) ? std::optional<std::string>(a.text(2)) : std::nullopt;
}

// A Type target fixes the component before the script runs, so its operation and
// argument can be checked then; other targets are checked when the line runs.
std::optional<std::string> validateCall(const CommandArgs& a, const ScriptContext&) {
    const Target& target = a.target(0);
    if (target.kind != Target::Kind::Type) return std::nullopt;
    const std::string& name = a.text(1);
    auto overloads = OperationCall::overloads(target.type(), name);
    // Operations of the object itself count only when the type has none of that name. findCallee
    // prefers components in the same way, so both judge the same call.
    if (overloads.empty()) overloads = OperationCall::objectOverloads(name);
    if (overloads.empty()) return target.typeName + " has no operation '" + name + "'";
    return OperationCall::checkArgument(overloads, argumentOf(a));
}

// The component to call on and every overload of the name it offers; bind later picks one by the
// argument. An empty list means that nothing has the operation.
struct Callee {
    Component* component = nullptr;
    std::vector<const OperationInfo*> overloads;
};

// The component named by the target if it has the operation, else the first component
// of the object that has it, else the object itself.
Callee findCallee(const ResolvedTarget& r, const std::string& name) {
    // Type and Bound targets come with a component; path and field targets do not and go straight
    // to the search below. `r.object` must be set in either case.
    if (r.component) {
        auto overloads = OperationCall::overloads(r.component->typeInfo(), name);
        if (!overloads.empty()) return {r.component, overloads};
    }
    for (auto& c : r.object->components()) {
        auto overloads = OperationCall::overloads(c->typeInfo(), name);
        if (!overloads.empty()) return {c.get(), overloads};
    }
    // An operation is called on a component, so the transform stands in for the object. The list
    // may be empty here, which the caller has to check.
    return {&r.object->transform(), OperationCall::objectOverloads(name)};
}

// Resolves the target when the line runs, finds who has the operation, binds the argument and only
// then calls it. Each step that fails ends the command with its own reason, before anything in the
// game has been touched by the call.
StepResult call(ScriptContext& c, const CommandArgs& a) {
    const std::string& name = a.text(1);
    std::string wanted = "a call of " + name + " on " + a.target(0).text;
    ResolvedTarget r = TargetResolver::resolve(c.world(), a.target(0));
    if (!r.object) return StepResult::fail(wanted, r.found() ? "the target holds a value, not an object" : r.missing);
    Callee callee = findCallee(r, name);
    if (callee.overloads.empty()) return StepResult::fail(wanted, "'" + r.object->path() + "' has no operation " + name);
    const OperationInfo* op = nullptr;
    Argument argument;
    // On success bind fills in `op` and `argument`; with an error `op` may still be null, so the
    // return must come before the call.
    if (auto error = OperationCall::bind(callee.overloads, argumentOf(a), c.world(), op, argument))
        return StepResult::fail(wanted, *error);
    op->call(*callee.component, argument);
    return StepResult::ok();
}

} // namespace

void addWorldCommands(CommandSet& set) {
    using namespace args;
    // Each command has its words, a check and an action. The first list of words is required and
    // the second optional: call needs a target and an operation, while ARG may be left out.
    set.add({"call", {{{target(), text("OPERATION")}, {text("ARG")}}}, validateCall, call});
    set.add({"clock", {{{text("ISO-LOCAL-TIME")}, {}}},
             [](const CommandArgs& a, const ScriptContext&) -> std::optional<std::string> {
                 if (WallClock::parseIso(a.text(0))) return std::nullopt;
                 return "a local time is written like 2026-12-22T18:30:00, got '" + a.text(0) + "'";
             },
             [](ScriptContext&, const CommandArgs& a) {
                 // The result is used without a test because the check above has already accepted
                 // the same text.
                 WallClock::instance().set(*WallClock::parseIso(a.text(0)));
                 return StepResult::ok();
             }});
    set.add({"lang", {{{text("CODE")}, {}}},
             [](const CommandArgs& a, const ScriptContext& c) { return c.ports().checkLanguage(a.text(0)); },
             [](ScriptContext& c, const CommandArgs& a) {
                 // A code that passed the check can still be refused here, for example when the
                 // game runs no services, so the error is reported as a failed step.
                 auto error = c.ports().setLanguage(a.text(0));
                 return StepResult::check(!error, "system language " + a.text(0), error.value_or(""));
             }});
    set.add({"screenshot", {{{text("FILE")}, {}}},
             [](const CommandArgs& a, const ScriptContext& c) -> std::optional<std::string> {
                 if (!a.text(0).ends_with(".png")) return "FILE must end in .png";
                 // Checked up front, so a script that needs pictures is refused in a build that
                 // cannot draw, not halfway through its run.
                 if (!c.canScreenshot()) return "nothing draws in this build (needs engine/render)";
                 return std::nullopt;
             },
             [](ScriptContext& c, const CommandArgs& a) {
                 return StepResult::check(c.screenshot(a.text(0)), "a screenshot in " + a.text(0),
                                          "it could not be written (see log)");
             }});
}

} // namespace eng
