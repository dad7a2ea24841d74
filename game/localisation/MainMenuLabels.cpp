/*
 * Holds the main menu's captions as constant tables, one per label, and each getter picks one
 * entry from its table. There is no state and no order of calls. The entries are set by designated
 * initialisers, which must follow the order in which LanguageTexts declares its members.
 */
#include "game/localisation/MainMenuLabels.h"
#include "game/localisation/LanguageTexts.h"

namespace game::MainMenuLabels {
namespace {

// Kept exactly as they ship, the slips and stray spaces included.

constexpr LanguageTexts loadingTexts{
    .english = "Loading...",
    .spanish = "Cargando...",
    .portuguese = "Carregando...",
    .french = "Chargement...",
    .german = "Wird geladen...",
    .italian = "Caricamento in corso...",
    .dutch = "Bezig met laden...",
    .russian = "загрузка...",
    .polish = "Ładowanie...",
    .turkish = "Yükleniyor...",
    .arabic = "جار التحميل...",
    .chinese = "载入中...",
    .japanese = "読み込んでいます...",
};

// The number is part of each text. The Arabic entry spells it out as a word, so code cannot find
// or replace "01" in every language.
constexpr LanguageTexts chapter01Texts{
    .english = "Chapter 01",
    .spanish = "Capítulo 01",
    .portuguese = "Capítulo 01",
    .french = "Chapitre 01",
    .german = "Kapitel 01",
    .italian = "Capitolo 01",
    .dutch = "Hoofdstuk 01",
    .russian = "глава 01",
    .polish = "Rozdział 01",
    .turkish = "Bölüm 01",
    .arabic = "الفصل الأول",
    .chinese = "第01章",
    .japanese = "チャプター01",
};

// A table of its own rather than chapter01Texts with another digit, because the Arabic entries
// differ in form: a word there, "02" here.
constexpr LanguageTexts chapter02Texts{
    .english = "Chapter 02",
    .spanish = "Capítulo 02",
    .portuguese = "Capítulo 02",
    .french = "Chapitre 02",
    .german = "Kapitel 02",
    .italian = "Capitolo 02",
    .dutch = "Hoofdstuk 02",
    .russian = "глава 02",
    .polish = "Rozdział 02",
    .turkish = "Bölüm 02",
    .arabic = "الفصل 02",
    .chinese = "第02章",
    .japanese = "チャプター02",
};

// Whole phrases whose lengths differ widely, from "Valutaci" to "Bewerten Sie uns", so the button
// has to leave room for the longer ones.
constexpr LanguageTexts rateusTexts{
    .english = "Rate Us",
    .spanish = "Nos califica",
    .portuguese = "Nos avalie",
    .french = "Évaluez nous",
    .german = "Bewerten Sie uns",
    .italian = "Valutaci",
    .dutch = "Beoordeel ons",
    .russian = "Оцените нас",
    .polish = "Oceń nas",
    .turkish = "Bizi değerlendirin",
    .arabic = "قيمنا",
    .chinese = "评价我们",
    .japanese = "私たちを評価してください",
};

constexpr LanguageTexts moregamesTexts{
    .english = "More Games",
    .spanish = "Más juegos",
    .portuguese = "Mais jogos",
    .french = "Plus de jeux",
    .german = "Mehr Spiele",
    .italian = "Più giochi",
    .dutch = "Meer spellen",
    .russian = "Больше игр",
    .polish = "Więcej gier",
    .turkish = "Daha fazla oyun",
    .arabic = "المزيد من الألعاب",
    .chinese = "更多游戏",
    .japanese = "他のゲーム",
};

} // namespace

// UiManagerLabels has a getter of the same name with its own table. The texts differ in places,
// such as the blank before the dots in French, so the two are not interchangeable.
std::string_view getLoadingText(eng::Language language) { return loadingTexts.forLanguage(language); }
std::string_view getChapter01Text(eng::Language language) { return chapter01Texts.forLanguage(language); }
std::string_view getChapter02Text(eng::Language language) { return chapter02Texts.forLanguage(language); }
std::string_view getRateusText(eng::Language language) { return rateusTexts.forLanguage(language); }
std::string_view getMoregamesText(eng::Language language) { return moregamesTexts.forLanguage(language); }

} // namespace game::MainMenuLabels
