#include "ServiceTestSupport.h"

#include "engine/core/UserPaths.h"
#include "engine/services/Language.h"
#include "engine/services/LocalisationTable.h"

#include <iostream>

using namespace eng;
using namespace eng::test;

namespace {

// Every key the levels ask for: chapter-1 texts (453 stands where 53 would), chapter-1
// hints (levels 54 and 86 keep their own), chapter-2 hint entries.
std::vector<std::string> keysTheLevelsAskFor() {
    std::vector<std::string> keys;
    for (int n = 1; n <= 126; ++n) keys.push_back("Chapter1T" + std::to_string(n == 53 ? 453 : n));
    for (int n = 1; n <= 100; ++n)
        if (n != 54 && n != 86) keys.push_back("Chapter1H" + std::to_string(n));
    for (int n = 1; n <= 100; ++n) keys.push_back("LevelH" + std::to_string(n));
    return keys;
}

class ShippedTableTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(table.load(UserPaths::contentDir() / "localisation" / "strings.csv")); }
    LocalisationTable table;
};

TEST_F(ShippedTableTest, HasTheThirteenLanguageColumnsInOrder) {
    std::vector<std::string> expected;
    for (Language language : gameLanguages) expected.emplace_back(languageCode(language));
    EXPECT_EQ(table.languages(), expected);
}

TEST_F(ShippedTableTest, HoldsEveryKeyTheLevelsAskForWithATextInEveryLanguage) {
    for (const auto& key : keysTheLevelsAskFor()) {
        ASSERT_TRUE(table.contains(key)) << key;
        for (const auto& code : table.languages()) {
            const std::string* text = table.text(key, code);
            ASSERT_NE(text, nullptr) << key << " " << code;
            EXPECT_FALSE(text->empty()) << key << " " << code;
        }
    }
    EXPECT_FALSE(table.contains("Chapter1T53"));
    EXPECT_FALSE(table.contains("Chapter1H54"));
    EXPECT_FALSE(table.contains("Chapter1H86"));
}

// Lists the keys whose texts are still to be written by their level. A placeholder
// names the key and language it stands for, so one pasted into the wrong cell shows.
TEST_F(ShippedTableTest, ListsTheKeysStillHoldingAPlaceholder) {
    const auto placeholders = table.placeholderKeys();
    std::string list;
    for (const auto& key : placeholders) list += (list.empty() ? "" : " ") + key;
    RecordProperty("placeholderKeys", list);
    std::cout << placeholders.size() << " of " << table.size() << " keys still hold a placeholder";
    if (!placeholders.empty()) std::cout << ": " << list;
    std::cout << "\n";
    for (const auto& key : placeholders)
        for (const auto& code : table.languages()) {
            const std::string& text = *table.text(key, code);
            if (LocalisationTable::isPlaceholder(text)) {
                EXPECT_EQ(text, "TODO: " + key + " (" + code + ")");
            }
        }
}

} // namespace
