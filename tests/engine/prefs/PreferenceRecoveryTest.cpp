/*
 * Puts damaged, foreign, locked or empty files where the preference store expects its own and
 * checks how open() copes. In the usual case the old content must be moved to a neighbouring
 * ".damaged-" name, an error logged and a fresh store started on disk. Where moving is impossible
 * or wrong, the store must work in memory and leave the path as it was. Helpers build the damage,
 * find the moved files and try out the resulting store; CapturedLog is created just before open()
 * in most tests, so that it holds that call's messages.
 */
#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/CapturedLog.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sqlite3.h>
#include <unistd.h>

#include <functional>

namespace {

namespace fs = std::filesystem;
using eng::PreferenceStore;
using prefs_test::CapturedLog;
using prefs_test::readFile;
using prefs_test::TempFolder;
using prefs_test::writeFile;

// A failed ASSERT leaves only this helper, not the test that called it.
void rawExec(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(file.c_str(), &db));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(db, sql, nullptr, nullptr, nullptr)) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A real preference file of many pages, written and closed.
void writeHealthyStore(const fs::path& file) {
    // 400 values of 100 characters make at least 40000 bytes, so a cut at half the size loses real
    // content. The store closes on return, before a caller touches the file.
    auto store = PreferenceStore::open(file);
    for (int i = 0; i < 400; ++i)
        store->setString("key" + std::to_string(i), std::string(100, char('a' + i % 26)));
}

void truncateTo(const fs::path& file, size_t size) {
    std::string bytes = readFile(file);
    writeFile(file, bytes.substr(0, std::min(size, bytes.size())));
}

