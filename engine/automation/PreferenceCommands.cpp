// pref-set and expect-pref: the preference store the game itself uses.
#include "engine/automation/CommandSet.h"
#include "engine/automation/NumberText.h"
#include "engine/automation/ScriptContext.h"
#include "engine/prefs/Preferences.h"

#include <charconv>
#include <cmath>

namespace eng {
namespace {

// The margin for comparing stored floats when expect-pref gets no TOLERANCE.
constexpr float kDefaultTolerance = 0.0001f;

std::string floatText(float f) {
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float, so
    // 0.1f shows as `0.1`. That text fits well within the buffer.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, f);
    return std::string(buffer, end);
}

// What a key holds now. A key has the type it was last set with; reading it as another
// type gives the default, so two different defaults tell the types apart.
struct StoredValue {
    enum class Kind { Absent, Int, Float, String } kind = Kind::Absent;
    int i = 0;
    float f = 0;
    std::string s;

    std::string describe() const {
        switch (kind) {
        case Kind::Absent: return "absent";
        case Kind::Int: return std::to_string(i) + " (int)";
        case Kind::Float: return floatText(f) + " (float)";
        // Dumping as JSON adds quotes and escapes, so the string "5" cannot be mistaken for the
        // number 5 in a message.
        case Kind::String: return nlohmann::json(s).dump() + " (string)";
        }
        return "";
    }
};

StoredValue readStored(const std::string& key) {
    StoredValue v;
    // A missing key must be caught first, since it would return the defaults and look like a
    // string below.
    if (!Preferences::hasKey(key)) return v;
    // An int key holding 7 returns 7 whichever default is passed, while a key of another type
    // returns 0 and then 1. Floats are told apart the same way, and what remains is taken as a
    // string.
    if (Preferences::getInt(key, 0) == Preferences::getInt(key, 1)) {
        v.kind = StoredValue::Kind::Int;
        v.i = Preferences::getInt(key);
    } else if (Preferences::getFloat(key, 0.f) == Preferences::getFloat(key, 1.f)) {
        v.kind = StoredValue::Kind::Float;
        v.f = Preferences::getFloat(key);
    } else {
        v.kind = StoredValue::Kind::String;
        v.s = Preferences::getString(key);
    }
    return v;
}

bool matches(const StoredValue& v, const std::string& expected, float tolerance) {
    switch (v.kind) {
    case StoredValue::Kind::Absent: return expected == "absent";
    // Text that is not a whole number gives an empty optional, which equals no int, so `7.0` does
    // not match a stored 7.
    case StoredValue::Kind::Int: return wholeNumberIn(expected) == v.i;
    case StoredValue::Kind::Float: {
        auto f = finiteNumberIn(expected);
        // With the default tolerance, a stored 1.5 matches `1.50005` but not `1.6`.
        return f && std::abs(*f - v.f) <= tolerance;
    }
    case StoredValue::Kind::String: return v.s == expected;
    }
    return false;
}

// Refuses values that do not parse as the named type, which is what lets setPreference dereference
// the parsed numbers unchecked. Any text is accepted for string.
std::optional<std::string> valueFitsType(const CommandArgs& a, const ScriptContext&) {
    const std::string& type = a.text(1);
    const std::string& value = a.text(2);
    if (type == "int" && !wholeNumberIn(value)) return "VALUE must be a 32-bit whole number for int, got '" + value + "'";
    if (type == "float" && !finiteNumberIn(value)) return "VALUE must be a number for float, got '" + value + "'";
    return std::nullopt;
}

StepResult setPreference(ScriptContext&, const CommandArgs& a) {
    const std::string& key = a.text(0);
    const std::string& type = a.text(1);
    const std::string& value = a.text(2);
    if (type == "int") Preferences::setInt(key, *wholeNumberIn(value));
    else if (type == "float") Preferences::setFloat(key, *finiteNumberIn(value));
    else Preferences::setString(key, value);
    // The key is read back, and the step passes when it holds a value of any kind.
    StoredValue stored = readStored(key);
    return StepResult::check(stored.kind != StoredValue::Kind::Absent, key + " stored", "the store refused it (see log)");
}

StepResult expectPreference(ScriptContext&, const CommandArgs& a) {
    float tolerance = a.has(2) ? a.number(2) : kDefaultTolerance;
    StoredValue stored = readStored(a.text(0));
    std::string wanted = a.text(0) + " = " + a.text(1);
    // The tolerance is mentioned only where it was given and has an effect, as in `speed = 1.5
    // (within 0.01)`; ints and strings are compared exactly.
    if (stored.kind == StoredValue::Kind::Float && a.has(2)) wanted += " (within " + floatText(tolerance) + ")";
    return StepResult::check(matches(stored, a.text(1), tolerance), wanted, a.text(0) + " = " + stored.describe());
}

} // namespace

void addPreferenceCommands(CommandSet& set) {
    using namespace args;
    set.add({"pref-set", {{{text("KEY"), choice("TYPE", {"int", "float", "string"}), text("VALUE")}, {}}},
             valueFitsType, setPreference});
    set.add({"expect-pref", {{{text("KEY"), text("VALUE")}, {number("TOLERANCE")}}},
             [](const CommandArgs& a, const ScriptContext&) -> std::optional<std::string> {
                 // A difference is never below zero, so a negative tolerance would make every
                 // float comparison fail.
                 if (a.has(2) && a.number(2) < 0) return "TOLERANCE must not be negative";
                 return std::nullopt;
             },
             expectPreference});
}

} // namespace eng
