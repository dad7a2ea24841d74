/*
 * Checks how the getters treat numbers too large, or too fractional, for the type they return.
 * Each case lets the store create its file, adds a row through SQLite directly, since the setters
 * could not produce such a value, and reads it back through a newly opened store.
 */
#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <limits>

namespace {

using eng::PreferenceStore;
using prefs_test::TempFolder;

struct WideValue {
    const char* sqlValue;  // as an edited file holds it
    int kind;              // 1 whole number, 2 real
    double expected;
};

// Values no build of the game writes, read without undefined conversions: to the nearest
// value of the type asked for.
TEST(PreferenceWideValues, ReadAsTheNearestValueOfTheirType) {
    // 1099511627776 is 2 to the 40th, whose low 32 bits are zero, so plain truncation would give 0
    // instead of the largest int. 2.75 reads as 2: the fraction is cut off, not rounded. No case
    // expects 0, the getters' default, so an unread row cannot pass.
    const WideValue cases[] = {
        {"1e300", 1, std::numeric_limits<int>::max()},
        {"-1e300", 1, std::numeric_limits<int>::min()},
        {"1099511627776", 1, std::numeric_limits<int>::max()},
        {"-1099511627776", 1, std::numeric_limits<int>::min()},
        {"2.75", 1, 2},
        {"1e300", 2, std::numeric_limits<float>::max()},
        {"-1e300", 2, -std::numeric_limits<float>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sqlValue) + " of kind " + std::to_string(c.kind));
        TempFolder folder;
        auto file = folder / "prefs.sqlite";
        // This write makes the store create its table, and the store is released at the end of the
        // statement.
        PreferenceStore::open(file)->setInt("seed", 1);
        sqlite3* db = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open(file.c_str(), &db));
        std::string sql = "INSERT INTO preferences VALUES ('Value', " + std::to_string(c.kind) + ", " + c.sqlValue + ")";
        ASSERT_EQ(SQLITE_OK, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr)) << sqlite3_errmsg(db);
        sqlite3_close(db);
        auto store = PreferenceStore::open(file);
        if (c.kind == 1) EXPECT_EQ(c.expected, store->getInt("Value"));
        else EXPECT_EQ(float(c.expected), store->getFloat("Value"));
    }
}

} // namespace
