#pragma once
#include "engine/prefs/PrefChange.h"
#include "engine/prefs/SqliteDatabase.h"
#include "engine/prefs/SqliteStatement.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The player's preferences: 32-bit integers, floats and texts by key, kept in a SQLite file.
// Reads and writes go straight to the file; every write is on disk (in the file's write-ahead
// log) before it returns, and reaches the file itself at the next checkpoint. A key
// has one type, the one it was last set with; reading it as another type gives the default.
// Failures are written to the log and never thrown. Used from the main thread only.
class PreferenceStore {
public:
    using WriteListener = std::function<void(const PrefChange&)>;

    // Whether writes reach the file. When they cannot, the store goes on in memory from what
    // it holds, so the run plays on, and says so once: the game tells the player.
    enum class SaveState { Saving, CannotSave, WriteFailed };

    // Opens the file, creating it and its folder if absent. A damaged file is set aside and
    // replaced by a fresh one. A file that can be read but not written (a read-only folder)
    // is copied into memory and played from; if no file can be used the store lives in
    // memory, empty. Either way saveState() is CannotSave.
    static std::unique_ptr<PreferenceStore> open(const std::filesystem::path& file);
    static std::unique_ptr<PreferenceStore> openInMemory();

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int getInt(std::string_view key, int def = 0) const;
    float getFloat(std::string_view key, float def = 0.f) const;
    std::string getString(std::string_view key, std::string def = "") const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();
    // Every stored key, in byte order.
    std::vector<std::string> keys() const;

    // The oldest write not yet in the file itself waits at most this long for a checkpoint.
    static constexpr std::chrono::seconds kCheckpointDelay{2};
    using Clock = std::chrono::steady_clock;

    // Folds the write-ahead log into the file and empties it, so that a lost or damaged log
    // costs nothing written so far. Cheap when nothing was written since the last one.
    void checkpoint();
    // Checkpoints when a write has waited kCheckpointDelay for it.
    void checkpointIfDue(Clock::time_point now);
    bool hasWritesToCheckpoint() const { return waitingSince_.has_value(); }

    // Listeners hear of every write that reached the store, after it did.
    int addWriteListener(WriteListener listener);
    void removeWriteListener(int id);

    // The file in use; empty when the store lives in memory.
    const std::filesystem::path& file() const { return file_; }
    bool isInMemory() const { return file_.empty(); }
    // The message of the latest failed read or write; empty until one fails.
    const std::string& lastError() const { return lastError_; }
    SaveState saveState() const { return saveState_; }

private:
    // The prepared statements of one connection; running them changes no visible state,
    // hence usable from const reads.
    struct Statements {
        explicit Statements(sqlite3* db);
        bool valid() const;
        SqliteStatement select, exists, listKeys, upsert, remove, removeAll;
    };
    using Bind = std::function<void(Statements&)>;

    PreferenceStore(SqliteDatabase db, std::filesystem::path file);
    static std::unique_ptr<PreferenceStore> openCopyOfReadOnly(const std::filesystem::path& file,
                                                               const std::string& problem);

    template <typename T, typename ReadColumn>
    T readValue(std::string_view key, int kind, T def, ReadColumn read) const;
    void write(SqliteStatement Statements::*which, const Bind& bind, const PrefChange& change);
    bool runOnce(SqliteStatement Statements::*which, const Bind& bind, std::string& failure);
    bool continueInMemory();
    void reportReadFailure(std::string_view key) const;
    void notify(const PrefChange& change);

    SqliteDatabase db_;
    std::filesystem::path file_;
    mutable std::unique_ptr<Statements> statements_;
    SaveState saveState_ = SaveState::Saving;
    mutable std::string lastError_;
    // When the oldest write not yet checkpointed was made; a store that opened an existing
    // file counts the log it may have found.
    std::optional<Clock::time_point> waitingSince_;
    std::string lastCheckpointError_;
    std::map<int, WriteListener> listeners_;
    int nextListenerId_ = 1;
};

} // namespace eng
