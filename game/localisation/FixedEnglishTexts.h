#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game::FixedEnglishTexts {

// Texts that stay English whatever the system language.

// The chapter-2 lives label: "You have 5 lives." at 5 or more, else the count.
std::string livesText(int health);

// The hint-ad panel's message for the choice a scene button passes: 0 no ad to show,
// 1 asks to watch the whole ad, 2 reports the reward (the caller refills the hints).
// Nothing for any other choice: the message stays as it is.
std::optional<std::string_view> hintAdMessage(int choice);

} // namespace game::FixedEnglishTexts
