/*
 * Checks the per-language label getters of four classes through one function pointer type, so that
 * the same loops can run over all the listed ones. Two sweeps over allGetters ask for a text in
 * each game language and for the English text in the other languages. The later tests compare
 * chosen cells exactly, among them texts that look wrong but ship that way. A change to a label
 * listed in oddTexts therefore has to be made in both places.
 */
#include "game/localisation/HeartsSystemLabels.h"
#include "game/localisation/MainMenuLabels.h"
#include "game/localisation/SplashLabels.h"
#include "game/localisation/UiManagerLabels.h"
#include "tests/game/localisation/LanguageTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace game {
namespace {

using eng::Language;
using Getter = std::string_view (*)(Language);

// The name serves the failure trace alone. Two classes have a getLoadingText, so those entries
// carry a class prefix to tell them apart.
struct NamedGetter {
    const char* name;
    // A plain function pointer: a getter fits here if it is static, takes a language and returns a
    // view, so the table needs no label objects.
    Getter get;
};

// Both sweeps see just what is listed here. A new getter has to be added to this table, or neither
// its gaps nor its fallback is tested.
const NamedGetter allGetters[] = {
    {"UiManager.getLoadingText", UiManagerLabels::getLoadingText},
    {"getlocalisedHintText", UiManagerLabels::getlocalisedHintText},
    {"getopenText", UiManagerLabels::getopenText},
    {"getHoldText", UiManagerLabels::getHoldText},
    {"getmoveText", UiManagerLabels::getmoveText},
    {"getTitleWinText", UiManagerLabels::getTitleWinText},
    {"getTitleFailText", UiManagerLabels::getTitleFailText},
    {"getNoHintText", UiManagerLabels::getNoHintText},
    {"getNoHintAdText", UiManagerLabels::getNoHintAdText},
    {"getWatchVideoText", UiManagerLabels::getWatchVideoText},
    {"getNoAdText", UiManagerLabels::getNoAdText},
    {"getNoHealthText", HeartsSystemLabels::getNoHealthText},
    {"getOutOfHealthText", HeartsSystemLabels::getOutOfHealthText},
    {"getWatchVideoForHealthText", HeartsSystemLabels::getWatchVideoForHealthText},
    {"getNoThanksText", HeartsSystemLabels::getNoThanksText},
    {"getCloseAppText", HeartsSystemLabels::getCloseAppText},
    {"MainMenu.getLoadingText", MainMenuLabels::getLoadingText},
    {"getChapter01Text", MainMenuLabels::getChapter01Text},
    {"getChapter02Text", MainMenuLabels::getChapter02Text},
    {"getRateusText", MainMenuLabels::getRateusText},
    {"getMoregamesText", MainMenuLabels::getMoregamesText},
    {"getSplashText", SplashLabels::getSplashText},
};

// Completeness is checked per pair of getter and language. EXPECT instead of ASSERT lets one run
// report all the missing cells together.
TEST(LabelTables, EveryGetterHasATextInEachGameLanguageWithRealLineBreaks) {
    for (const auto& getter : allGetters) {
        for (Language language : eng::gameLanguages) {
            const std::string_view text = getter.get(language);
            SCOPED_TRACE(std::string(getter.name) + " / " + std::string(eng::languageName(language)));
            EXPECT_FALSE(text.empty());
            // The search is for any backslash, not just one before an n, so a text that needs a
            // real backslash would fail here too.
            EXPECT_EQ(text.find('\\'), std::string_view::npos) << "an escaped line break stored as two characters";
        }
    }
}

// otherLanguages() tries the enum values up to Unknown and keeps those that isGameLanguage()
// rejects, so a language added within that range is covered without a change here. The expected
// text comes from the same getter, which keeps the test valid when the English wording changes.
TEST(LabelTables, LanguagesTheGameDoesNotSpeakGetTheEnglishText) {
    for (const auto& getter : allGetters) {
        for (Language language : testing::otherLanguages()) {
            SCOPED_TRACE(std::string(getter.name) + " / " + std::string(eng::languageName(language)));
            EXPECT_EQ(getter.get(language), getter.get(Language::English));
        }
    }
}

// Chinese has its own texts, but ChineseSimplified is a separate enum value and falls back to
// English. Code that reports the script-specific value would therefore lose the Chinese labels.
TEST(LabelTables, KoreanAndScriptSpecificChineseShowEnglish) {
    EXPECT_EQ(UiManagerLabels::getTitleFailText(Language::Korean), "Level Fail");
    EXPECT_EQ(MainMenuLabels::getChapter01Text(Language::Korean), "Chapter 01");
    EXPECT_EQ(UiManagerLabels::getLoadingText(Language::ChineseSimplified), "Loading...");
    EXPECT_EQ(UiManagerLabels::getLoadingText(Language::Chinese), "载入中...");
}

// One cell of a label table: the getter picks the label and the language picks the row.
struct StoredText {
    Getter get;
    Language language;
    // The view points at a string literal, which lives as long as the program, so the static table
    // can hold it without a copy.
    std::string_view expected;
};

// Texts that ship in another row's language, with odd spacing or with a line break.
const StoredText oddTexts[] = {
    {UiManagerLabels::getNoHintAdText, Language::Spanish,
     "Não há dicas no momento.\n Aguarde o tempo mencionado para obter 3 dicas."},
    {UiManagerLabels::getWatchVideoText, Language::Spanish, "o \n Vea el video para obtener 3 pistas AHORA."},
    {UiManagerLabels::getNoHintText, Language::Spanish, "Sin pistas"},
    {UiManagerLabels::getNoAdText, Language::Spanish, "No, gracias"},
    {UiManagerLabels::getlocalisedHintText, Language::Dutch, "Hint"},
    {UiManagerLabels::getopenText, Language::Dutch, "Open"},
    {UiManagerLabels::getTitleFailText, Language::German, "livello fallito"},
    {UiManagerLabels::getTitleFailText, Language::Italian, "Livello fallito"},
    {UiManagerLabels::getmoveText, Language::Russian, "Moverse..."},
    {UiManagerLabels::getmoveText, Language::Arabic, "Ruszaj się..."},
    {UiManagerLabels::getmoveText, Language::Turkish, "نقل..."},
    {UiManagerLabels::getNoAdText, Language::Chinese, "Ayi zikomo"},
    {UiManagerLabels::getNoHintAdText, Language::English,
     "No hints right now. \n Wait for mentioned time to get 3 hints. "},
    {UiManagerLabels::getWatchVideoText, Language::Arabic, "شاهد الفيديو لتحصل على 3 تلميحات الآن.\nأو"},
    {UiManagerLabels::getLoadingText, Language::French, "Chargement ..."},
    {HeartsSystemLabels::getCloseAppText, Language::Portuguese, "Sem saúde"},
    {HeartsSystemLabels::getNoThanksText, Language::English, "No thanks \n I'll come back"},
    {HeartsSystemLabels::getNoThanksText, Language::French, "Non merci \n Je reviendrai "},
    {HeartsSystemLabels::getOutOfHealthText, Language::English, "You are out of health. Please come back after "},
    {HeartsSystemLabels::getWatchVideoForHealthText, Language::English, "Watch video to fill your health now."},
    {HeartsSystemLabels::getWatchVideoForHealthText, Language::German,
     "op \n Sehen Sie sich jetzt ein Video an, um Ihre Gesundheit zu stärken. "},
    {HeartsSystemLabels::getWatchVideoForHealthText, Language::Italian,
     "operazione \n Guarda il video per riempire la tua salute ora."},
    {HeartsSystemLabels::getWatchVideoForHealthText, Language::Dutch,
     "op\n Bekijk nu een video om uw gezondheid te vullen. "},
    {MainMenuLabels::getLoadingText, Language::French, "Chargement..."},
    {MainMenuLabels::getChapter01Text, Language::French, "Chapitre 01"},
    {MainMenuLabels::getChapter02Text, Language::French, "Chapitre 02"},
    {MainMenuLabels::getChapter01Text, Language::Arabic, "الفصل الأول"},
    {MainMenuLabels::getRateusText, Language::Polish, "Oceń nas"},
    {MainMenuLabels::getMoregamesText, Language::Japanese, "他のゲーム"},
    {HeartsSystemLabels::getNoHealthText, Language::Portuguese, "Sem saúde"},
    {UiManagerLabels::getHoldText, Language::Turkish, "Ambar"},
    {UiManagerLabels::getTitleWinText, Language::Polish, "Poziom wyczyść"},
};

// The comparison is exact down to single spaces. The English getNoHintAdText, for example, has a
// space on both sides of its line break and one more at its end, and trimming any of them fails
// the test.
TEST(LabelTables, OddTextsShipExactlyAsStored) {
    for (const auto& odd : oddTexts) {
        // The rows hold no getter name, so the expected text in the trace and the language in the
        // message together identify the failing one.
        SCOPED_TRACE(std::string(odd.expected));
        EXPECT_EQ(odd.get(odd.language), odd.expected) << eng::languageName(odd.language);
    }
}

TEST(LabelTables, LineBreakIsOneCharacter) {
    const std::string_view text = HeartsSystemLabels::getNoThanksText(Language::English);
    EXPECT_EQ(text.size(), std::string_view("No thanks ").size() + 1 + std::string_view(" I'll come back").size());
    EXPECT_EQ(text[10], '\n');
}

TEST(LabelTables, SplashTitleIsTheGamesNameInEnglishAndTranslatedElsewhere) {
    EXPECT_EQ(SplashLabels::getSplashText(Language::English), "Think Sideways");
    for (Language language : eng::gameLanguages) {
        if (language == Language::English) continue;
        // This asks just for a text different from the English title; the wording of the
        // translations is not pinned.
        EXPECT_NE(SplashLabels::getSplashText(language), "Think Sideways") << eng::languageName(language);
    }
}

} // namespace
} // namespace game
