/*
 * Reads and writes animation tracks as JSON and samples them at a given time. Whatever the
 * property, a key holds four floats, so one interpolation serves them all, and the property
 * decides how the floats are parsed and written. Reading rejects empty or unordered key lists, and
 * sample relies on that order. Errors gain a prefix at each level, as in "key 2: value: ...".
 */
#include "engine/anim/AnimationTrack.h"

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace eng {
namespace {

using Value = std::array<float, 4>;

Value readValue(AnimatedProperty property, const json& j, FieldReader& reader) {
    switch (property) {
    case AnimatedProperty::LocalPosition:
    case AnimatedProperty::AnchoredPosition: {
        Vec3 v;
        FieldCodec<Vec3>::read(j, v, reader);
        return {v.x, v.y, v.z, 0};
    }
    case AnimatedProperty::LocalScale: {
        // A single number scales all three axes alike: 2 becomes {2, 2, 2, 0}.
        if (j.is_number()) {
            float s = j.get<float>();
            return {s, s, s, 0};
        }
        Vec3 v;
        FieldCodec<Vec3>::read(j, v, reader);
        return {v.x, v.y, v.z, 0};
    }
    case AnimatedProperty::LocalRotation: {
        // A single number turns about Z: 90 becomes {0, 0, 90, 0}.
        if (j.is_number()) return {0, 0, j.get<float>(), 0};
        if (!j.is_array() || j.size() != 3) codec_detail::wrongType("degrees about Z or Euler degrees [x, y, z]", j);
        Vec3 v;
        FieldCodec<Vec3>::read(j, v, reader);
        return {v.x, v.y, v.z, 0};
    }
    case AnimatedProperty::Color: {
        Color c;
        FieldCodec<Color>::read(j, c, reader);
        return {c.r, c.g, c.b, c.a};
    }
    case AnimatedProperty::Alpha: {
        float a = 0;
        FieldCodec<float>::read(j, a, reader);
        return {a, 0, 0, 0};
    }
    case AnimatedProperty::Active: {
        bool on = false;
        FieldCodec<bool>::read(j, on, reader);
        return {on ? 1.f : 0.f, 0, 0, 0};
    }
    }
    return {};
}

// Shorthand is not restored: a rotation read as 90 is written as [0, 0, 90].
json writeValue(AnimatedProperty property, const Value& v) {
    switch (property) {
    case AnimatedProperty::Color: return FieldCodec<Color>::write(Color{v[0], v[1], v[2], v[3]});
    case AnimatedProperty::Alpha: return v[0];
    case AnimatedProperty::Active: return v[0] > 0.5f;
    default: return json::array({v[0], v[1], v[2]});
    }
}

Keyframe readKey(AnimatedProperty property, const json& j, FieldReader& reader) {
    if (!j.is_object()) throw FieldError("a key is {\"time\": seconds, \"value\": ...}");
    for (auto& [key, value] : j.items())
        if (key != "time" && key != "value") throw FieldError("unknown key '" + key + "' in a keyframe");
    if (!j.contains("time") || !j.contains("value")) throw FieldError("a key needs \"time\" and \"value\"");
    Keyframe k;
    FieldCodec<float>::read(j["time"], k.time, reader);
    try {
        k.value = readValue(property, j["value"], reader);
    } catch (const FieldError& e) {
        throw FieldError(std::string("value: ") + e.what());
    }
    return k;
}

} // namespace

std::array<float, 4> AnimationTrack::sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two returns above leave time strictly between the first and last key, so with ordered
    // keys the search stops inside the list, at the first key not earlier than time.
    size_t i = 1;
    while (keys[i].time < time) ++i;
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    // A flag keeps the earlier value until the next key's time is reached exactly.
    if (property == AnimatedProperty::Active) return time < b.time ? a.value : b.value;
    float span = b.time - a.time;
    // With keys of 10 at 0 s and 20 at 2 s, time 0.5 gives t = 0.25 and the value 12.5.
    float t = span > 0 ? (time - a.time) / span : 1.f;
    Value v;
    for (size_t c = 0; c < v.size(); ++c) v[c] = a.value[c] + (b.value[c] - a.value[c]) * t;
    return v;
}

void FieldCodec<AnimationTrack>::read(const json& j, AnimationTrack& out, FieldReader& reader) {
    if (!j.is_object()) codec_detail::wrongType("track {\"path\", \"property\", \"keys\"}", j);
    for (auto& [key, value] : j.items())
        if (key != "path" && key != "property" && key != "keys") throw FieldError("unknown key '" + key + "' in a track");
    // Keys are appended below, so anything already in the track must go first.
    out = {};
    if (j.contains("path")) FieldCodec<std::string>::read(j["path"], out.path, reader);
    if (!j.contains("property")) throw FieldError("a track needs a \"property\"");
    // The property has to be known before the keys, because it decides how each value is parsed,
    // whatever their order in the JSON.
    FieldCodec<AnimatedProperty>::read(j["property"], out.property, reader);
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
        throw FieldError("a track needs a non-empty list of \"keys\"");
    for (size_t i = 0; i < j["keys"].size(); ++i) {
        try {
            out.keys.push_back(readKey(out.property, j["keys"][i], reader));
        } catch (const FieldError& e) {
            throw FieldError("key " + std::to_string(i) + ": " + e.what());
        }
        // Equal times are allowed and make a jump. Between other keys, the first of the pair
        // applies at that exact time and the second just after it.
        if (i > 0 && out.keys[i].time < out.keys[i - 1].time)
            throw FieldError("key " + std::to_string(i) + ": keys must be in time order");
    }
}

json FieldCodec<AnimationTrack>::write(const AnimationTrack& v) {
    json keys = json::array();
    for (auto& k : v.keys) keys.push_back({{"time", k.time}, {"value", writeValue(v.property, k.value)}});
    return {{"path", v.path}, {"property", FieldCodec<AnimatedProperty>::write(v.property)}, {"keys", keys}};
}

} // namespace eng
