/*
 * Looks sounds up by name in the ClipLibrary, to tell their length and to check the names that
 * scene files give.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/ClipLibrary.h"

namespace eng {

float AudioClip::length() const {
    const ClipData* data = ClipLibrary::instance().find(name);
    return data ? data->seconds : 0;
}

void FieldCodec<AudioClip>::read(const json& j, AudioClip& out, FieldReader&) {
    if (j.is_null()) {
        out = {};
        return;
    }
    if (!j.is_string()) codec_detail::wrongType("sound name or null", j);
    std::string clipName = j.get<std::string>();
    if (clipName.empty()) {
        out = {};
        return;
    }
    std::string why;
    // Looked up while the field is read, so that a bad name fails at loading, with the library's
    // reason, and not at playing.
    if (!ClipLibrary::instance().find(clipName, &why)) throw FieldError(why);
    out = AudioClip(clipName);
}

} // namespace eng
