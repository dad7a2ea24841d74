#pragma once
#include "engine/anim/AnimationTrack.h"
#include "engine/core/EventList.h"

#include <string>
#include <vector>

namespace eng {

// A state of an animator: a clip of tracks `length` seconds long (by default up to its
// last key), looping or not, played at `speed` times the animator's speed. `onEnd`
// runs once each time a clip that does not loop reaches its end.
struct AnimatorState {
    std::string name;
    float length = 0;
    bool loop = false;
    float speed = 1;
    std::vector<AnimationTrack> tracks;
    EventList onEnd;
};

template <>
struct FieldCodec<AnimatorState> {
    static constexpr const char* name = "animator state";
    static void read(const json& j, AnimatorState& out, FieldReader& reader);
    static json write(const AnimatorState& v);
    static void objects(const AnimatorState& v, std::vector<GameObject*>& found);
};

} // namespace eng
