/*
 * Tells a database apart by its stored definitions, application id and user version, and writes
 * the same three when it sets up a new one. Definitions are compared as exact text in sorted
 * order, so the order in which tables were created does not matter. Creation runs in one
 * transaction that covers the tables and both numbers.
 */
#include "engine/prefs/SqliteSchema.h"

#include "engine/prefs/SqliteDatabase.h"
#include "engine/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include <algorithm>
#include <optional>

namespace eng {
namespace {

std::optional<int> queryInt(SqliteDatabase& db, const char* sql) {
    SqliteStatement statement = db.prepare(sql);
    if (statement.step() != SQLITE_ROW) return std::nullopt;
    return statement.columnInt(0);
}

// The CREATE statements of every table, index and view in the file, sorted.
std::optional<std::vector<std::string>> storedDefinitions(SqliteDatabase& db) {
    SqliteStatement statement = db.prepare("SELECT sql FROM sqlite_schema");
    std::vector<std::string> definitions;
    int code;
    while ((code = statement.step()) == SQLITE_ROW) definitions.push_back(statement.columnText(0));
    // An error ends the loop too; a list cut short must not be compared, so only SQLITE_DONE
    // counts as complete.
    if (code != SQLITE_DONE) return std::nullopt;
    std::sort(definitions.begin(), definitions.end());
    return definitions;
}

} // namespace

SqliteSchema::SqliteSchema(int applicationId, int version, std::vector<std::string> tables)
    : applicationId_(applicationId), version_(version), tables_(std::move(tables)) {
    std::sort(tables_.begin(), tables_.end());
}

SqliteSchema::State SqliteSchema::inspect(SqliteDatabase& db) const {
    auto definitions = storedDefinitions(db);
    auto applicationId = queryInt(db, "PRAGMA application_id");
    auto version = queryInt(db, "PRAGMA user_version");
    if (!definitions || !applicationId || !version) return State::Unreadable;
    // All three must be blank: no definitions but a user version of 3 goes on to the full
    // comparison instead of being taken for a new file.
    if (definitions->empty() && *applicationId == 0 && *version == 0) return State::Empty;
    bool ours = *applicationId == applicationId_ && *version == version_ && *definitions == tables_;
    return ours ? State::Current : State::Foreign;
}

bool SqliteSchema::create(SqliteDatabase& db) const {
    // IMMEDIATE takes the write lock now, so a lock held by another connection shows before any
    // table is made.
    if (db.execute("BEGIN IMMEDIATE") != SQLITE_OK) return false;
    bool created = createTablesAndStamp(db) && db.execute("COMMIT") == SQLITE_OK;
    // A COMMIT that fails can leave the transaction open, so that case is rolled back as well.
    if (!created) db.execute("ROLLBACK");
    return created;
}

bool SqliteSchema::createTablesAndStamp(SqliteDatabase& db) const {
    for (const auto& table : tables_)
        if (db.execute(table) != SQLITE_OK) return false;
    // Pragmas take no bound parameters; both numbers are our own constants.
    return db.execute("PRAGMA application_id = " + std::to_string(applicationId_)) == SQLITE_OK
           && db.execute("PRAGMA user_version = " + std::to_string(version_)) == SQLITE_OK;
}

} // namespace eng
