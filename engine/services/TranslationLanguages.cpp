/*
 * Holds the language table in one static list, from which both the names and the code lookup are
 * derived, so an added entry reaches both.
 */
#include "engine/services/TranslationLanguages.h"

namespace eng {

const std::vector<std::pair<std::string, std::string>>& TranslationLanguages::map() {
    // The game's own thirteen languages.
    static const std::vector<std::pair<std::string, std::string>> languages = {
        {"English", "en"}, {"Spanish", "es"}, {"Portuguese", "pt"}, {"French", "fr"}, {"German", "de"},
        {"Italian", "it"}, {"Dutch", "nl"},   {"Russian", "ru"},    {"Polish", "pl"}, {"Turkish", "tr"},
        {"Arabic", "ar"},  {"Chinese", "zh"}, {"Japanese", "ja"},
    };
    return languages;
}

std::vector<std::string> TranslationLanguages::names() {
    std::vector<std::string> out;
    for (const auto& [name, code] : map()) out.push_back(name);
    return out;
}

std::string TranslationLanguages::codeFor(std::string_view name) {
    // The match is exact and case-sensitive: "Arabic" gives "ar", while "arabic" and "ar" give the
    // empty text.
    for (const auto& [languageName, code] : map())
        if (languageName == name) return code;
    return {};
}

} // namespace eng
