/*
 * Imitates a social SDK: initialisation finishes later through the main thread queue, and each
 * activation after it is counted in memory and written as a row to SQLite. The flags and the
 * hide-game callback live in a shared state that queued lambdas hold only weakly, so they do
 * nothing once the object is gone. The database is opened by the first activation or count that
 * needs it.
 */
#include "engine/services/LocalSocialSdk.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/SqliteFileOpener.h"

#include <sqlite3.h>

namespace eng {
namespace {

// "SOCL" in the file's header marks it as ours.
constexpr int kApplicationId = 1397703500;
constexpr int kSchemaVersion = 1;
constexpr const char* kCreateTable = "CREATE TABLE app_activations (id INTEGER PRIMARY KEY, time TEXT NOT NULL)";

const SqliteFileOpener& opener() {
    static const SqliteFileOpener instance("Social activation log",
                                           SqliteSchema(kApplicationId, kSchemaVersion, {kCreateTable}));
    return instance;
}

} // namespace

LocalSocialSdk::LocalSocialSdk(std::filesystem::path file)
    : file_(std::move(file)) {}

SqliteDatabase* LocalSocialSdk::database() {
    if (!db_) {
        auto opened = opener().open(file_);
        if (!opened.isOpen())
            Log::error("Social activation log " + file_.string() + " cannot be used (" + opened.problem
                       + "); activations are counted for this run only");
        // Stored even if opening failed, so db_ then has a value: later calls neither try the file
        // again nor repeat the error, and get nullptr from the check below.
        db_ = std::move(opened.db);
    }
    return db_->isOpen() ? &*db_ : nullptr;
}

void LocalSocialSdk::initialize(InitComplete onInitComplete, HideGame onHideGame) {
    if (state_->initialising) {
        Log::warning("social sdk: initialise called again while initialising; ignored");
        return;
    }
    if (state_->initialized) {
        Log::warning("social sdk: already initialised");
        if (onInitComplete) MainThreadQueue::instance().post(std::move(onInitComplete));
        return;
    }
    // Set before the post, so a second call made before the queue runs is turned away above, and
    // its callback is dropped.
    state_->initialising = true;
    // Read now, so changing the setting while the lambda waits does not alter this attempt.
    const bool succeeds = !initialisationFails_;
    MainThreadQueue::instance().post([alive = std::weak_ptr<State>(state_), succeeds,
                                      onInitComplete = std::move(onInitComplete),
                                      onHideGame = std::move(onHideGame)]() mutable {
        auto state = alive.lock();
        if (!state) return;
        state->initialising = false;
        state->initialized = succeeds;
        // After a failure both flags are false, so initialize() can be called again.
        if (succeeds)
            state->onHideGame = std::move(onHideGame);
        else
            Log::error("social sdk: initialisation failed");
        // Called after a failure too; the caller tells the two apart with isInitialized().
        if (onInitComplete) onInitComplete();
    });
}

void LocalSocialSdk::activateApp() {
    if (!state_->initialized) {
        Log::warning("social sdk: app activation before initialisation is not counted");
        return;
    }
    // Counted before the database is touched, so this number includes activations that could not
    // be stored.
    ++activationsThisRun_;
    SqliteDatabase* db = database();
    if (!db) return;
    auto statement = db->prepare("INSERT INTO app_activations (time) VALUES (?1)");
    statement.bindText(1, WallClock::formatIso(WallClock::instance().now()));
    if (statement.step() != SQLITE_DONE) Log::error("social sdk: activation not stored: " + db->errorMessage());
}

int LocalSocialSdk::storedActivations() {
    SqliteDatabase* db = database();
    if (!db) return -1;
    auto statement = db->prepare("SELECT count(*) FROM app_activations");
    return statement.step() == SQLITE_ROW ? statement.columnInt(0) : -1;
}

void LocalSocialSdk::setGameShown(bool shown) {
    MainThreadQueue::instance().post([alive = std::weak_ptr<State>(state_), shown] {
        auto state = alive.lock();
        // The callback is looked up when the queue runs this, not when it was posted, and stays
        // empty until an initialisation succeeds.
        if (state && state->onHideGame) state->onHideGame(shown);
    });
}

} // namespace eng
