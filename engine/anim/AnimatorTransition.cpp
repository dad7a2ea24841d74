/*
 * Reads and writes the parameters and transitions of an animator as JSON. Each reader first checks
 * that it has an object, then that its keys are known, then that the required one is there, and
 * only after that fills in the result; the first failure ends the read with an exception. Optional
 * keys that are absent leave the defaults of the structs in place.
 */
#include "engine/anim/AnimatorTransition.h"

#include <algorithm>
#include <initializer_list>

namespace eng {
namespace {

// `what` carries its own article because it ends the message, as in "unknown key 'x' in a
// condition".
void onlyKeys(const json& j, std::initializer_list<const char*> allowed, const char* what) {
    for (auto& item : j.items()) {
        const std::string& key = item.key();
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
            throw FieldError("unknown key '" + key + "' in " + what);
    }
}

AnimatorCondition readCondition(const json& j, FieldReader& reader) {
    if (!j.is_object()) codec_detail::wrongType("condition {\"parameter\", \"value\"}", j);
    onlyKeys(j, {"parameter", "value"}, "a condition");
    if (!j.contains("parameter")) throw FieldError("a condition needs a \"parameter\"");
    AnimatorCondition c;
    FieldCodec<std::string>::read(j["parameter"], c.parameter, reader);
    // Without a "value" the condition waits for true, the member's default, whereas a parameter
    // without one starts as false.
    if (j.contains("value")) FieldCodec<bool>::read(j["value"], c.value, reader);
    return c;
}

} // namespace

void FieldCodec<AnimatorParameter>::read(const json& j, AnimatorParameter& out, FieldReader& reader) {
    if (!j.is_object()) codec_detail::wrongType("parameter {\"name\", \"value\"}", j);
    onlyKeys(j, {"name", "value"}, "a parameter");
    if (!j.contains("name")) throw FieldError("a parameter needs a \"name\"");
    FieldCodec<std::string>::read(j["name"], out.name, reader);
    if (j.contains("value")) FieldCodec<bool>::read(j["value"], out.value, reader);
}

json FieldCodec<AnimatorParameter>::write(const AnimatorParameter& v) { return {{"name", v.name}, {"value", v.value}}; }

void FieldCodec<AnimatorTransition>::read(const json& j, AnimatorTransition& out, FieldReader& reader) {
    if (!j.is_object()) codec_detail::wrongType("transition {\"from\", \"to\", \"conditions\", \"hasExitTime\"}", j);
    onlyKeys(j, {"from", "to", "conditions", "hasExitTime", "exitTime"}, "a transition");
    if (!j.contains("to")) throw FieldError("a transition needs a \"to\" state");
    // Clears whatever the object held before; otherwise the push_back below would add to its old
    // conditions.
    out = {};
    FieldCodec<std::string>::read(j["to"], out.to, reader);
    if (j.contains("from")) FieldCodec<std::string>::read(j["from"], out.from, reader);
    if (j.contains("hasExitTime")) FieldCodec<bool>::read(j["hasExitTime"], out.hasExitTime, reader);
    if (j.contains("exitTime")) FieldCodec<float>::read(j["exitTime"], out.exitTime, reader);
    if (j.contains("conditions")) {
        if (!j["conditions"].is_array()) codec_detail::wrongType("list of conditions", j["conditions"]);
        for (auto& c : j["conditions"]) out.conditions.push_back(readCondition(c, reader));
    }
    // An empty list of conditions holds back nothing, so an exit time must do it instead. Giving
    // "exitTime" without "hasExitTime" set to true does not count.
    if (out.conditions.empty() && !out.hasExitTime)
        throw FieldError("a transition to '" + out.to + "' needs a condition or an exit time");
}

json FieldCodec<AnimatorTransition>::write(const AnimatorTransition& v) {
    json conditions = json::array();
    for (auto& c : v.conditions) conditions.push_back({{"parameter", c.parameter}, {"value", c.value}});
    json j = {{"to", v.to}, {"conditions", conditions}, {"hasExitTime", v.hasExitTime}, {"exitTime", v.exitTime}};
    // Left out when empty, which reads back as a transition from any state.
    if (!v.from.empty()) j["from"] = v.from;
    return j;
}

} // namespace eng
