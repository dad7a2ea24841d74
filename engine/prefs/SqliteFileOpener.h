#pragma once
#include "engine/prefs/SqliteDatabase.h"
#include "engine/prefs/SqliteSchema.h"

#include <filesystem>
#include <string>

namespace eng {

// Opens the SQLite file of one kind of data (the preference store, the analytics log...):
// creates the folder and the file when absent, checks an existing file, sets a damaged one
// aside (with an error in the log) and starts afresh. Writes are durable: each commit is on
// disk when it returns. Failures are handed back with the reason, for the caller to decide.
class SqliteFileOpener {
public:
    struct Opened {
        SqliteDatabase db;    // open on success
        std::string problem;  // why not, on failure
        // Read-only opening only: the file holds no tables yet.
        bool empty = false;

        bool isOpen() const { return db.isOpen(); }
    };

    // `kind` names the data in log lines, at the start of a sentence ("Preference store").
    SqliteFileOpener(std::string kind, SqliteSchema schema);

    Opened open(const std::filesystem::path& file) const;
    // Reads a file as it is: never creates, changes or moves it. A damaged file, or one of
    // another kind, is a failure.
    Opened openReadOnly(const std::filesystem::path& file) const;
    // An empty database in memory with the schema's tables; never fails short of memory.
    SqliteDatabase openMemory() const;

    const std::string& kind() const { return kind_; }

private:
    enum class Verdict { Usable, Damaged, Unavailable };
    struct Attempt {
        Verdict verdict = Verdict::Unavailable;
        std::string problem;
        SqliteDatabase db;
    };

    void keepDamagedLog(const std::filesystem::path& file) const;
    Attempt tryFile(const std::filesystem::path& file) const;
    Attempt setAsideAndRetry(const std::filesystem::path& file, const Attempt& first) const;
    Attempt checkOpened(SqliteDatabase db) const;
    bool enableDurableWrites(SqliteDatabase& db) const;
    static Attempt failure(SqliteDatabase& db, const std::string& what);
    static Attempt damaged(std::string problem);

    std::string kind_;
    SqliteSchema schema_;
};

} // namespace eng
