#include "engine/prefs/PreferenceSchema.h"

#include "engine/prefs/SqliteDatabase.h"
#include "engine/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include <optional>
#include <string>

namespace eng {
namespace {

// Marks the file as ours in its header ("PREF"), so a database of another program is told
// apart. The two pragmas below must carry the same numbers.
constexpr int kApplicationId = 1347568966;
constexpr int kSchemaVersion = 1;
constexpr const char* kSetApplicationId = "PRAGMA application_id = 1347568966";
constexpr const char* kSetSchemaVersion = "PRAGMA user_version = 1";

// The value column has no declared type, so each value keeps the type it was bound with.
constexpr const char* kCreateTable =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, "
    "kind INTEGER NOT NULL CHECK (kind IN (1, 2, 3)), value) WITHOUT ROWID";

std::optional<int> queryInt(SqliteDatabase& db, const char* sql) {
    SqliteStatement statement(db.handle(), sql);
    if (statement.step() != SQLITE_ROW) return std::nullopt;
    return statement.columnInt(0);
}

std::optional<std::string> queryText(SqliteDatabase& db, const char* sql) {
    SqliteStatement statement(db.handle(), sql);
    int code = statement.step();
    if (code == SQLITE_DONE) return std::string();
    if (code != SQLITE_ROW) return std::nullopt;
    return statement.columnText(0);
}

} // namespace

PreferenceSchema::State PreferenceSchema::inspect(SqliteDatabase& db) {
    auto objects = queryInt(db, "SELECT count(*) FROM sqlite_schema");
    auto applicationId = queryInt(db, "PRAGMA application_id");
    auto version = queryInt(db, "PRAGMA user_version");
    auto table = queryText(db, "SELECT sql FROM sqlite_schema WHERE name = 'preferences'");
    if (!objects || !applicationId || !version || !table) return State::Unreadable;
    if (*objects == 0 && *applicationId == 0 && *version == 0) return State::Empty;
    bool ours = *objects == 1 && *applicationId == kApplicationId && *version == kSchemaVersion
                && *table == kCreateTable;
    return ours ? State::Current : State::Foreign;
}

bool PreferenceSchema::create(SqliteDatabase& db) {
    if (db.execute("BEGIN IMMEDIATE") != SQLITE_OK) return false;
    bool created = db.execute(kCreateTable) == SQLITE_OK
                   && db.execute(kSetApplicationId) == SQLITE_OK
                   && db.execute(kSetSchemaVersion) == SQLITE_OK
                   && db.execute("COMMIT") == SQLITE_OK;
    if (!created) db.execute("ROLLBACK");
    return created;
}

} // namespace eng
