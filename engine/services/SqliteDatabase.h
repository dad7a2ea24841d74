#pragma once
#include "engine/services/SqliteStatement.h"

#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;

namespace eng {

// A SQLite file of a service. Opening for writing creates the folder and the schema;
// a file that is damaged or no database at all is moved aside (with an error in the
// log) and a fresh one is started, so nothing is overwritten.
class SqliteDatabase {
public:
    enum class Mode { ReadWrite, ReadOnly };

    SqliteDatabase(std::filesystem::path file, std::string_view schema, Mode mode = Mode::ReadWrite);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    bool isOpen() const { return db_ != nullptr; }
    const std::string& error() const { return error_; }
    const std::filesystem::path& file() const { return file_; }

    SqliteStatement prepare(std::string_view sql) { return SqliteStatement(db_, sql); }
    bool execute(std::string_view sql);

private:
    bool open(Mode mode);
    bool applySchema(std::string_view schema);
    void close();
    bool setAside();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::string error_;
};

} // namespace eng
