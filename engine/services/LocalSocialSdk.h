#pragma once
#include "engine/prefs/SqliteDatabase.h"
#include "engine/services/SocialSdk.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace eng {

// The offline social SDK: activations are kept in a SQLite file (table app_activations)
// and can be counted across runs.
class LocalSocialSdk : public SocialSdk {
public:
    explicit LocalSocialSdk(std::filesystem::path file);

    bool isInitialized() const override { return state_->initialized; }
    void initialize(InitComplete onInitComplete, HideGame onHideGame) override;
    void activateApp() override;

    // The frame loop tells the SDK when the window loses or regains the screen; the
    // game's hide-game callback hears it on the main thread.
    void setGameShown(bool shown);
    // Makes the next initialisation fail, for tests of the game's failure path.
    void setInitialisationFails(bool fails) { initialisationFails_ = fails; }

    int activationsThisRun() const { return activationsThisRun_; }
    // All activations ever stored; -1 when the file cannot be read.
    int storedActivations();

private:
    SqliteDatabase* database();

    struct State {
        bool initialized = false;
        bool initialising = false;
        HideGame onHideGame;
    };

    std::filesystem::path file_;
    std::optional<SqliteDatabase> db_; // opened on first use
    // Shared with queued callbacks, which may outlive this object.
    std::shared_ptr<State> state_ = std::make_shared<State>();
    bool initialisationFails_ = false;
    int activationsThisRun_ = 0;
};

} // namespace eng
