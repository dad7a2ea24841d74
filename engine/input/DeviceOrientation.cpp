/*
 * Finds an orientation's name by searching its enum name list, or gives "Unknown".
 */
#include "engine/input/DeviceOrientation.h"

namespace eng {

const char* deviceOrientationName(DeviceOrientation orientation) {
    for (auto& [name, value] : EnumNames<DeviceOrientation>::list())
        if (value == orientation) return name;
    return "Unknown";
}

} // namespace eng
