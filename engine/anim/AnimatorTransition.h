#pragma once
#include "engine/core/FieldCodec.h"

#include <string>
#include <vector>

namespace eng {

// A boolean parameter of an animator and its value at start.
struct AnimatorParameter {
    std::string name;
    bool value = false;
};

struct AnimatorCondition {
    std::string parameter;
    bool value = true;
};

// A move from one state (or, with an empty `from`, from any other state) to another,
// taken once every condition holds, and with `hasExitTime` not before the state's
// normalised time reaches `exitTime`.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;

    bool fromAnyState() const { return from.empty(); }
};

template <>
struct FieldCodec<AnimatorParameter> {
    static constexpr const char* name = "animator parameter";
    static void read(const json& j, AnimatorParameter& out, FieldReader& reader);
    static json write(const AnimatorParameter& v);
};

template <>
struct FieldCodec<AnimatorTransition> {
    static constexpr const char* name = "animator transition";
    static void read(const json& j, AnimatorTransition& out, FieldReader& reader);
    static json write(const AnimatorTransition& v);
};

} // namespace eng
