#include "engine/services/AnalyticsLog.h"

#include "engine/core/Log.h"
#include "engine/prefs/SqliteFileOpener.h"

#include <sqlite3.h>

#include <type_traits>

namespace eng {
namespace {

// "ANLY" in the file's header marks it as ours.
constexpr int kApplicationId = 1095650393;
constexpr int kSchemaVersion = 1;
constexpr const char* kCreateTable = "CREATE TABLE analytics_events (id INTEGER PRIMARY KEY, "
                                     "event INTEGER NOT NULL, time TEXT NOT NULL, "
                                     "name TEXT NOT NULL, key TEXT, value)";

const SqliteFileOpener& opener() {
    static const SqliteFileOpener instance("Analytics log",
                                           SqliteSchema(kApplicationId, kSchemaVersion, {kCreateTable}));
    return instance;
}

void bindValue(SqliteStatement& statement, int index, const AnalyticsValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>)
                statement.bindInt64(index, v);
            else if constexpr (std::is_same_v<T, float>)
                statement.bindDouble(index, static_cast<double>(v));
            else
                statement.bindText(index, v);
        },
        value);
}

std::optional<AnalyticsValue> readValue(const SqliteStatement& statement, int column) {
    switch (statement.columnType(column)) {
    case SqliteStatement::ColumnType::Null: return std::nullopt;
    case SqliteStatement::ColumnType::Integer: return AnalyticsValue(statement.columnInt(column));
    case SqliteStatement::ColumnType::Real:
        return AnalyticsValue(static_cast<float>(statement.columnDouble(column)));
    default: return AnalyticsValue(statement.columnText(column));
    }
}

} // namespace

AnalyticsLog::AnalyticsLog(std::filesystem::path file, Access access)
    : file_(std::move(file)) {
    open(access);
}

void AnalyticsLog::open(Access access) {
    auto opened = access == Access::ReadOnly ? opener().openReadOnly(file_) : opener().open(file_);
    db_ = std::move(opened.db);
    problem_ = std::move(opened.problem);
    holdsNoTable_ = opened.empty;
    if (access == Access::ReadWrite && !db_.isOpen())
        Log::error("Analytics log " + file_.string() + " cannot be used (" + problem_
                   + "); events of this run are not stored");
}

std::int64_t AnalyticsLog::nextEventNumber() {
    auto statement = db_.prepare("SELECT COALESCE(MAX(event), 0) + 1 FROM analytics_events");
    return statement.step() == SQLITE_ROW ? statement.columnInt64(0) : 1;
}

bool AnalyticsLog::insertRow(std::int64_t event, const AnalyticsEvent& source, const std::string* key,
                             const AnalyticsValue* value) {
    auto statement =
        db_.prepare("INSERT INTO analytics_events (event, time, name, key, value) VALUES (?1, ?2, ?3, ?4, ?5)");
    statement.bindInt64(1, event);
    statement.bindText(2, source.time);
    statement.bindText(3, source.name);
    if (key)
        statement.bindText(4, *key);
    else
        statement.bindNull(4);
    if (value)
        bindValue(statement, 5, *value);
    else
        statement.bindNull(5);
    if (statement.step() == SQLITE_DONE) return true;
    Log::error("analytics: event \"" + source.name + "\" not stored: " + db_.errorMessage());
    return false;
}

bool AnalyticsLog::append(const AnalyticsEvent& event) {
    if (!db_.isOpen()) return false;
    // One transaction per event: all of its rows are stored, or none.
    if (db_.execute("BEGIN IMMEDIATE") != SQLITE_OK) {
        Log::error("analytics: event \"" + event.name + "\" not stored: " + db_.errorMessage());
        return false;
    }
    const std::int64_t number = nextEventNumber();
    bool stored = true;
    if (event.values.empty()) stored = insertRow(number, event, nullptr, nullptr);
    for (const auto& [key, value] : event.values) stored = stored && insertRow(number, event, &key, &value);
    if (stored && db_.execute("COMMIT") != SQLITE_OK) {
        Log::error("analytics: event \"" + event.name + "\" not stored: " + db_.errorMessage());
        stored = false;
    }
    if (!stored) db_.execute("ROLLBACK");
    return stored;
}

std::optional<std::vector<AnalyticsRow>> AnalyticsLog::rows() {
    if (holdsNoTable_) return std::vector<AnalyticsRow>{};
    auto statement = db_.prepare("SELECT event, time, name, key, value FROM analytics_events ORDER BY id");
    std::vector<AnalyticsRow> rows;
    int code;
    while ((code = statement.step()) == SQLITE_ROW) {
        AnalyticsRow row;
        row.event = statement.columnInt64(0);
        row.time = statement.columnText(1);
        row.name = statement.columnText(2);
        if (!statement.columnIsNull(3)) row.key = statement.columnText(3);
        row.value = readValue(statement, 4);
        rows.push_back(std::move(row));
    }
    if (code != SQLITE_DONE) {
        reportUnreadable();
        return std::nullopt;
    }
    return rows;
}

void AnalyticsLog::reportUnreadable() {
    std::string why = db_.isOpen() ? db_.errorMessage() : problem_;
    Log::error("analytics: \"" + file_.string() + "\" cannot be read: " + why);
}

} // namespace eng
