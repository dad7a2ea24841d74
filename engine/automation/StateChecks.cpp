// The expect-... commands: checks of the scene, objects, texts, values, analytics
// events and log lines.
#include "engine/automation/CommandSet.h"
#include "engine/automation/ScriptContext.h"
#include "engine/automation/TargetLookup.h"
#include "engine/automation/TargetResolver.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <charconv>
#include <cmath>

namespace eng {
namespace {

// An absolute margin, wide enough for float fields read back as double: 0.1f becomes about
// 0.1000000015 and still matches 0.1.
constexpr double kValueTolerance = 0.0001;

// Written as a JSON string, so quotes and line breaks inside a text stay visible and the message
// stays on one line.
std::string shown(const std::string& text) { return nlohmann::json(text).dump(); }
// Pass a std::string to get the text version: a plain char pointer converts to bool ahead of
// std::string and would end up here.
std::string shown(bool b) { return b ? "true" : "false"; }

// The whole text must be a number, so 3px gives nothing and cannot match a numeric field.
std::optional<double> numberIn(const std::string& text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A field's value against the text of a script line: numbers within kValueTolerance,
// booleans as true/false, an object path with or without its '@', null as "null".
bool valueMatches(const nlohmann::json& seen, const std::string& expected) {
    if (seen.is_number()) {
        auto n = numberIn(expected);
        // Text that is not a number is a mismatch rather than an error.
        return n && std::abs(seen.get<double>() - *n) <= kValueTolerance;
    }
    if (seen.is_boolean()) return expected == shown(seen.get<bool>());
    if (seen.is_string()) {
        const auto& s = seen.get_ref<const std::string&>();
        // With expected @Canvas/Panel, both the stored Canvas/Panel and a stored text with the @
        // itself match. The reverse does not hold: expected Canvas/Panel does not match a stored
        // @Canvas/Panel.
        return s == expected || (expected.starts_with('@') && s == expected.substr(1));
    }
    if (seen.is_null()) return expected == "null";
    // Lists and objects are compared as compact JSON, so the script must write [1,2] without a
    // blank. Object keys come out sorted: {"b":1,"a":2} is compared as {"a":2,"b":1}.
    return seen.dump() == expected;
}

// The comparison uses argument 1 as text; `expected` only words the message. A caller whose
// argument 1 is not text must convert it first, as expect-interactable does.
StepResult expectField(const ScriptContext& c, const CommandArgs& a, const std::string& field, const char* type,
                       const std::string& expected) {
    std::string why;
    auto value = TargetLookup::namedField(c, a.target(0), field, type, why);
    std::string wanted = a.target(0).text + " " + field + " " + expected;
    // A field that cannot be found fails the check, with the reason from the lookup in place of a
    // seen value.
    if (!value) return StepResult::fail(wanted, why);
    std::string seen = value->is_string() ? shown(value->get<std::string>()) : value->dump();
    return StepResult::check(valueMatches(*value, a.text(1)), wanted, seen);
}

StepResult expectActive(const ScriptContext& c, const CommandArgs& a) {
    std::string why;
    GameObject* o = TargetLookup::object(c, a.target(0), why);
    std::string wanted = a.target(0).text + (a.flag(1) ? " active" : " inactive");
    // A missing object fails in both directions, so expecting inactive is not met by an object
    // that does not exist.
    if (!o) return StepResult::fail(wanted, why);
    bool active = o->activeInHierarchy();
    return StepResult::check(active == a.flag(1), wanted, active ? "active" : "inactive");
}

StepResult expectValue(const ScriptContext& c, const CommandArgs& a) {
    ResolvedTarget r = TargetResolver::resolve(c.world(), a.target(0));
    std::string wanted = a.target(0).text + " = " + a.text(1);
    // Only a value counts here: a target that resolves to an object without one fails, although
    // found() would be true.
    if (!r.value) return StepResult::fail(wanted, r.missing);
    return StepResult::check(valueMatches(*r.value, a.text(1)), wanted, r.value->dump());
}

// A validator for the event checks. Without it, expect-no-event would pass in a build that can
// send no events.
std::optional<std::string> needsAnalytics(const CommandArgs&, const ScriptContext& c) {
    if (c.ports().hasAnalytics()) return std::nullopt;
    return "needs analytics (engine/services), which is not in this build";
}

// Lists each event with its values, so a failed check shows what came instead, for example:
// events: start {"level":1}, end {}.
std::string eventsSeen(const ScriptContext& c) {
    std::string list;
    for (auto& e : c.history().events()) list += (list.empty() ? "" : ", ") + e.name + " " + e.values.dump();
    return list.empty() ? "no events" : "events: " + list;
}

} // namespace

void addStateChecks(CommandSet& set) {
    using namespace args;
    // A name outside the scene list is caught at parsing and ends the script with kBadScript. A
    // known scene that is not the active one is a failed check and ends it with kFailed.
    set.add({"expect-scene", {{{text("NAME")}, {}}},
             [](const CommandArgs& a, const ScriptContext& c) -> std::optional<std::string> {
                 if (c.world().sceneList().find(a.text(0))) return std::nullopt;
                 return "no scene named '" + a.text(0) + "' in the scene list";
             },
             [](ScriptContext& c, const CommandArgs& a) {
                 const std::string& active = c.world().activeSceneName();
                 return StepResult::check(active == a.text(0), "scene " + a.text(0), "scene " + active);
             }});
    // No validator looks the index up, so one beyond the scene list is a failed check rather than
    // a bad line.
    set.add({"expect-scene-index", {{{count("N")}, {}}}, nullptr, [](ScriptContext& c, const CommandArgs& a) {
                 int active = c.world().activeSceneIndex();
                 return StepResult::check(active == a.integer(0), "scene index " + std::to_string(a.integer(0)),
                                          "scene index " + std::to_string(active) + " (" +
                                              c.world().activeSceneName() + ")");
             }});
    set.add({"expect-active", {{{target(), boolean("ACTIVE")}, {}}}, nullptr, expectActive});
    // The quoted form goes into the message only; the comparison uses the raw text, so quotes and
    // line breaks in it match as they are.
    set.add({"expect-text", {{{target(), text("TEXT")}, {}}}, nullptr, [](ScriptContext& c, const CommandArgs& a) {
                 return expectField(c, a, "text", "string", shown(a.text(1)));
             }});
    set.add({"expect-interactable", {{{target(), boolean("INTERACTABLE")}, {}}}, nullptr,
             [](ScriptContext& c, const CommandArgs& a) {
                 // expectField reads argument 1 as text, so the flag is replaced by "true" or
                 // "false" in a copy. The original is still needed for a.flag(1) below.
                 CommandArgs asText = a;
                 asText.values[1] = shown(a.flag(1));
                 return expectField(c, asText, "interactable", "bool", shown(a.flag(1)));
             }});
    set.add({"expect-value", {{{target(), text("VALUE")}, {}}}, nullptr, expectValue});
    // Takes a name alone, or a name with a key and a value; two arguments fit neither form and are
    // refused at parsing.
    set.add({"expect-event", {{{text("NAME")}, {}}, {{text("NAME"), text("KEY"), text("VALUE")}, {}}}, needsAnalytics,
             [](ScriptContext& c, const CommandArgs& a) {
                 // The count is enough to tell the forms apart, since they take one and three
                 // arguments.
                 if (a.count() == 1)
                     return StepResult::check(c.history().sawEvent(a.text(0)), "event " + a.text(0) + " sent",
                                              eventsSeen(c));
                 return StepResult::check(c.history().sawEvent(a.text(0), a.text(1), a.text(2)),
                                          "event " + a.text(0) + " sent with " + shown(a.text(1)) + " = " + a.text(2),
                                          eventsSeen(c));
             }});
    // Looks only at what the history holds when this line runs, so an event sent by a later line
    // goes unnoticed. Put the check after the steps and frames that could send it.
    set.add({"expect-no-event", {{{text("NAME")}, {}}, {{text("NAME"), text("KEY"), text("VALUE")}, {}}},
             needsAnalytics, [](ScriptContext& c, const CommandArgs& a) {
                 if (a.count() == 1)
                     return StepResult::check(!c.history().sawEvent(a.text(0)), "no event " + a.text(0), eventsSeen(c));
                 return StepResult::check(!c.history().sawEvent(a.text(0), a.text(1), a.text(2)),
                                          "no event " + a.text(0) + " with " + shown(a.text(1)) + " = " + a.text(2),
                                          eventsSeen(c));
             }});
    // The search goes through the history, not just the newest line; the last line is fetched only
    // to give the failure message something to show.
    set.add({"expect-log", {{{text("TEXT")}, {}}}, nullptr, [](ScriptContext& c, const CommandArgs& a) {
                 auto lines = c.history().logLines();
                 std::string last = lines.empty() ? "no log lines" : "last log line: " + shown(lines.back());
                 return StepResult::check(c.history().sawLogContaining(a.text(0)),
                                          "a log line containing " + shown(a.text(0)), last);
             }});
}

} // namespace eng
