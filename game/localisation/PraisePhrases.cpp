/*
 * Keeps one fixed list of praise per supported language and draws a random entry from it.
 * pickPraisePhrase gets its list from praisePhrases, so a language is supported once the switch
 * there returns a list for it.
 */
#include "game/localisation/PraisePhrases.h"

#include <array>

namespace game::PraisePhrases {
namespace {

using Phrases = std::array<std::string_view, 9>;

// Kept exactly as they ship, the slips and the repeated phrase included.
constexpr Phrases englishPhrases{
    "Good!", "Fab!", "Outstanding!", "Perfect!", "Nailed it!",
    "You make it so simple!", "You got it!", "Nice!", "You're genious!",
};
constexpr Phrases spanishPhrases{
    "buena!", "Fabulosa!", "Excepcional!", "Perfecta!", "Justo en el clavo!",
    "Lo haces tan simple!", "Lo tienes!", "Bonita!", "Eres genia!",
};
// "Отлично!" stands here twice, so it comes up in 2 of 9 draws on average.
constexpr Phrases russianPhrases{
    "Хорошо!", "Fab!", "Отлично!", "Отлично!", "Успешно справился!",
    "Вы делаете это так просто!", "Lo tienes!", "Ницца!", "Ты гений!",
};
constexpr Phrases portuguesePhrases{
    "Boa!", "Fab!", "Excepcional!", "Perfeita", "Acertou em cheio!",
    "Você faz isso tão simples!", "Você entendeu!", "Agradável!", "Você é um gênio!",
};

} // namespace

// The span points into the constant arrays above, so it stays valid after the call and the caller
// owns nothing.
std::span<const std::string_view> praisePhrases(eng::Language language) {
    switch (language) {
    case eng::Language::English: return englishPhrases;
    case eng::Language::Spanish: return spanishPhrases;
    case eng::Language::Russian: return russianPhrases;
    case eng::Language::Portuguese: return portuguesePhrases;
    default: return {};
    }
}

std::optional<std::string_view> pickPraisePhrase(eng::Language language, eng::Random& random) {
    const auto phrases = praisePhrases(language);
    // Must come before the draw, since an empty list has no entry to index.
    if (phrases.empty()) return std::nullopt;
    // Relies on range leaving out its upper bound: with 9 phrases the index runs from 0 to 8.
    return phrases[static_cast<std::size_t>(random.range(0, static_cast<int>(phrases.size())))];
}

} // namespace game::PraisePhrases
