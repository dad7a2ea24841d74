/*
 * Names the nine places a text block can take in its rectangle.
 */
#pragma once
#include "engine/core/FieldCodec.h"

namespace eng {

// The order carries meaning: Text.cpp reads the column as value % 3 and the row as value / 3.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

} // namespace eng

ENGINE_ENUM_NAMES(eng::TextAnchor, {"UpperLeft", eng::TextAnchor::UpperLeft}, {"UpperCenter", eng::TextAnchor::UpperCenter},
                  {"UpperRight", eng::TextAnchor::UpperRight}, {"MiddleLeft", eng::TextAnchor::MiddleLeft},
                  {"MiddleCenter", eng::TextAnchor::MiddleCenter}, {"MiddleRight", eng::TextAnchor::MiddleRight},
                  {"LowerLeft", eng::TextAnchor::LowerLeft}, {"LowerCenter", eng::TextAnchor::LowerCenter},
                  {"LowerRight", eng::TextAnchor::LowerRight});
