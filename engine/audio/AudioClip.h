#pragma once
#include "engine/core/FieldCodec.h"

#include <string>

namespace eng {

// A sound by name: a file in content/sounds ("door.wav", or "door" for door.wav or
// door.ogg), or one of the built-in sounds "click", "error" and "music", which are
// made at start-up when the content has no file of that name. Empty means no sound.
struct AudioClip {
    std::string name;

    AudioClip() = default;
    AudioClip(std::string clipName) : name(std::move(clipName)) {}
    AudioClip(const char* clipName) : name(clipName) {}

    bool empty() const { return name.empty(); }
    // Seconds; 0 for no sound or a sound that cannot be read.
    float length() const;
    bool operator==(const AudioClip&) const = default;
};

// Scene files: "click", "sounds-file.wav" or null. An unknown sound is an error.
template <>
struct FieldCodec<AudioClip> {
    static constexpr const char* name = "sound";
    static void read(const json& j, AudioClip& out, FieldReader&);
    static json write(const AudioClip& clip) { return clip.empty() ? json(nullptr) : json(clip.name); }
};

} // namespace eng