// "YYYYmmdd-HHMMSS", optionally followed by "-N": what follows ".damaged-".
bool isAsideStamp(const std::string& stamp) {
    // Compares the length first, so a short stamp is refused instead of read past its end.
    auto digits = [&](size_t from, size_t count) {
        if (stamp.size() < from + count) return false;
        return std::all_of(stamp.begin() + long(from), stamp.begin() + long(from + count),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(0, 8) || stamp.size() < 15 || stamp[8] != '-' || !digits(9, 6)) return false;
    if (stamp.size() == 15) return true;
    // Position 15 must be a dash with nothing but digits after it: "-2" passes, while "-wal" and
    // "-shm" fail, which is how companion files are kept out of asideFiles.
    return stamp[15] == '-' && stamp.size() > 16 && digits(16, stamp.size() - 16);
}

// Every folder entry whose name starts with `<file name>.damaged-`, companions left out.
std::vector<fs::path> asideFiles(const fs::path& file) {
    std::string prefix = file.filename().string() + ".damaged-";
    std::vector<fs::path> found;
    for (auto& entry : fs::directory_iterator(file.parent_path())) {
        std::string entryName = entry.path().filename().string();
        if (entryName.rfind(prefix, 0) == 0 && isAsideStamp(entryName.substr(prefix.size())))
            found.push_back(entry.path());
    }
    // Directory iteration has no fixed order.
    std::sort(found.begin(), found.end());
    return found;
}

// What was at the path before: the bytes of a file, or of the one file in a folder.
std::string contentOf(const fs::path& path) {
    return fs::is_directory(path) ? readFile(path / "keep.txt") : readFile(path);
}

// The default of 5 must come back first, which shows that no old value was carried over. The 2
// stored afterwards stays in the store, and the damage test looks for it again after reopening.
void expectFreshWorkingStore(PreferenceStore& store) {
    EXPECT_TRUE(store.keys().empty());
    EXPECT_EQ(5, store.getInt("HeartsLeft", 5));
    store.setInt("HeartsLeft", 2);
    store.setString("TimeRecorded2", "3-14-15");
    EXPECT_EQ(2, store.getInt("HeartsLeft", 5));
    EXPECT_EQ("3-14-15", store.getString("TimeRecorded2"));
}

struct DamageCase {
    const char* name;
    // Left null for the case where the test itself blocks the parent folder.
    std::function<void(const fs::path& file)> damage;
    bool setAside;  // false: nothing can be moved, the store must fall back to memory
};

const std::vector<DamageCase> kDamageCases = {
    {"garbage bytes",
     [](const fs::path& file) {
         std::string bytes(3000, '\x5a');
         bytes += "not a database";
         writeFile(file, bytes);
     },
     true},
    {"tiny garbage file", [](const fs::path& file) { writeFile(file, "??"); }, true},
    {"SQLite file cut in half",
     [](const fs::path& file) {
         writeHealthyStore(file);
         truncateTo(file, fs::file_size(file) / 2);
     },
     true},
    {"SQLite file cut inside its header",
     [](const fs::path& file) {
         writeHealthyStore(file);
         // 60 bytes end inside the 100-byte header that starts each SQLite file.
         truncateTo(file, 60);
     },
     true},
    {"SQLite file of another program",
     [](const fs::path& file) {
         // A sound database, but without the preference table: being readable by SQLite is not
         // enough to be kept.
         rawExec(file, "CREATE TABLE users (name TEXT, score INTEGER);"
                       "INSERT INTO users VALUES ('ann', 3);");
     },
     true},
    {"preference table with other columns",
     [](const fs::path& file) {
         // The table name matches but the columns do not, so a check by name alone would accept
         // this file.
         rawExec(file, "CREATE TABLE preferences (key TEXT PRIMARY KEY, value);"
                       "INSERT INTO preferences VALUES ('HeartsLeft', 1);");
     },
     true},
    {"folder at the path",
     [](const fs::path& file) {
         fs::create_directory(file);
         writeFile(file / "keep.txt", "left here by someone");
     },
     true},
    {"parent folder cannot be created", nullptr, false},
};

TEST(PreferenceRecovery, DamagedFileIsSetAsideLoggedAndReplacedByAFreshStore) {
    for (const auto& testCase : kDamageCases) {
        SCOPED_TRACE(testCase.name);
        TempFolder folder;
        fs::path file = folder / "prefs.sqlite";
        std::string original;
        if (testCase.damage) {
            testCase.damage(file);
            original = contentOf(file);
        } else {
            // With a plain file named "blocker" in the way, the folder of that name cannot be
            // made, so there is neither a file to move nor a place for a new one.
            writeFile(folder / "blocker", "a file where the folder should be");
            file = folder.path() / "blocker" / "prefs.sqlite";
        }

        // Starts after the damage is done, so lines logged while building the case are not
        // counted.
        CapturedLog log;
        auto store = PreferenceStore::open(file);
        ASSERT_NE(nullptr, store);
        expectFreshWorkingStore(*store);
        EXPECT_EQ(!testCase.setAside, store->isInMemory());
        ASSERT_FALSE(log.errors().empty());

        if (!testCase.setAside) {
            EXPECT_TRUE(log.hasErrorMentioning(file.string(), "memory"));
            continue;
        }
        auto aside = asideFiles(file);
        ASSERT_EQ(1u, aside.size());
        EXPECT_EQ(original, contentOf(aside[0]));
        // The moved file's path begins with the original path. The added space makes sure that the
        // original is named on its own and not just as the start of the other.
        EXPECT_TRUE(log.hasErrorMentioning(file.string() + " ", aside[0].string()))
            << log.errors()[0];

        // Closes the store first, so the second open reads from disk. Finding 2 without an error
        // line proves that the replacement is a lasting, valid file.
        store.reset();
        CapturedLog reopenLog;
        auto reopened = PreferenceStore::open(file);
        EXPECT_EQ(2, reopened->getInt("HeartsLeft", 5));
        EXPECT_TRUE(reopenLog.errors().empty());
    }
}

TEST(PreferenceRecovery, CompanionFilesMoveWithTheDamagedFile) {
    TempFolder folder;
    fs::path file = folder / "prefs.sqlite";
    writeFile(file, "main garbage");
    writeFile(folder / "prefs.sqlite-wal", "wal garbage");
    writeFile(folder / "prefs.sqlite-shm", "shm garbage");

    CapturedLog log;
    auto store = PreferenceStore::open(file);
    expectFreshWorkingStore(*store);
    auto aside = asideFiles(file);
    ASSERT_EQ(1u, aside.size());
    EXPECT_EQ("main garbage", readFile(aside[0]));
    // The log keeps the main file's new name plus "-wal", the name under which SQLite looks for
    // it.
    EXPECT_EQ("wal garbage", readFile(aside[0].string() + "-wal"));
    // The shared-memory index is rebuilt from the log by whoever opens it; it only has to
    // stay with its log.
    EXPECT_TRUE(fs::exists(aside[0].string() + "-shm"));
}

// Two damaged files in the same second must not share a name: the second would overwrite.
TEST(PreferenceRecovery, ASecondDamagedFileDoesNotOverwriteTheFirst) {
    TempFolder folder;
    fs::path file = folder / "prefs.sqlite";
    CapturedLog log;
    writeFile(file, "first damaged file");
    // The returned store is a temporary that closes at the end of the statement, so the next line
    // can overwrite the fresh file with new garbage.
    PreferenceStore::open(file);
    writeFile(file, "second damaged file");
    PreferenceStore::open(file);

    auto aside = asideFiles(file);
    ASSERT_EQ(2u, aside.size());
    std::vector<std::string> contents = {readFile(aside[0]), readFile(aside[1])};
    // The order of the names need not tell which file came first, so the contents are sorted
    // before comparing.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ((std::vector<std::string>{"first damaged file", "second damaged file"}), contents);
}

// A file held by another connection is busy, not damaged: it stays where it is.
TEST(PreferenceRecovery, ALockedFileIsLeftInPlace) {
    TempFolder folder;
    fs::path file = folder / "prefs.sqlite";
    PreferenceStore::open(file)->setInt("HeartsLeft", 1);

    sqlite3* holder = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(file.c_str(), &holder));
    // In write-ahead log mode BEGIN EXCLUSIVE still lets others read; the exclusive locking mode
    // shuts them out as well.
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;",
                                      nullptr, nullptr, nullptr));
    {
        CapturedLog log;
        auto store = PreferenceStore::open(file);
        EXPECT_TRUE(store->isInMemory());
        EXPECT_TRUE(log.hasErrorMentioning(file.string(), "locked"));
        EXPECT_TRUE(asideFiles(file).empty());
    }
    // Closing the holder ends its transaction and frees the lock. The value stored at the start
    // must then be readable, so the in-memory period did no harm to the file.
    sqlite3_close(holder);
    EXPECT_EQ(1, PreferenceStore::open(file)->getInt("HeartsLeft"));
}

