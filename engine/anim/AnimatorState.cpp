/*
 * Converts an animator state between its JSON form and the struct, and lists the objects its end
 * events refer to. Reading checks the keys before it stores anything, then takes the name first,
 * because later errors quote it, and the tracks before the length, which defaults to their latest
 * key. Writing puts the worked-out length down explicitly.
 */
#include "engine/anim/AnimatorState.h"

#include <algorithm>

namespace eng {
namespace {

// A key added to read and write has to be listed here too, or reading rejects it.
const char* const kKeys[] = {"name", "length", "loop", "speed", "tracks", "onEnd"};

} // namespace

void FieldCodec<AnimatorState>::read(const json& j, AnimatorState& out, FieldReader& reader) {
    if (!j.is_object()) codec_detail::wrongType("state {\"name\", \"length\", \"loop\", \"tracks\", \"onEnd\"}", j);
    for (auto& [key, value] : j.items())
        if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
            throw FieldError("unknown key '" + key + "' in a state");
    if (!j.contains("name")) throw FieldError("a state needs a \"name\"");
    FieldCodec<std::string>::read(j["name"], out.name, reader);
    std::string where = "state '" + out.name + "': ";
    try {
        if (j.contains("tracks")) FieldCodec<std::vector<AnimationTrack>>::read(j["tracks"], out.tracks, reader);
        if (j.contains("loop")) FieldCodec<bool>::read(j["loop"], out.loop, reader);
        if (j.contains("speed")) FieldCodec<float>::read(j["speed"], out.speed, reader);
        if (j.contains("onEnd")) FieldCodec<EventList>::read(j["onEnd"], out.onEnd, reader);
        // Tracks ending at 0.5 and 1.2 give 1.2. A given "length" then replaces this, even with a
        // shorter one; without tracks or a "length" it stays 0.
        out.length = 0;
        for (auto& t : out.tracks) out.length = std::max(out.length, t.lastKeyTime());
        if (j.contains("length")) FieldCodec<float>::read(j["length"], out.length, reader);
    } catch (const FieldError& e) {
        // Errors from inside a track or event list get the state's name in front, so the author
        // can find the entry.
        throw FieldError(where + e.what());
    }
    if (out.length < 0) throw FieldError(where + "the length is negative");
}

json FieldCodec<AnimatorState>::write(const AnimatorState& v) {
    return {{"name", v.name},
            {"length", v.length},
            {"loop", v.loop},
            {"speed", v.speed},
            {"tracks", FieldCodec<std::vector<AnimationTrack>>::write(v.tracks)},
            {"onEnd", FieldCodec<EventList>::write(v.onEnd)}};
}

void FieldCodec<AnimatorState>::objects(const AnimatorState& v, std::vector<GameObject*>& found) {
    FieldCodec<EventList>::objects(v.onEnd, found);
}

} // namespace eng
