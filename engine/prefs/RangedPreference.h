#pragma once
#include <string_view>

namespace eng {

// Reads a stored number into its valid range. A value outside it (an edited or damaged
// file, an older build's) is repaired in the store to the nearest bound, with one log
// line; a float that is not a number reads as the default. The key and its type stay.
class RangedPreference {
public:
    static int readInt(std::string_view key, int def, int min, int max);
    static float readFloat(std::string_view key, float def, float min, float max);
};

} // namespace eng
