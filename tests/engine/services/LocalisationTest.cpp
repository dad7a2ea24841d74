/*
 * Checks how a key becomes a text, first through Localisation, which picks the column for the
 * current SystemLanguage, then through LocalisationTable, which parses the CSV. The fixture fills
 * the table from a string, and its tests switch the shared SystemLanguage object before a lookup.
 * Where log lines are counted, a CapturedLog is created before the calls that write them.
 */
#include "ServiceTestSupport.h"

#include "engine/services/Localisation.h"

using namespace eng;
using namespace eng::test;

namespace {

// Names the key column and thirteen languages in the order row() writes its cells, so the two
// lists must change together.
const char* const header = "key,en,es,pt,fr,de,it,nl,ru,pl,tr,ar,zh,ja\n";

// Ends each text in its column's code, so a result shows where it came from: row("A", "a") gives
// "A,a-en,a-es" and so on.
std::string row(const std::string& key, const std::string& stem) {
    std::string line = key;
    for (const char* code : {"en", "es", "pt", "fr", "de", "it", "nl", "ru", "pl", "tr", "ar", "zh", "ja"})
        line += "," + stem + "-" + code;
    return line + "\n";
}

class LocalisationTest : public ::testing::Test {
protected:
    // Sparse has an English text and twelve empty cells, which keep the row at full length so that
    // parse accepts it.
    void SetUp() override {
        ASSERT_TRUE(localisation.table().parse(
            std::string(header) + row("Greeting", "hi") + "Sparse,Only English,,,,,,,,,,,,\n", "fixture"));
    }

    SystemLanguage language;
    Localisation localisation{language};
};

struct LanguageCase {
    Language language;
    const char* expected;
};

class LookupLanguageTest : public LocalisationTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LookupLanguageTest, TextFollowsTheSystemLanguageWithEnglishForAnyOther) {
    language.set(GetParam().language);
    EXPECT_EQ(localisation.lookup("Greeting"), GetParam().expected);
}

// Korean, traditional Chinese and Unknown have no column in the header, so they give the English
// text.
INSTANTIATE_TEST_SUITE_P(
    Languages, LookupLanguageTest,
    ::testing::Values(LanguageCase{Language::English, "hi-en"}, LanguageCase{Language::Spanish, "hi-es"},
                      LanguageCase{Language::Turkish, "hi-tr"}, LanguageCase{Language::Chinese, "hi-zh"},
                      LanguageCase{Language::Japanese, "hi-ja"}, LanguageCase{Language::Korean, "hi-en"},
                      LanguageCase{Language::ChineseTraditional, "hi-en"}, LanguageCase{Language::Unknown, "hi-en"}));

TEST_F(LocalisationTest, LanguageChangeShowsAtTheNextLookup) {
    language.set(Language::German);
    EXPECT_EQ(localisation.lookup("Greeting"), "hi-de");
    language.set(Language::Arabic);
    EXPECT_EQ(localisation.lookup("Greeting"), "hi-ar");
}

// The repeated lookup adds no warning, while a different key still gets its own.
TEST_F(LocalisationTest, KeyTheTableLacksGivesTheKeyAndOneWarning) {
    CapturedLog log;
    EXPECT_EQ(localisation.lookup("Chapter1T999"), "Chapter1T999");
    EXPECT_EQ(localisation.lookup("Chapter1T999"), "Chapter1T999");
    EXPECT_EQ(localisation.lookup("Other"), "Other");
    EXPECT_EQ(log.countContaining(LogLevel::Warning, "\"Chapter1T999\""), 1);
    EXPECT_EQ(log.countContaining(LogLevel::Warning, "\"Other\""), 1);
}

// Two French lookups log one warning and the Polish lookup another, so the count is 2: warnings
// are remembered by key and language together.
TEST_F(LocalisationTest, EmptyCellShowsEnglishAndWarnsOncePerLanguage) {
    CapturedLog log;
    language.set(Language::French);
    EXPECT_EQ(localisation.lookup("Sparse"), "Only English");
    EXPECT_EQ(localisation.lookup("Sparse"), "Only English");
    language.set(Language::Polish);
    EXPECT_EQ(localisation.lookup("Sparse"), "Only English");
    EXPECT_EQ(log.countContaining(LogLevel::Warning, "\"Sparse\""), 2);
}

