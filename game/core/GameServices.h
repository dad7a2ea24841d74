#pragma once
#include "engine/services/Language.h"

#include <string>
#include <string_view>

namespace game::GameServices {

// The outside services as the game's behaviours use them. Each of them answers sensibly
// when the game runs without services (a bare world in a test): English, the key itself,
// no ad ready, offline, and events only written to the log.

eng::Language systemLanguage();

// The localisation table's text for a key in the player's language.
std::string localised(std::string_view key);
// The same for a text of our own that the code also knows in English: `english` where
// the table has no row for the key (a run without the table).
std::string localisedOr(std::string_view key, std::string_view english);

// Writes the event name as a warning line, then records the event with its one value.
void sendEvent(const std::string& name, const std::string& key, int value);

// The video-ads service has a video ready to show.
bool videoAdReady();

// The device has a way out to a network.
bool online();

} // namespace game::GameServices
