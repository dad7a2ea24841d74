#pragma once
#include "engine/core/FieldCodec.h"

namespace eng {

// How the device is held. Landscape left: turned a quarter to the left from portrait,
// so its right side is up.
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

const char* deviceOrientationName(DeviceOrientation orientation);

} // namespace eng

ENGINE_ENUM_NAMES(eng::DeviceOrientation, {"Unknown", eng::DeviceOrientation::Unknown},
                  {"Portrait", eng::DeviceOrientation::Portrait},
                  {"PortraitUpsideDown", eng::DeviceOrientation::PortraitUpsideDown},
                  {"LandscapeLeft", eng::DeviceOrientation::LandscapeLeft},
                  {"LandscapeRight", eng::DeviceOrientation::LandscapeRight},
                  {"FaceUp", eng::DeviceOrientation::FaceUp}, {"FaceDown", eng::DeviceOrientation::FaceDown});