// One input mixes a byte order mark, CRLF and LF line ends, quoted commas, doubled quotes and a
// blank line between rows. The CRLF inside a quoted field comes back as a plain LF, and spaces
// around an unquoted text are kept.
TEST(LocalisationTableTest, ReadsQuotedFieldsAsWritten) {
    LocalisationTable table;
    std::string csv = "\xEF\xBB\xBFkey,en,es,pt,fr,de,it,nl,ru,pl,tr,ar,zh,ja\r\n"
                      "A,\"one, two\",\"say \"\"hi\"\"\",\"line\r\nbreak\", spaced ,,,,,,,,,\r\n"
                      "\n"
                      "B,b,,,,,,,,,,,,\n";
    ASSERT_TRUE(table.parse(csv, "fixture"));
    EXPECT_EQ(*table.text("A", "en"), "one, two");
    EXPECT_EQ(*table.text("A", "es"), "say \"hi\"");
    EXPECT_EQ(*table.text("A", "pt"), "line\nbreak");
    EXPECT_EQ(*table.text("A", "fr"), " spaced ");
    EXPECT_EQ(*table.text("B", "en"), "b");
    EXPECT_EQ(table.keys(), (std::vector<std::string>{"A", "B"}));
}

struct BadTable {
    const char* name;
    std::string csv;
    std::vector<std::string> keysKept;
    const char* errorPart;
};

void PrintTo(const BadTable& c, std::ostream* out) { *out << c.name; }

class BadTableTest : public ::testing::TestWithParam<BadTable> {};

TEST_P(BadTableTest, ErrorNamesTheFaultAndGoodRowsAreKept) {
    CapturedLog log;
    LocalisationTable table;
    EXPECT_FALSE(table.parse(GetParam().csv, "strings.csv"));
    EXPECT_EQ(table.keys(), GetParam().keysKept);
    EXPECT_EQ(log.countContaining(LogLevel::Error, GetParam().errorPart), 1) << log.all();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadTableTest,
    ::testing::Values(
        BadTable{"unclosedQuote",
                 std::string(header) + row("A", "a") + "B,\"never closed,,,\n" + row("C", "c"),
                 {"A"},
                 "quote opened on line 3 is never closed"},
        BadTable{
            "shortRow", std::string(header) + "A,a,b\n" + row("B", "b"), {"A", "B"}, "line 2: key \"A\" has 2 texts"},
        BadTable{"duplicateKey", std::string(header) + row("A", "a") + row("A", "z"), {"A"}, "key \"A\" appears again"},
        BadTable{"noKeyColumn", "name,en\nA,a\n", {}, "must start with \"key\""},
        BadTable{"missingLanguage", "key,en,es\nA,a,b\n", {"A"}, "no column for language \"ja\""},
        BadTable{"strangeColumn",
                 "key,en,es,pt,fr,de,it,nl,ru,pl,tr,ar,zh,ja,ko\n" + row("A", "a"),
                 {"A"},
                 "column \"ko\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocalisationTableTest, DuplicateKeyKeepsTheFirstRowsTexts) {
    LocalisationTable table;
    table.parse(std::string(header) + row("A", "first") + row("A", "second"), "fixture");
    EXPECT_EQ(*table.text("A", "en"), "first-en");
}

TEST(LocalisationTableTest, PlaceholderKeysAreThoseWithAMarkedCell) {
    LocalisationTable table;
    std::string csv = std::string(header) + row("Done", "text") + "Half,Written,TODO: Half (es),,,,,,,,,,,\n" +
                      row("Open", "TODO: Open");
    table.parse(csv, "fixture");
    EXPECT_EQ(table.placeholderKeys(), (std::vector<std::string>{"Half", "Open"}));
}

TEST(LocalisationTableTest, MissingFileIsAnErrorAndEveryLookupGivesItsKey) {
    CapturedLog log;
    SystemLanguage language;
    Localisation localisation(language);
    EXPECT_FALSE(localisation.load("/nonexistent/strings.csv"));
    EXPECT_EQ(log.countContaining(LogLevel::Error, "/nonexistent/strings.csv"), 1);
    EXPECT_EQ(localisation.lookup("LevelH1"), "LevelH1");
}

} // namespace
