#pragma once
#include "engine/services/Language.h"

#include <optional>
#include <string_view>

namespace game {

// One label's text in each of the game's thirteen languages.
struct LanguageTexts {
    std::string_view english;
    std::string_view spanish;
    std::string_view portuguese;
    std::string_view french;
    std::string_view german;
    std::string_view italian;
    std::string_view dutch;
    std::string_view russian;
    std::string_view polish;
    std::string_view turkish;
    std::string_view arabic;
    std::string_view chinese;
    std::string_view japanese;

    // The label getters' rule: the language's own text, English for any language
    // outside the thirteen (a script-specific Chinese included).
    constexpr std::string_view forLanguage(eng::Language language) const {
        return exactly(language).value_or(english);
    }

    // Only the thirteen languages have a text; any other has none.
    constexpr std::optional<std::string_view> exactly(eng::Language language) const {
        using eng::Language;
        switch (language) {
        case Language::English: return english;
        case Language::Spanish: return spanish;
        case Language::Portuguese: return portuguese;
        case Language::French: return french;
        case Language::German: return german;
        case Language::Italian: return italian;
        case Language::Dutch: return dutch;
        case Language::Russian: return russian;
        case Language::Polish: return polish;
        case Language::Turkish: return turkish;
        case Language::Arabic: return arabic;
        case Language::Chinese: return chinese;
        case Language::Japanese: return japanese;
        default: return std::nullopt;
        }
    }
};

} // namespace game
