/*
 * Joins a per-language word and a padded number into a level label. levelLabelText asks levelWord
 * first and gives up if there is none, so a number never appears without its word.
 */
#include "game/localisation/LevelWord.h"
#include "game/localisation/LanguageTexts.h"


namespace game::LevelWord {
namespace {

constexpr LanguageTexts levelWords{
    .english = "Level",
    .spanish = "Nivel",
    .portuguese = "Nível",
    .french = "Niveau",
    .german = "Niveau",
    .italian = "Livello",
    .dutch = "Niveau",
    .russian = "уровень",
    .polish = "Poziom",
    .turkish = "Seviye",
    .arabic = "مستوى",
    .chinese = "水平",
    .japanese = "レベル",
};

} // namespace

// Uses the exact look-up, which has no English fallback, unlike the menu labels.
std::optional<std::string_view> levelWord(eng::Language language) { return levelWords.exactly(language); }

std::string levelNumber(long long number) {
    // The sign goes in front of the padded digits: -3 -> "-03".
    std::string digits = std::to_string(number < 0 ? -number : number);
    // The size test also protects the subtraction, which is unsigned: "7" gets one zero, while
    // "100" would wrap around.
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return number < 0 ? "-" + digits : digits;
}

std::optional<std::string> levelLabelText(eng::Language language, int currentLevel) {
    const auto word = levelWord(language);
    if (!word) return std::nullopt;
    // Widened before adding 1, so the largest int index cannot overflow. Index 9 gives "Level10".
    return std::string(*word) + levelNumber(static_cast<long long>(currentLevel) + 1);
}

} // namespace game::LevelWord
