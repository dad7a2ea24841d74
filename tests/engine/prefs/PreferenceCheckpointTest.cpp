/*
 * Tests when preference writes move from SQLite's write-ahead log into the main file, and what
 * happens when the log left by a killed run is damaged. A crash is imitated by copying the files
 * while the store is still open, then opening the copy. Copying without the log shows what a
 * checkpoint has secured; copying with it shows what recovery can replay. The damage test edits
 * the bytes of such a log before reopening.
 */
#include "engine/core/World.h"
#include "engine/prefs/PreferenceCheckpointSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "tests/engine/prefs/CapturedLog.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace fs = std::filesystem;
using eng::PreferenceStore;
using prefs_test::CapturedLog;
using prefs_test::readFile;
using prefs_test::TempFolder;
using prefs_test::writeFile;

// Operator += appends to the name itself, where / would start a new path component.
fs::path withSuffix(fs::path file, const char* suffix) {
    file += suffix;
    return file;
}

// What a killed run leaves on disk: the file and its log as they are while the store is open.
void copyAsIfKilled(const fs::path& from, const fs::path& to, bool withLog) {
    // copy_file throws when the target exists, so each copy needs a fresh destination.
    fs::copy_file(from, to);
    if (withLog && fs::exists(withSuffix(from, "-wal"))) fs::copy_file(withSuffix(from, "-wal"), withSuffix(to, "-wal"));
}

std::vector<fs::path> asideLogs(const fs::path& folder) {
    std::vector<fs::path> found;
    for (auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.find(".damaged-") != std::string::npos && name.ends_with("-wal")) found.push_back(entry.path());
    }
    return found;
}

class PreferenceCheckpoint : public ::testing::Test {
protected:
    TempFolder folder;
    fs::path live = folder / "prefs.sqlite";
    fs::path left = folder / "left" / "prefs.sqlite";
    // Opened by the member initializer, after folder and live exist. Members are destroyed in
    // reverse order, so the store closes before folder goes.
    std::unique_ptr<PreferenceStore> store = PreferenceStore::open(live);

    void SetUp() override { fs::create_directories(left.parent_path()); }

    // Opens a copy of the main file without its log, so the result is the last checkpointed level,
    // or -1 if none got there. It can run once per test, because the copy must not exist yet.
    int levelAfterLosingTheLog() {
        copyAsIfKilled(live, left, false);
        return PreferenceStore::open(left)->getInt("Level", -1);
    }
};

TEST_F(PreferenceCheckpoint, ProgressReachesTheFileWithinTheDelayOfAWrite) {
    auto start = PreferenceStore::Clock::now();
    store->checkpoint();
    store->setInt("Level", 43);
    // The clock is passed in instead of waited for. The write happens slightly after start was
    // taken, and the extra second covers that gap.
    store->checkpointIfDue(start + PreferenceStore::kCheckpointDelay + std::chrono::seconds(1));
    EXPECT_FALSE(store->hasWritesToCheckpoint());
    EXPECT_EQ(43, levelAfterLosingTheLog());
}

TEST_F(PreferenceCheckpoint, ASceneLoadCheckpoints) {
    eng::Preferences::use(store.get());
    store->setInt("Level", 7);
    eng::PreferenceCheckpointSystem system;
    eng::World world;
    system.sceneLoaded(world);
    // The global is cleared while the fixture's store is still alive.
    eng::Preferences::use(nullptr);
    EXPECT_EQ(7, levelAfterLosingTheLog());
}

TEST_F(PreferenceCheckpoint, WritesWaitForTheirCheckpointInTheLogOnly) {
    store->checkpoint();
    store->setInt("Level", 12);
    EXPECT_TRUE(store->hasWritesToCheckpoint());
    copyAsIfKilled(live, left, true);
    EXPECT_EQ(12, PreferenceStore::open(left)->getInt("Level", -1));
}

struct LogDamage {
    const char* name;
    std::function<void(std::string& log)> damage;
    bool setAside;
};

// Offsets in a log of 4096-byte pages: a 32-byte header, then frames of 24 + 4096 bytes.
constexpr std::size_t kFrame = 24 + 4096;

// A short last frame is the normal trace of a crash and must be accepted quietly; damage to the
// header or to an earlier frame must not. The second frame's page starts at 32 + 4120 + 24 = 4176,
// so the flipped byte is number 4276.
const std::vector<LogDamage> kLogDamages = {
    {"untouched", [](std::string&) {}, false},
    {"last frame cut short, as a killed write leaves it", [](std::string& log) { log.resize(log.size() - 1000); }, false},
    {"a byte of the second frame's page flipped", [](std::string& log) { log[32 + kFrame + 24 + 100] ^= 0x40; }, true},
    {"the header's magic overwritten", [](std::string& log) { log[0] = 'X'; }, true},
    {"a salt of the header changed", [](std::string& log) { log[17] ^= 1; }, true},
    {"cut inside the header", [](std::string& log) { log.resize(20); }, true},
};

TEST_F(PreferenceCheckpoint, ALogThatCannotBeAppliedIsSetAsideWithALine) {
    for (const auto& c : kLogDamages) {
        SCOPED_TRACE(c.name);
        TempFolder crash;
        fs::path file = crash / "prefs.sqlite";
        {
            auto writer = PreferenceStore::open(file);
            writer->setInt("Level", 5);
            writer->checkpoint();
            for (int level = 6; level <= 9; ++level) writer->setInt("Level", level);
            // Copied while the writer is open: SQLite folds the log into the file and removes it
            // when the last connection closes. The copy therefore has 5 in the file and 6 to 9 in
            // the log.
            copyAsIfKilled(file, crash / "copy.sqlite", true);
        }
        fs::remove(file);
        fs::rename(crash / "copy.sqlite", file);
        fs::rename(crash / "copy.sqlite-wal", withSuffix(file, "-wal"));
        std::string log = readFile(withSuffix(file, "-wal"));
        // Three whole frames make sure that the second one is not the last, so damage there cannot
        // pass for a cut-off tail.
        ASSERT_GE(log.size(), 32 + 3 * kFrame);
        c.damage(log);
        writeFile(withSuffix(file, "-wal"), log);

        CapturedLog lines;
        auto reopened = PreferenceStore::open(file);
        ASSERT_FALSE(reopened->isInMemory());
        int level = reopened->getInt("Level", -1);
        auto aside = asideLogs(crash.path());
        if (!c.setAside) {
            EXPECT_TRUE(lines.errors().empty());
            EXPECT_TRUE(aside.empty());
            // The first letter picks out the untouched log, which must give 9. Losing the last
            // frame may cost the last write, so 8 is enough there.
            EXPECT_GE(level, c.name[0] == 'u' ? 9 : 8);
            continue;
        }
        EXPECT_TRUE(lines.hasErrorMentioning("write-ahead log cannot be applied", file.string()));
        ASSERT_EQ(1u, aside.size());
        // The log must be kept byte for byte as it was found, damage included.
        EXPECT_EQ(log, readFile(aside[0]));
        // What was checkpointed is never lost, whatever happened to the log.
        EXPECT_GE(level, 5);
    }
}

} // namespace
