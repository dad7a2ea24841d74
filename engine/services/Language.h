#pragma once
#include <array>
#include <string_view>

namespace eng {

// Languages as the device reports them. The first thirteen are the game's own; any
// other language shows the English texts. ChineseSimplified and ChineseTraditional
// stand for a script named explicitly ("zh-Hans", "zh-Hant"); a plain "zh" is Chinese.
enum class Language {
    English,
    Spanish,
    Portuguese,
    French,
    German,
    Italian,
    Dutch,
    Russian,
    Polish,
    Turkish,
    Arabic,
    Chinese,
    Japanese,
    Afrikaans,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    ChineseSimplified,
    ChineseTraditional,
    Croatian,
    Czech,
    Danish,
    Estonian,
    Finnish,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Icelandic,
    Indonesian,
    Korean,
    Latvian,
    Lithuanian,
    Malay,
    Norwegian,
    Persian,
    Romanian,
    Serbian,
    Slovak,
    Slovenian,
    Swedish,
    Thai,
    Ukrainian,
    Vietnamese,
    Unknown,
};

inline constexpr std::array<Language, 13> gameLanguages{
    Language::English, Language::Spanish, Language::Portuguese, Language::French, Language::German,
    Language::Italian, Language::Dutch,   Language::Russian,    Language::Polish, Language::Turkish,
    Language::Arabic,  Language::Chinese, Language::Japanese,
};

bool isGameLanguage(Language language);
// "en", "pt", "zh", "zh-Hans"...; empty for Unknown.
std::string_view languageCode(Language language);
// The English name: "English", "Korean", "ChineseSimplified", "Unknown".
std::string_view languageName(Language language);
// Reads "pt", "pt_BR", "pt-BR.UTF-8", "zh-Hant-TW" (any case); Unknown when not known.
Language languageFromCode(std::string_view code);
// The code of the table column a language reads: its own, or "en".
std::string_view textLanguageCode(Language language);

} // namespace eng
