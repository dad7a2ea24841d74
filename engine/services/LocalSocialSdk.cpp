#include "engine/services/LocalSocialSdk.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/WallClock.h"

namespace eng {
namespace {

constexpr std::string_view schema =
    "CREATE TABLE IF NOT EXISTS app_activations (id INTEGER PRIMARY KEY, time TEXT NOT NULL);";

} // namespace

LocalSocialSdk::LocalSocialSdk(std::filesystem::path file)
    : file_(std::move(file)) {}

SqliteDatabase* LocalSocialSdk::database() {
    if (!db_) db_ = std::make_unique<SqliteDatabase>(file_, schema);
    return db_->isOpen() ? db_.get() : nullptr;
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
    state_->initialising = true;
    const bool succeeds = !initialisationFails_;
    MainThreadQueue::instance().post([alive = std::weak_ptr<State>(state_), succeeds,
                                      onInitComplete = std::move(onInitComplete),
                                      onHideGame = std::move(onHideGame)]() mutable {
        auto state = alive.lock();
        if (!state) return;
        state->initialising = false;
        state->initialized = succeeds;
        if (succeeds)
            state->onHideGame = std::move(onHideGame);
        else
            Log::error("social sdk: initialisation failed");
        if (onInitComplete) onInitComplete();
    });
}

void LocalSocialSdk::activateApp() {
    if (!state_->initialized) {
        Log::warning("social sdk: app activation before initialisation is not counted");
        return;
    }
    ++activationsThisRun_;
    SqliteDatabase* db = database();
    if (!db) return;
    auto statement = db->prepare("INSERT INTO app_activations (time) VALUES (?)");
    statement.bind(1, std::string_view(WallClock::formatIso(WallClock::instance().now())));
    statement.step();
    if (statement.failed()) Log::error("social sdk: activation not stored: " + statement.error());
}

int LocalSocialSdk::storedActivations() {
    SqliteDatabase* db = database();
    if (!db) return -1;
    auto statement = db->prepare("SELECT count(*) FROM app_activations");
    return statement.step() ? static_cast<int>(statement.integer(0)) : -1;
}

void LocalSocialSdk::setGameShown(bool shown) {
    MainThreadQueue::instance().post([alive = std::weak_ptr<State>(state_), shown] {
        auto state = alive.lock();
        if (state && state->onHideGame) state->onHideGame(shown);
    });
}

} // namespace eng
