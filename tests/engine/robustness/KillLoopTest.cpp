// The game killed with SIGKILL at random moments of scripted play, again and again on
// the same profile: after every kill the preference store must open, pass SQLite's
// integrity check and hold the last progress the game acknowledged; and with its
// write-ahead log lost, still the progress acknowledged before the last scene load.
#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/CapturedLog.h"
#include "tests/engine/prefs/IntegrityCheck.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;
using prefs_test::TempFolder;

// Sixty in the suite; GAME_KILLS asks for more in a run of its own.
int killCount() {
    const char* asked = std::getenv("GAME_KILLS");
    int count = asked ? std::atoi(asked) : 0;
    return count > 0 ? count : 60;
}
constexpr const char* kKey = "KillLoopProgress";
// A kill comes once the trace holds a random number of progress lines (0: during start-up),
// a random few hundred microseconds later, so it lands in the middle of anything.
constexpr int kMostLinesBeforeKill = 120;
constexpr int kMostExtraMicroseconds = 800;

// Scene loads and progress writes, mixed as play mixes them; values grow from run to run.
std::string playScript(int run) {
    std::string script = "lang en\n";
    for (int step = 1; step <= 400; ++step) {
        script += "pref-set " + std::string(kKey) + " int " + std::to_string(run * 1000 + step) + "\n";
        script += step % 4 == 0 ? "scene " + std::to_string(step / 4 % 100 + 1) + "\n" : "frames 1\n";
    }
    return script;
}

pid_t startGame(const fs::path& profile, const fs::path& script, const fs::path& trace) {
    pid_t child = fork();
    if (child != 0) return child;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    execl(GAME_BINARY, GAME_BINARY, "--headless", "--profile", profile.c_str(), "--script", script.c_str(),
          "--trace", trace.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

int progressLinesIn(const fs::path& trace) {
    std::ifstream in(trace);
    int count = 0;
    for (std::string line; std::getline(in, line);) count += line.find(kKey) != std::string::npos;
    return count;
}

// Waits (polling, never longer than the game takes) until the trace shows `lines` progress
// writes or the game has ended by itself.
void waitForProgress(pid_t game, const fs::path& trace, int lines) {
    while (progressLinesIn(trace) < lines) {
        if (waitpid(game, nullptr, WNOHANG) == game) return;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

// What the trace says was acknowledged: the last progress written, and the last written
// before a scene load (which checkpoints the store).
struct Acknowledged {
    int last = 0;
    int beforeSceneLoad = 0;
};

void readTrace(const fs::path& trace, Acknowledged& seen) {
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        auto entry = nlohmann::json::parse(line, nullptr, false);
        if (entry.is_discarded()) continue;  // the line the kill cut short
        if (entry["kind"] == "pref" && entry["key"] == kKey) seen.last = std::stoi(entry["value"].get<std::string>());
        if (entry["kind"] == "scene") seen.beforeSceneLoad = seen.last;
    }
}

// Copies the store as the kill left it, with or without its log, and reads the progress.
int progressInCopy(const fs::path& store, const fs::path& copyFolder, bool withLog) {
    fs::remove_all(copyFolder);
    fs::create_directories(copyFolder);
    fs::path copy = copyFolder / store.filename();
    fs::copy_file(store, copy);
    fs::path log = fs::path(store.string() + "-wal");
    if (withLog && fs::exists(log)) fs::copy_file(log, fs::path(copy.string() + "-wal"));
    EXPECT_EQ("ok", prefs_test::integrityCheck(copy)) << (withLog ? "with" : "without") << " its log";
    prefs_test::CapturedLog lines;
    auto opened = eng::PreferenceStore::open(copy);
    EXPECT_FALSE(opened->isInMemory());
    // Nothing a kill leaves is damage: no file or log is set aside.
    EXPECT_TRUE(lines.errors().empty()) << lines.errors().front();
    return opened->getInt(kKey, 0);
}

TEST(KillLoop, EveryKilledRunLeavesAStoreThatOpensWithItsAcknowledgedProgress) {
    TempFolder folder;
    fs::path profile = folder / "profile";
    fs::path store = profile / "prefs.sqlite";
    std::mt19937 random(14);
    std::uniform_int_distribution<int> linesBeforeKill(0, kMostLinesBeforeKill);
    std::uniform_int_distribution<int> extraMicroseconds(0, kMostExtraMicroseconds);
    Acknowledged seen;
    int killedMidPlay = 0;
    const int kills = killCount();
    for (int run = 1; run <= kills; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        fs::path script = folder / "play.txt";
        std::ofstream(script) << playScript(run);
        fs::path trace = folder / "trace.jsonl";
        fs::remove(trace);
        pid_t game = startGame(profile, script, trace);
        waitForProgress(game, trace, linesBeforeKill(random));
        std::this_thread::sleep_for(std::chrono::microseconds(extraMicroseconds(random)));
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        killedMidPlay += WIFSIGNALED(status);
        readTrace(trace, seen);
        if (!fs::exists(store)) continue;  // killed before the store was made

        int withLog = progressInCopy(store, folder / "with-log", true);
        // The write after the last acknowledged one may have landed before its trace line.
        EXPECT_TRUE(withLog == seen.last || withLog == seen.last + 1)
            << withLog << " stored, " << seen.last << " acknowledged";
        int withoutLog = progressInCopy(store, folder / "without-log", false);
        EXPECT_GE(withoutLog, seen.beforeSceneLoad) << "the log lost, after a scene load";
        ASSERT_FALSE(HasFailure());
    }
    // Most kills must have hit a running game, or the loop proves little.
    EXPECT_GE(killedMidPlay, kills * 9 / 10);
    EXPECT_GT(seen.last, 0) << "no run got as far as writing progress";
    std::cout << "[ kill loop ] " << killedMidPlay << " of " << kills << " runs killed mid-play; last progress "
              << seen.last << "\n";
}

} // namespace
