/*
 * Reads numbers through Preferences and, when one lies outside its bounds, logs a warning and
 * writes the repaired value back under the same key.
 */
#include "engine/prefs/RangedPreference.h"

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace eng {
namespace {

template <typename T>
std::string text(T value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <typename T>
void reportRepair(std::string_view key, T stored, T min, T max, T repaired) {
    Log::warning("Stored \"" + std::string(key) + "\" is " + text(stored) + ", outside " + text(min) + " to "
                 + text(max) + "; repaired to " + text(repaired));
}

} // namespace

int RangedPreference::readInt(std::string_view key, int def, int min, int max) {
    int stored = Preferences::getInt(key, def);
    // An absent key gives def, which returns here without a write when it lies in the range.
    if (stored >= min && stored <= max) return stored;
    // std::clamp requires min not to exceed max; with 0 to 10, a stored 12 becomes 10.
    int repaired = std::clamp(stored, min, max);
    reportRepair(key, stored, min, max, repaired);
    Preferences::setInt(key, repaired);
    return repaired;
}

float RangedPreference::readFloat(std::string_view key, float def, float min, float max) {
    float stored = Preferences::getFloat(key, def);
    if (stored >= min && stored <= max) return stored;
    // NaN fails both comparisons above, and clamp would return it unchanged; infinities are
    // clamped to a bound.
    float repaired = std::isnan(stored) ? def : std::clamp(stored, min, max);
    reportRepair(key, stored, min, max, repaired);
    Preferences::setFloat(key, repaired);
    return repaired;
}

} // namespace eng
