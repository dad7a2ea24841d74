#pragma once
#include "engine/core/Random.h"
#include "engine/services/Language.h"

#include <optional>
#include <span>
#include <string_view>

namespace game::PraisePhrases {

// The praise shown on the win panel. Only English, Spanish, Russian and Portuguese have
// phrases; every other language gets an empty list and no praise.
std::span<const std::string_view> praisePhrases(eng::Language language);

// One phrase of the language's list, each entry equally likely (a phrase listed twice is
// twice as likely). Nothing for a language without phrases; `random` is then not drawn.
std::optional<std::string_view> pickPraisePhrase(eng::Language language, eng::Random& random);

} // namespace game::PraisePhrases
