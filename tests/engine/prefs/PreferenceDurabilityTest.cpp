/*
 * A forked child writes preferences and reports each finished write through a pipe, until the
 * parent kills it with SIGKILL. The parent then opens the same file and checks that every reported
 * entry is there with its right value. Keys and values are computed from round and index, so both
 * processes agree on them without sharing data. The file is kept across rounds, so later rounds
 * also check that earlier entries outlive further kills.
 */
#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/CapturedLog.h"
#include "tests/engine/prefs/IntegrityCheck.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>

namespace {

namespace fs = std::filesystem;
using eng::PreferenceStore;
using prefs_test::CapturedLog;
using prefs_test::integrityCheck;
using prefs_test::TempFolder;

constexpr int kRounds = 3;
constexpr int kAcksBeforeKill = 200;
// Even the largest index keeps intValueOf within int: 100000 * 7919 is about 792 million.
constexpr int kMaxWrites = 100000;  // the writer stops by itself should the test hang

std::string keyOf(int round, int index) {
    return "r" + std::to_string(round) + "k" + std::to_string(index);
}
// Round and index both enter the value: round 1, index 5 gives 39595 - 1000003 = -960408.
int intValueOf(int round, int index) { return index * 7919 - round * 1000003; }
float floatValueOf(int index) { return static_cast<float>(index) * 0.37f - 12.5f; }
std::string stringValueOf(int round, int index) {
    return "value " + std::to_string(round) + "/" + std::to_string(index) + " ✓";
}

void writeEntry(PreferenceStore& store, int round, int index) {
    switch (index % 3) {
    case 0: store.setInt(keyOf(round, index), intValueOf(round, index)); break;
    case 1: store.setFloat(keyOf(round, index), floatValueOf(index)); break;
    default: store.setString(keyOf(round, index), stringValueOf(round, index)); break;
    }
}

// Must choose the type by the same index % 3 as writeEntry, or it would read a key as a type it
// was not stored with.
void expectEntry(const PreferenceStore& store, int round, int index) {
    switch (index % 3) {
    case 0: EXPECT_EQ(intValueOf(round, index), store.getInt(keyOf(round, index), -1)); break;
    case 1: EXPECT_EQ(floatValueOf(index), store.getFloat(keyOf(round, index), -1.f)); break;
    default: EXPECT_EQ(stringValueOf(round, index), store.getString(keyOf(round, index))); break;
    }
}

int keysOfRound(const PreferenceStore& store, int round) {
    std::string prefix = "r" + std::to_string(round) + "k";
    int count = 0;
    // rfind from position 0 tests for a prefix, and the closing "k" keeps round 1 from matching a
    // key of round 10.
    for (const auto& key : store.keys()) count += key.rfind(prefix, 0) == 0;
    return count;
}

[[noreturn]] void runWriter(const fs::path& file, int round, int ackPipe) {
    auto store = PreferenceStore::open(file);
    for (int32_t index = 0; index < kMaxWrites; ++index) {
        writeEntry(*store, round, index);
        // The index is sent only after the write has returned, so an acknowledgement never runs
        // ahead of the store. _exit ends the child without destructors or the exit handlers
        // inherited from the test process.
        if (write(ackPipe, &index, sizeof index) != sizeof index) _exit(2);
    }
    _exit(0);
}

// Reads acknowledgements until `count` arrived; returns the highest index seen.
int readAcks(int pipe, int count) {
    int32_t index = -1;
    for (int i = 0; i < count; ++i)
        if (read(pipe, &index, sizeof index) != sizeof index) return -1;
    return index;
}

// Acknowledgements already in the pipe when the writer died count as well.
int drainAcks(int pipe, int last) {
    int32_t index;
    while (read(pipe, &index, sizeof index) == sizeof index) last = index;
    return last;
}

// Runs the writer until it has acknowledged enough writes, kills it mid-run and returns
// the index of its last acknowledged write.
int writeAndKill(const fs::path& file, int round) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        runWriter(file, round, fds[1]);
    }
    // The child now holds the only write end, so reading ends once it is dead. With this one open,
    // drainAcks would wait forever.
    close(fds[1]);
    // Rounds wait for 200, 237 and 274 acknowledgements, which moves the kill to a different point
    // each time.
    int last = readAcks(fds[0], kAcksBeforeKill + round * 37);
    kill(child, SIGKILL);
    int status = 0;
    // Once the child is reaped no more acknowledgements can arrive, so the drain that follows sees
    // the final one.
    waitpid(child, &status, 0);
    last = drainAcks(fds[0], last);
    close(fds[0]);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer finished before it was killed";
    return last;
}

TEST(PreferenceDurability, EveryAcknowledgedWriteSurvivesAKilledWriter) {
    TempFolder folder;
    fs::path file = folder / "prefs.sqlite";
    std::vector<int> lastAcked;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        lastAcked.push_back(writeAndKill(file, round));
        // Indices start at 0, so 200 acknowledgements end at 199. The -1 of a failed pipe or an
        // early end stops the test here too.
        ASSERT_GE(lastAcked.back(), kAcksBeforeKill - 1);

        EXPECT_EQ("ok", integrityCheck(file));
        CapturedLog log;
        // Closed at the end of each round, so no open SQLite connection is carried into the next
        // fork.
        auto store = PreferenceStore::open(file);
        ASSERT_FALSE(store->isInMemory());
        EXPECT_TRUE(log.errors().empty());
        // The write after the last acknowledged one may or may not have landed.
        int written = keysOfRound(*store, round);
        // A last index of 219 means 220 acknowledged keys; 221 are found if the kill fell between
        // a write and its acknowledgement.
        EXPECT_TRUE(written == lastAcked.back() + 1 || written == lastAcked.back() + 2)
            << written << " keys after " << lastAcked.back() + 1 << " acknowledgements";
        for (int earlier = 0; earlier <= round; ++earlier)
            for (int index = 0; index <= lastAcked[earlier]; ++index)
                expectEntry(*store, earlier, index);
    }
}

} // namespace
