/*
 * Pins down the contract of the preference store, in memory and on file, and of the static facade
 * in front of it. Values go in through the typed setters and must come back exactly, also from a
 * second store opened on the same file once the first is gone. Listeners are told of a write after
 * it succeeds, and a failing statement ends in the log and in lastError() rather than in an
 * exception. The facade tests share one process-wide current store, so their fixture resets it
 * after each test.
 */
#include "engine/core/UserPaths.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "tests/engine/prefs/CapturedLog.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace {

using eng::PrefChange;
using eng::PreferenceStore;
using prefs_test::CapturedLog;
using prefs_test::TempFolder;

constexpr float kInf = std::numeric_limits<float>::infinity();

// The ends of the int range are included, so a store that narrows or widens wrongly on the way is
// noticed.
const std::vector<int> kInts = {0, 1, -1, 5, std::numeric_limits<int>::min(),
                                std::numeric_limits<int>::max()};
const std::vector<float> kFloats = {0.f, -0.f, 0.1f, -1234.5678f, 1e-45f,
                                    std::numeric_limits<float>::max(), kInf, -kInf};
// The string with a NUL is built with its length, 10, since a plain literal would end after "nul".
// The last one holds quotes and a comment mark, which would break a statement that pasted values
// into its SQL.
const std::vector<std::string> kStrings = {"", "14-09-37", "Привет, 世界 🎉 مرحبا",
                                           std::string("nul\0inside", 10),
                                           std::string(100000, 'x'), "it's \"quoted\"; --"};

// Not usable for NaN, which compares unequal to itself; expectAll checks that value on its own.
void sameFloat(float expected, float actual) {
    // Bit for bit, so -0 and +0 differ.
    EXPECT_EQ(std::signbit(expected), std::signbit(actual)) << expected;
    // EXPECT_EQ alone would let -0 pass for +0, hence the sign check before it.
    EXPECT_EQ(expected, actual);
}

// Keys are built from a type name and the index in the table, such as "int4" for the smallest int.
// expectAll builds the same names, so the two must change together.
void writeAll(PreferenceStore& store) {
    for (size_t i = 0; i < kInts.size(); ++i) store.setInt("int" + std::to_string(i), kInts[i]);
    for (size_t i = 0; i < kFloats.size(); ++i)
        store.setFloat("float" + std::to_string(i), kFloats[i]);
    for (size_t i = 0; i < kStrings.size(); ++i)
        store.setString("string" + std::to_string(i), kStrings[i]);
    store.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
}

// The defaults 77, 77.f and "none" appear in none of the tables and 1.f is not NaN, so a key that
// is missing fails instead of passing by its default.
void expectAll(const PreferenceStore& store) {
    for (size_t i = 0; i < kInts.size(); ++i)
        EXPECT_EQ(kInts[i], store.getInt("int" + std::to_string(i), 77)) << i;
    for (size_t i = 0; i < kFloats.size(); ++i)
        sameFloat(kFloats[i], store.getFloat("float" + std::to_string(i), 77.f));
    for (size_t i = 0; i < kStrings.size(); ++i)
        EXPECT_EQ(kStrings[i], store.getString("string" + std::to_string(i), "none")) << i;
    EXPECT_TRUE(std::isnan(store.getFloat("nan", 1.f)));
}

TEST(PreferenceStore, ReadsBackEveryValueExactlyInMemoryAndAfterReopening) {
    auto memory = PreferenceStore::openInMemory();
    writeAll(*memory);
    expectAll(*memory);

    TempFolder folder;
    auto file = folder / "prefs.sqlite";
    CapturedLog log;
    // The temporary store lives until the end of this statement, so the file is closed before it
    // is opened again below.
    writeAll(*PreferenceStore::open(file));
    auto reopened = PreferenceStore::open(file);
    EXPECT_FALSE(reopened->isInMemory());
    expectAll(*reopened);
    // Both kinds of store must list the same keys in the same order.
    EXPECT_EQ(memory->keys(), reopened->keys());
    EXPECT_TRUE(log.errors().empty());
}

TEST(PreferenceStore, AbsentKeysGiveTheDefaults) {
    auto store = PreferenceStore::openInMemory();
    EXPECT_EQ(0, store->getInt("HeartsLeft"));
    EXPECT_EQ(5, store->getInt("HeartsLeft", 5));
    EXPECT_EQ(-1, store->getInt("HeartsCount", -1));
    EXPECT_EQ(0.f, store->getFloat("waitedTime"));
    EXPECT_EQ(2.5f, store->getFloat("waitedTime", 2.5f));
    EXPECT_EQ("", store->getString("TimeRecorded"));
    EXPECT_EQ("none", store->getString("TimeRecorded", "none"));
    // Asking for a key with a default does not create it.
    EXPECT_FALSE(store->hasKey("HeartsLeft"));
    EXPECT_TRUE(store->keys().empty());
}

