#pragma once

namespace game {

// The game's name as the system knows it: the folder of its data and settings.
inline constexpr const char* kApplicationId = "think-sideways";
inline constexpr const char* kTitle = "Think Sideways";

} // namespace game
