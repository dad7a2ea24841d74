#pragma once
#include <string>
#include <vector>

namespace eng {

class SqliteDatabase;

// The tables of one kind of SQLite file, and the application id and version written in its
// header, by which a file of ours is told apart from any other database.
class SqliteSchema {
public:
    enum class State { Empty, Current, Foreign, Unreadable };

    // `tables` are CREATE TABLE statements as SQLite keeps them in sqlite_schema: no
    // leading spaces and no IF NOT EXISTS, or a file of ours would not be recognised.
    SqliteSchema(int applicationId, int version, std::vector<std::string> tables);

    // Unreadable means a statement failed; the database's error code says why.
    State inspect(SqliteDatabase& db) const;
    // Creates the tables in an empty database, all or none; false on failure.
    bool create(SqliteDatabase& db) const;

private:
    bool createTablesAndStamp(SqliteDatabase& db) const;

    int applicationId_;
    int version_;
    std::vector<std::string> tables_;
};

} // namespace eng
