#pragma once
#include "engine/prefs/SqliteDatabase.h"

#include <filesystem>
#include <string>

namespace eng {

// Opens the preference file for the store: creates the folder and the file when absent,
// checks an existing file, sets a damaged one aside and starts afresh, and falls back to a
// database in memory when no file can be used. Every problem goes to the log as an error.
class PreferenceFileOpener {
public:
    struct Opened {
        SqliteDatabase db;
        bool onFile = false;
    };

    static Opened open(const std::filesystem::path& file);
    // An empty database in memory with the preference table; never fails short of memory.
    static SqliteDatabase openMemory();

private:
    enum class Verdict { Usable, Damaged, Unavailable };
    struct Attempt {
        Verdict verdict = Verdict::Unavailable;
        std::string problem;
        SqliteDatabase db;
    };

    static Attempt tryFile(const std::filesystem::path& file);
    static Attempt setAsideAndRetry(const std::filesystem::path& file, const Attempt& first);
    static Attempt checkOpened(SqliteDatabase db);
    static Attempt failure(SqliteDatabase& db, const std::string& what);
    static Attempt damaged(std::string problem);
    static bool enableDurableWrites(SqliteDatabase& db);
    static Opened inMemoryBecause(const std::filesystem::path& file, const std::string& problem);
};

} // namespace eng
