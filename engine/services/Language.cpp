/*
 * Translates between languages, their codes and their English names with one table, and reads
 * locale strings from the device into the same languages. Lookups by language go through infoOf.
 * languageFromCode reduces its input to a lower-case primary part, then tries the Chinese scripts,
 * the aliases and the table in that order.
 */
#include "engine/services/Language.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace eng {
namespace {

struct LanguageInfo {
    Language language;
    std::string_view code;
    std::string_view name;
};

// The Unknown row must stay last, because infoOf falls back to the final element. The order of the
// other rows does not matter to the lookups, since no language or code is repeated.
constexpr LanguageInfo infos[] = {
    {Language::English, "en", "English"},
    {Language::Spanish, "es", "Spanish"},
    {Language::Portuguese, "pt", "Portuguese"},
    {Language::French, "fr", "French"},
    {Language::German, "de", "German"},
    {Language::Italian, "it", "Italian"},
    {Language::Dutch, "nl", "Dutch"},
    {Language::Russian, "ru", "Russian"},
    {Language::Polish, "pl", "Polish"},
    {Language::Turkish, "tr", "Turkish"},
    {Language::Arabic, "ar", "Arabic"},
    {Language::Chinese, "zh", "Chinese"},
    {Language::Japanese, "ja", "Japanese"},
    {Language::Afrikaans, "af", "Afrikaans"},
    {Language::Basque, "eu", "Basque"},
    {Language::Belarusian, "be", "Belarusian"},
    {Language::Bulgarian, "bg", "Bulgarian"},
    {Language::Catalan, "ca", "Catalan"},
    {Language::ChineseSimplified, "zh-Hans", "ChineseSimplified"},
    {Language::ChineseTraditional, "zh-Hant", "ChineseTraditional"},
    {Language::Croatian, "hr", "Croatian"},
    {Language::Czech, "cs", "Czech"},
    {Language::Danish, "da", "Danish"},
    {Language::Estonian, "et", "Estonian"},
    {Language::Finnish, "fi", "Finnish"},
    {Language::Greek, "el", "Greek"},
    {Language::Hebrew, "he", "Hebrew"},
    {Language::Hindi, "hi", "Hindi"},
    {Language::Hungarian, "hu", "Hungarian"},
    {Language::Icelandic, "is", "Icelandic"},
    {Language::Indonesian, "id", "Indonesian"},
    {Language::Korean, "ko", "Korean"},
    {Language::Latvian, "lv", "Latvian"},
    {Language::Lithuanian, "lt", "Lithuanian"},
    {Language::Malay, "ms", "Malay"},
    {Language::Norwegian, "no", "Norwegian"},
    {Language::Persian, "fa", "Persian"},
    {Language::Romanian, "ro", "Romanian"},
    {Language::Serbian, "sr", "Serbian"},
    {Language::Slovak, "sk", "Slovak"},
    {Language::Slovenian, "sl", "Slovenian"},
    {Language::Swedish, "sv", "Swedish"},
    {Language::Thai, "th", "Thai"},
    {Language::Ukrainian, "uk", "Ukrainian"},
    {Language::Vietnamese, "vi", "Vietnamese"},
    {Language::Unknown, "", "Unknown"},
};

const LanguageInfo& infoOf(Language language) {
    for (const auto& info : infos)
        if (info.language == language) return info;
    // A value without a row, such as an enumerator added without one, reads as Unknown instead of
    // running past the table.
    return infos[std::size(infos) - 1];
}

// Old and alternative codes that name the same language.
constexpr std::pair<std::string_view, Language> aliases[] = {
    {"nb", Language::Norwegian},
    {"nn", Language::Norwegian},
    {"iw", Language::Hebrew},
    {"in", Language::Indonesian},
};

std::string lowercase(std::string_view text) {
    std::string out(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char above 127 can be.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

} // namespace

bool isGameLanguage(Language language) {
    return std::find(gameLanguages.begin(), gameLanguages.end(), language) != gameLanguages.end();
}

std::string_view languageCode(Language language) { return infoOf(language).code; }

std::string_view languageName(Language language) { return infoOf(language).name; }

// Differs from languageCode for languages without texts of their own: Korean has the code "ko" but
// reads the "en" column.
std::string_view textLanguageCode(Language language) {
    return isGameLanguage(language) ? languageCode(language) : languageCode(Language::English);
}

Language languageFromCode(std::string_view code) {
    // Drop an encoding or modifier ("pt_BR.UTF-8", "de_DE@euro").
    code = code.substr(0, code.find_first_of(".@"));
    std::string text = lowercase(code);
    std::replace(text.begin(), text.end(), '_', '-');
    // "pt_BR.UTF-8" has become "pt-br" by now and gives "pt". Without a hyphen, find returns npos
    // and the whole text is the primary part.
    const std::string primary = text.substr(0, text.find('-'));
    // Chinese is settled before the table because its script stands after the primary part.
    // "zh-Hant-TW" gives ChineseTraditional, while "zh_TW" names no script and gives Chinese.
    if (primary == "zh") {
        if (text.find("-hans") != std::string::npos) return Language::ChineseSimplified;
        if (text.find("-hant") != std::string::npos) return Language::ChineseTraditional;
        return Language::Chinese;
    }
    // Covers empty input and input that starts with a separator, such as "_BR".
    if (primary.empty()) return Language::Unknown;
    for (const auto& [alias, language] : aliases)
        if (primary == alias) return language;
    // Rows with a hyphen are skipped since a primary part cannot hold one. The comparison is
    // exact, so the code of a new plain row must be lower case to be found.
    for (const auto& info : infos)
        if (!info.code.empty() && info.code.find('-') == std::string_view::npos && primary == info.code)
            return info.language;
    // The "C.UTF-8" locale ends here, as "c" matches no row.
    return Language::Unknown;
}

} // namespace eng
