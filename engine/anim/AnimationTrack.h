#pragma once
#include "engine/core/FieldCodec.h"

#include <array>
#include <string>
#include <vector>

namespace eng {

// What a track of an animation clip drives on its object.
enum class AnimatedProperty { LocalPosition, AnchoredPosition, LocalRotation, LocalScale, Color, Alpha, Active };

// A key of a track: positions, scales and Euler angles use x, y, z; colours r, g, b, a;
// alpha and the active flag (0 or 1) the first number.
struct Keyframe {
    float time = 0;
    std::array<float, 4> value{};
};

// One property of one object (a child path from the animator's object; empty for the
// object itself) over the time of a clip. Values between keys are interpolated
// linearly; the active flag steps. Before the first key the first value holds, after
// the last the last.
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::vector<Keyframe> keys;

    std::array<float, 4> sample(float time) const;
    float lastKeyTime() const { return keys.empty() ? 0.f : keys.back().time; }
};

template <>
struct FieldCodec<AnimationTrack> {
    static constexpr const char* name = "animation track";
    static void read(const json& j, AnimationTrack& out, FieldReader& reader);
    static json write(const AnimationTrack& v);
};

} // namespace eng

ENGINE_ENUM_NAMES(eng::AnimatedProperty, {"localPosition", eng::AnimatedProperty::LocalPosition},
                  {"anchoredPosition", eng::AnimatedProperty::AnchoredPosition},
                  {"localRotation", eng::AnimatedProperty::LocalRotation},
                  {"localScale", eng::AnimatedProperty::LocalScale}, {"color", eng::AnimatedProperty::Color},
                  {"alpha", eng::AnimatedProperty::Alpha}, {"active", eng::AnimatedProperty::Active});