// A getter of another type returns its default and converts nothing: the string "12" is not read
// as the int 12. Setting a key again replaces its value and its type together, so one key is left
// at the end.
TEST(PreferenceStore, AKeyHasTheTypeItWasLastSetWith) {
    auto store = PreferenceStore::openInMemory();
    store->setInt("k", 5);
    EXPECT_EQ(-9.f, store->getFloat("k", -9.f));
    EXPECT_EQ("d", store->getString("k", "d"));

    store->setString("k", "12");
    EXPECT_EQ(-9, store->getInt("k", -9));
    EXPECT_EQ("12", store->getString("k"));

    store->setFloat("k", 1.5f);
    EXPECT_EQ(-9, store->getInt("k", -9));
    EXPECT_EQ("d", store->getString("k", "d"));
    EXPECT_EQ(1.5f, store->getFloat("k"));
    EXPECT_EQ(std::vector<std::string>{"k"}, store->keys());
}

TEST(PreferenceStore, DeletesOneKeyOrAllAndTheDeletionsLast) {
    TempFolder folder;
    auto file = folder / "prefs.sqlite";
    {
        auto store = PreferenceStore::open(file);
        store->setInt("CurrentLevel", 12);
        store->setFloat("waitedTime", 3.f);
        store->setString("TimeRecorded", "1-2-3");
        store->deleteKey("waitedTime");
        // Deleting a key that was never set is allowed and leaves the others alone.
        store->deleteKey("never-set");
        EXPECT_FALSE(store->hasKey("waitedTime"));
        EXPECT_EQ(7.f, store->getFloat("waitedTime", 7.f));
        EXPECT_EQ((std::vector<std::string>{"CurrentLevel", "TimeRecorded"}), store->keys());
    }
    {
        // The first store has gone out of scope with its block, so what is read here comes from
        // the file.
        auto store = PreferenceStore::open(file);
        EXPECT_EQ((std::vector<std::string>{"CurrentLevel", "TimeRecorded"}), store->keys());
        EXPECT_EQ(12, store->getInt("CurrentLevel"));
        store->deleteAll();
        EXPECT_TRUE(store->keys().empty());
        // Written after deleteAll, this key must survive the reopening while the two older ones
        // stay gone.
        store->setInt("HeartsLeft", 4);
    }
    auto store = PreferenceStore::open(file);
    EXPECT_EQ(std::vector<std::string>{"HeartsLeft"}, store->keys());
    EXPECT_EQ(4, store->getInt("HeartsLeft"));
}

TEST(PreferenceStore, CreatesMissingFolders) {
    TempFolder folder;
    // Neither "a" nor "b" exists yet; opening the store has to create both.
    auto file = folder.path() / "a" / "b" / "prefs.sqlite";
    auto store = PreferenceStore::open(file);
    EXPECT_FALSE(store->isInMemory());
    EXPECT_EQ(file, store->file());
    store->setInt("x", 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

TEST(PreferenceStore, WriteListenersHearEachWriteAsText) {
    auto store = PreferenceStore::openInMemory();
    std::vector<PrefChange> heard;
    int id = store->addWriteListener([&](const PrefChange& change) { heard.push_back(change); });
    store->setInt("HeartsLeft", -3);
    // The listener hears the short text "0.1", not the longer digits of the nearest float,
    // 0.100000001.
    store->setFloat("waitedTime", 0.1f);
    store->setString("TimeRecorded", "3-4-5");
    store->deleteKey("HeartsLeft");
    store->deleteAll();
    store->removeWriteListener(id);
    // This write comes after the listener's removal, so five changes are expected and not six.
    store->setInt("HeartsLeft", 2);

    struct Expected {
        std::string key;
        PrefChange::Kind kind;
        std::string value;
    };
    // A deletion carries its key with an empty value; deleteAll is one change with an empty key,
    // not one for each key it removes.
    std::vector<Expected> expected = {{"HeartsLeft", PrefChange::Kind::Int, "-3"},
                                      {"waitedTime", PrefChange::Kind::Float, "0.1"},
                                      {"TimeRecorded", PrefChange::Kind::String, "3-4-5"},
                                      {"HeartsLeft", PrefChange::Kind::Deleted, ""},
                                      {"", PrefChange::Kind::DeletedAll, ""}};
    // ASSERT rather than EXPECT, because the loop indexes both lists by the length of the first.
    ASSERT_EQ(expected.size(), heard.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].key, heard[i].key) << i;
        EXPECT_EQ(expected[i].kind, heard[i].kind) << i;
        EXPECT_EQ(expected[i].value, heard[i].value) << i;
    }
}

