/*
 * Checks what a preference store does when progress cannot reach the disk: values stay usable in
 * memory, the trouble is logged and saveState() names it. The parent prepares a folder, then a
 * forked child gives up its rights or its file space and opens the store there. A failed EXPECT in
 * the child would not reach the parent's test result, so the child boils its findings down to one
 * string, which comes back through a pipe and is compared in the parent. What the parent then
 * reads from the file shows what was really kept.
 */
#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/CapturedLog.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace {

namespace fs = std::filesystem;
using eng::PreferenceStore;
using prefs_test::CapturedLog;
using prefs_test::readFile;
using prefs_test::TempFolder;
using SaveState = PreferenceStore::SaveState;

// Runs `body` in a child process, so that what it does to itself (another user, a file size
// limit) ends with it, and hands back what it wrote.
std::string inChild(const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        std::string result = body();
        if (write(fds[1], result.data(), result.size()) != ssize_t(result.size())) _exit(3);
        // _exit skips the exit handlers and stdio buffers inherited from the parent, so the test
        // runner's pending output is not printed twice.
        _exit(0);
    }
    // The parent must drop its own copy of the write end, or the read loop below would never see
    // the end of the stream.
    close(fds[1]);
    std::string result;
    char buffer[256];
    ssize_t got;
    while ((got = read(fds[0], buffer, sizeof buffer)) > 0) result.append(buffer, size_t(got));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that exits with 3 or 4, or dies from a signal, yields a text that matches no
    // expected result, so the test fails.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child failed: " + result;
    return result;
}

constexpr const char* kUnreachable = "the ordinary user cannot reach the temporary folder";

// The folder and file stay readable by everyone, writable by no one but root; a root test
// reads them as an ordinary user. False when that user cannot reach the folder at all (a
// temporary folder inside root's own home).
bool becomeReaderOf(const fs::path& folder) {
    // Permissions are set first, while the process still owns the folder; after the switch of user
    // it could no longer change them.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
                                | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // The group goes before the user: once root is given up, setgid would be refused.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(4);
    return access(folder.c_str(), R_OK | X_OK) == 0;
}

std::string stateName(SaveState state) {
    switch (state) {
    case SaveState::Saving: return "saving";
    case SaveState::CannotSave: return "cannot save";
    case SaveState::WriteFailed: return "write failed";
    }
    return "?";
}

// The store is local, so it is released before the caller reads or locks the file.
void writeProgress(const fs::path& file, int level) {
    auto store = PreferenceStore::open(file);
    store->setInt("Level", level);
    store->setString("Name", "saved");
}

TEST(PreferenceSaveProblem, AReadOnlyFolderPlaysFromItsSavedProgress) {
    TempFolder folder;
    fs::path file = folder / "prefs.sqlite";
    writeProgress(file, 17);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::string before = readFile(file);

    std::string seen = inChild([&] {
        if (!becomeReaderOf(folder.path())) return std::string(kUnreachable);
        CapturedLog log;
        auto store = PreferenceStore::open(file);
        // The default of -1 tells a lost value from the saved 17.
        std::string result = std::to_string(store->getInt("Level", -1)) + " " + store->getString("Name") + ", "
                             + stateName(store->saveState());
        store->setInt("Level", 18);
        result += ", then " + std::to_string(store->getInt("Level", -1));
        result += log.hasErrorMentioning(file.string(), "cannot be written") ? ", logged" : ", not logged";
        return result;
    });
    if (seen == kUnreachable) GTEST_SKIP() << seen;
    EXPECT_EQ("17 saved, cannot save, then 18, logged", seen);
    // Level 18 lived in the child's memory alone: the file is byte for byte as before, with no
    // write-ahead log beside it.
    EXPECT_EQ(before, readFile(file));
    EXPECT_FALSE(fs::exists(folder / "prefs.sqlite-wal"));
}

TEST(PreferenceSaveProblem, AFullDiskKeepsTheRunGoingInMemory) {
    TempFolder folder;
    fs::path file = folder / "prefs.sqlite";
    std::string seen = inChild([&] {
        auto store = PreferenceStore::open(file);
        store->setInt("Level", 1);
        // Level 1 has to be in the file before growth is forbidden, as it is the value the parent
        // looks for at the end.
        store->checkpoint();
        // No file may grow from here on, as on a disk with no room left.
        signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the one-byte soft limit fails with EFBIG instead of
        // ending the process. Pipes are not bound by the limit, so the result still gets out.
        rlimit limit{1, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("no limit");
        CapturedLog log;
        int heard = 0;
        // Both later writes are heard although neither lasts: listeners follow the value in
        // memory, not the one on disk.
        store->addWriteListener([&](const eng::PrefChange&) { ++heard; });
        store->setInt("Level", 2);
        store->setInt("Level", 3);
        return std::to_string(store->getInt("Level", -1)) + ", " + stateName(store->saveState()) + ", heard "
               + std::to_string(heard) + (log.hasErrorMentioning("Level") ? ", logged" : ", not logged");
    });
    EXPECT_EQ("3, write failed, heard 2, logged", seen);
    auto reopened = PreferenceStore::open(file);
    EXPECT_EQ(1, reopened->getInt("Level", -1));
    EXPECT_EQ(SaveState::Saving, reopened->saveState());
}

TEST(PreferenceSaveProblem, AStoreThatCannotBeUsedSaysItCannotSave) {
    TempFolder folder;
    // A folder with something in it takes the file's name, so no database can be opened there.
    fs::create_directories(folder / "prefs.sqlite" / "in-the-way");
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    std::string seen = inChild([&] {
        if (!becomeReaderOf(folder.path())) return std::string(kUnreachable);
        CapturedLog log;
        return stateName(PreferenceStore::open(folder / "prefs.sqlite")->saveState());
    });
    if (seen == kUnreachable) GTEST_SKIP() << seen;
    EXPECT_EQ("cannot save", seen);
}

} // namespace
