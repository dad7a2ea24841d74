#pragma once
#include "engine/prefs/SqliteStatement.h"

#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;

namespace eng {

// One SQLite connection. Owns the handle and closes it.
class SqliteDatabase {
public:
    SqliteDatabase() = default;
    // Opens the file read-write, creating it if absent. Check isOpen(); on failure
    // errorCode() and errorMessage() say why.
    static SqliteDatabase openFile(const std::filesystem::path& file);
    // Opens an existing file for reading only; never creates or changes it.
    static SqliteDatabase openReadOnly(const std::filesystem::path& file);
    static SqliteDatabase openInMemory();
    // Opens an existing file that nothing may change, not even its log: the file alone is
    // read, as it is. For a file in a folder that cannot be written.
    static SqliteDatabase openImmutable(const std::filesystem::path& file);
    // A database in memory holding a copy of everything in this one; closed on failure.
    SqliteDatabase copyToMemory() const;

    ~SqliteDatabase();
    SqliteDatabase(SqliteDatabase&& other) noexcept;
    SqliteDatabase& operator=(SqliteDatabase&& other) noexcept;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    bool isOpen() const { return handle_ != nullptr && openCode_ == 0; }
    sqlite3* handle() const { return handle_; }
    void close();

    // How long a statement waits for another connection's lock before it fails.
    void setBusyTimeout(int milliseconds);
    // Whether closing the last connection folds the write-ahead log into the file and
    // deletes the log (SQLite's default).
    void setCheckpointOnClose(bool checkpoint);
    // Folds the write-ahead log into the file and empties the log; the SQLite result code.
    int checkpoint();
    // Runs a fixed statement that takes no parameters; returns the SQLite result code.
    int execute(std::string_view sql);
    // One statement on this connection; invalid (and errorMessage() says why) on failure.
    SqliteStatement prepare(std::string_view sql) const { return SqliteStatement(handle_, sql); }
    int errorCode() const;
    std::string errorMessage() const;

private:
    static SqliteDatabase openWithName(const char* name, int flags);

    sqlite3* handle_ = nullptr;
    int openCode_ = 0;
};

} // namespace eng