TEST(PreferenceStore, AListenerMayRemoveItselfWhileCalled) {
    auto store = PreferenceStore::openInMemory();
    int calls = 0;
    // The listener captures id by reference: its value is known only when addWriteListener
    // returns, which is before the first call.
    int id = 0;
    id = store->addWriteListener([&](const PrefChange&) {
        ++calls;
        store->removeWriteListener(id);
    });
    // The listener is removed in the middle of this call, so the store must cope with its list
    // changing while it goes through it. The second write then finds no one to call.
    store->setInt("a", 1);
    store->setInt("a", 2);
    EXPECT_EQ(1, calls);
}

// The table is taken away under the open store, so every statement fails.
TEST(PreferenceStore, AFailedWriteIsLoggedNotThrownAndNotAnnounced) {
    TempFolder folder;
    auto file = folder / "prefs.sqlite";
    auto store = PreferenceStore::open(file);
    store->setInt("HeartsLeft", 3);
    int announced = 0;
    store->addWriteListener([&](const PrefChange&) { ++announced; });

    // A second connection to the same file drops the table while the store keeps its own
    // connection open.
    sqlite3* raw = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(file.c_str(), &raw));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(raw, "DROP TABLE preferences", nullptr, nullptr, nullptr));
    sqlite3_close(raw);

    CapturedLog log;
    EXPECT_NO_THROW(store->setInt("HeartsLeft", 4));
    // The write of 3 came before the listener was added and the write of 4 failed, so nothing was
    // announced.
    EXPECT_EQ(0, announced);
    EXPECT_TRUE(log.hasErrorMentioning("HeartsLeft", "no such table"));
    EXPECT_NE(std::string::npos, store->lastError().find("no such table"));

    // A failed read gives the default, just as an absent key does. The two reads add one log entry
    // between them, which with the failed write makes two.
    EXPECT_EQ(9, store->getInt("HeartsLeft", 9));
    EXPECT_EQ(9, store->getInt("HeartsLeft", 9));
    EXPECT_EQ(2u, log.errors().size()) << "a repeated read failure is logged once";
}

// The store in use and the profile folder are static state that would leak into the next test.
// Tests own their stores and lend the facade a bare pointer, so it must not stay set once a test's
// store is gone.
class PreferencesFacade : public ::testing::Test {
protected:
    void TearDown() override {
        eng::Preferences::use(nullptr);
        eng::UserPaths::clearProfileDir();
    }
};

TEST_F(PreferencesFacade, ForwardsToTheStoreInUse) {
    auto store = PreferenceStore::openInMemory();
    eng::Preferences::use(store.get());
    eng::Preferences::setInt("CurrentLevel", 42);
    eng::Preferences::setFloat("waitedTime", 2.5f);
    eng::Preferences::setString("TimeRecorded", "1-2-3");
    EXPECT_EQ(42, store->getInt("CurrentLevel"));
    EXPECT_EQ(2.5f, store->getFloat("waitedTime"));
    EXPECT_EQ("1-2-3", store->getString("TimeRecorded"));
    EXPECT_EQ(42, eng::Preferences::getInt("CurrentLevel"));
    EXPECT_TRUE(eng::Preferences::hasKey("waitedTime"));
    eng::Preferences::deleteKey("waitedTime");
    EXPECT_FALSE(store->hasKey("waitedTime"));
    eng::Preferences::deleteAll();
    EXPECT_TRUE(store->keys().empty());
    // Compares addresses: the facade hands back the very store it was given, not a copy.
    EXPECT_EQ(&*store, &eng::Preferences::store());
}

TEST_F(PreferencesFacade, WithoutAStoreAnInMemoryOneStandsIn) {
    auto store = PreferenceStore::openInMemory();
    eng::Preferences::use(store.get());
    eng::Preferences::use(nullptr);
    eng::Preferences::setInt("HeartsLeft", 2);
    EXPECT_EQ(2, eng::Preferences::getInt("HeartsLeft", 5));
    EXPECT_TRUE(eng::Preferences::store().isInMemory());
    EXPECT_FALSE(store->hasKey("HeartsLeft"));
}

TEST_F(PreferencesFacade, DefaultFileIsInTheDataFolder) {
    // The folder need not exist, as only the path is put together and nothing is opened.
    eng::UserPaths::setProfileDir("/some/profile");
    EXPECT_EQ(std::filesystem::path("/some/profile/prefs.sqlite"),
              eng::Preferences::defaultFile());
}

} // namespace
