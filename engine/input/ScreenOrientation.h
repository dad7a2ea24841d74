#pragma once
#include "engine/core/FieldCodec.h"

namespace eng {

// Which way up the game's picture is drawn on the device.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

} // namespace eng

ENGINE_ENUM_NAMES(eng::ScreenOrientation, {"Portrait", eng::ScreenOrientation::Portrait},
                  {"PortraitUpsideDown", eng::ScreenOrientation::PortraitUpsideDown},
                  {"LandscapeLeft", eng::ScreenOrientation::LandscapeLeft},
                  {"LandscapeRight", eng::ScreenOrientation::LandscapeRight});