TEST(PreferenceRecovery, ADamagedFileInAReadOnlyFolderStaysAndTheStoreLivesInMemory) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    TempFolder folder;
    fs::path file = folder / "prefs.sqlite";
    writeFile(file, "garbage that cannot be moved");
    // Renaming a file needs write permission on its folder, so taking that away blocks the move
    // although the file itself can be read.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);

    CapturedLog log;
    auto store = PreferenceStore::open(file);
    expectFreshWorkingStore(*store);
    EXPECT_TRUE(store->isInMemory());
    EXPECT_TRUE(log.hasErrorMentioning(file.string(), "memory"));
    EXPECT_EQ("garbage that cannot be moved", readFile(file));
}

} // namespace

namespace {

// SQLite takes a file of zero bytes for a new database and reports no error, so the store has to
// notice this case itself and log it. The fresh store must be on disk, not in memory.
TEST(PreferenceRecovery, AnEmptyFileStartsAfreshWithALine) {
    TempFolder folder;
    fs::path file = folder / "prefs.sqlite";
    writeFile(file, "");
    CapturedLog log;
    auto store = PreferenceStore::open(file);
    expectFreshWorkingStore(*store);
    EXPECT_FALSE(store->isInMemory());
    EXPECT_TRUE(log.hasErrorMentioning(file.string(), "empty file"));
}

} // namespace
