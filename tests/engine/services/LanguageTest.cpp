/*
 * Checks how locale strings become languages, which text column each language reads, and how the
 * language of the system is detected and overridden. The pure conversions run over tables of
 * cases. The detection tests change the LANGUAGE environment variable of the whole process, so
 * they must put it back for the tests that follow.
 */
#include "ServiceTestSupport.h"

#include "engine/services/Language.h"
#include "engine/services/SystemLanguage.h"

#include <cstdlib>

using namespace eng;
using namespace eng::test;

namespace {

struct CodeCase {
    const char* code;
    Language language;
};

class LanguageFromCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(LanguageFromCodeTest, ReadsTheLanguageOfALocale) {
    EXPECT_EQ(languageFromCode(GetParam().code), GetParam().language) << GetParam().code;
}

// Letter case, the separator, the region, the encoding and the modifier do not matter. Only a
// script tag picks a Chinese variant: zh-Hant is traditional, while zh-TW stays plain Chinese. The
// C locale is Unknown here, although SystemLanguage reads it as English.
INSTANTIATE_TEST_SUITE_P(Locales, LanguageFromCodeTest,
                         ::testing::Values(CodeCase{"es", Language::Spanish}, CodeCase{"pt_BR", Language::Portuguese},
                                           CodeCase{"pt-BR.UTF-8", Language::Portuguese},
                                           CodeCase{"DE_de@euro", Language::German},
                                           CodeCase{"zh_CN", Language::Chinese}, CodeCase{"zh-TW", Language::Chinese},
                                           CodeCase{"zh-Hans-CN", Language::ChineseSimplified},
                                           CodeCase{"zh-Hant", Language::ChineseTraditional},
                                           CodeCase{"nb_NO", Language::Norwegian}, CodeCase{"ko", Language::Korean},
                                           CodeCase{"ja", Language::Japanese}, CodeCase{"eo", Language::Unknown},
                                           CodeCase{"", Language::Unknown}, CodeCase{"C", Language::Unknown}));

// Korean is recognised as a language but has no column of its own, so its players read English.
TEST(LanguageTest, OnlyTheThirteenReadTheirOwnColumnAndAllOthersReadEnglish) {
    for (Language language : gameLanguages) EXPECT_EQ(textLanguageCode(language), languageCode(language));
    for (Language other : {Language::Korean, Language::ChineseSimplified, Language::ChineseTraditional,
                           Language::Swedish, Language::Unknown})
        EXPECT_EQ(textLanguageCode(other), "en") << languageName(other);
}

TEST(LanguageTest, EnglishNamesAreThePlatformNames) {
    EXPECT_EQ(languageName(Language::Spanish), "Spanish");
    EXPECT_EQ(languageName(Language::Korean), "Korean");
    EXPECT_EQ(languageName(Language::Chinese), "Chinese");
}

TEST(SystemLanguageTest, FollowsTheUsersPreferredLocale) {
    const char* saved = std::getenv("LANGUAGE");
    // The value is copied because a later setenv may invalidate the pointer from getenv. The
    // pointer itself is then only tested for null, to tell an unset variable from an empty one
    // when restoring.
    std::string previous = saved ? saved : "";
    // LANGUAGE may hold a list separated by colons; its first entry decides.
    setenv("LANGUAGE", "it_IT:en", 1);
    EXPECT_EQ(SystemLanguage::detect(), Language::Italian);
    setenv("LANGUAGE", "ko_KR", 1);
    EXPECT_EQ(SystemLanguage::detect(), Language::Korean);
    if (saved)
        setenv("LANGUAGE", previous.c_str(), 1);
    else
        unsetenv("LANGUAGE");
}

TEST(SystemLanguageTest, TheCAndPosixLocalesReadAsEnglish) {
    struct Case {
        const char* name;
        Language language;
    };
    // "Cy" shows that C must be the whole name or stand before a dot; a mere leading C is not
    // enough. An empty name is English here, but Unknown to languageFromCode.
    const Case cases[] = {{"C", Language::English},     {"POSIX", Language::English}, {"C.UTF-8", Language::English},
                          {"", Language::English},      {"de", Language::German},     {"ko", Language::Korean},
                          {"Cy", Language::Unknown}};
    for (const Case& c : cases) EXPECT_EQ(SystemLanguage::fromLocaleName(c.name), c.language) << c.name;

    const char* saved = std::getenv("LANGUAGE");
    std::string previous = saved ? saved : "";
    setenv("LANGUAGE", "C", 1);
    EXPECT_EQ(SystemLanguage::detect(), Language::English);
    if (saved)
        setenv("LANGUAGE", previous.c_str(), 1);
    else
        unsetenv("LANGUAGE");
}

// The detected language depends on the machine, so it is remembered first and compared again after
// clearing. Both setOverride and set replace the current language.
TEST(SystemLanguageTest, OverrideWinsUntilCleared) {
    SystemLanguage language;
    const Language detected = language.current();
    ASSERT_TRUE(language.setOverride("fr"));
    EXPECT_EQ(language.current(), Language::French);
    EXPECT_EQ(language.englishName(), "French");
    language.set(Language::Korean);
    EXPECT_EQ(language.code(), "ko");
    language.clearOverride();
    EXPECT_EQ(language.current(), detected);
}

// The rejected code leaves the earlier choice of German in place and does not fall back to the
// detected language.
TEST(SystemLanguageTest, UnknownOverrideIsAnErrorAndChangesNothing) {
    CapturedLog log;
    SystemLanguage language;
    language.set(Language::German);
    EXPECT_FALSE(language.setOverride("klingon"));
    EXPECT_EQ(language.current(), Language::German);
    EXPECT_EQ(log.countContaining(LogLevel::Error, "\"klingon\""), 1);
}

} // namespace
