/*
 * Keeps events as rows of one SQLite table, one row for each value, and reads them back. For
 * writing, the constructor opens the file and readCounters() then takes the next row id, the next
 * event number and the first id from the table. After that the counters live in memory and have to
 * stay in step with the file: appendAll() moves them on within a transaction and puts them back if
 * it fails, and pruning moves the first id.
 */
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
// An INTEGER PRIMARY KEY is SQLite's own row id, so order and ranges by id need no further index.
// The value column has no type, so SQLite keeps a value in the form it was bound in, which
// readValue() depends on.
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
    // Each float was widened to double when bound, so narrowing gives the same number back.
    case SqliteStatement::ColumnType::Real:
        return AnalyticsValue(static_cast<float>(statement.columnDouble(column)));
    default: return AnalyticsValue(statement.columnText(column));
    }
}

} // namespace

AnalyticsLog::AnalyticsLog(std::filesystem::path file, Access access) : AnalyticsLog(std::move(file), access, {}) {}

AnalyticsLog::AnalyticsLog(std::filesystem::path file, Access access, Limits limits)
    : file_(std::move(file)), limits_(limits) {
    open(access);
    // A read-only log gets no insert statement, which is why appendAll() tests insert_.
    if (access == Access::ReadWrite && db_.isOpen()) readCounters();
}

// Each a look-up by the table's primary key: the same cost for ten rows or ten million.
void AnalyticsLog::readCounters() {
    // Both numbers only grow, so the last row holds the highest of each: id 40 of event 12 makes
    // the next ones 41 and 13. An empty table leaves the starting values.
    auto last = db_.prepare("SELECT id, event FROM analytics_events ORDER BY id DESC LIMIT 1");
    if (last.step() == SQLITE_ROW) {
        nextId_ = last.columnInt64(0) + 1;
        nextEvent_ = last.columnInt64(1) + 1;
    }
    auto first = db_.prepare("SELECT id FROM analytics_events ORDER BY id LIMIT 1");
    // For an empty table this makes nextId_ - firstId_, the row count used in pruning, come out as
    // 0.
    firstId_ = first.step() == SQLITE_ROW ? first.columnInt64(0) : nextId_;
    insert_.emplace(db_.prepare(
        "INSERT INTO analytics_events (id, event, time, name, key, value) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"));
}

void AnalyticsLog::open(Access access) {
    auto opened = access == Access::ReadOnly ? opener().openReadOnly(file_) : opener().open(file_);
    db_ = std::move(opened.db);
    problem_ = std::move(opened.problem);
    holdsNoTable_ = opened.empty;
    // A read-only failure is not logged here; its reason stays in problem_ for reportUnreadable().
    if (access == Access::ReadWrite && !db_.isOpen())
        Log::error("Analytics log " + file_.string() + " cannot be used (" + problem_
                   + "); events of this run are not stored");
}

bool AnalyticsLog::insertRow(std::int64_t event, const AnalyticsEvent& source, const std::string* key,
                             const AnalyticsValue* value) {
    SqliteStatement& statement = *insert_;
    // SQLite counts statement parameters from 1 but result columns from 0.
    statement.bindInt64(1, nextId_);
    statement.bindInt64(2, event);
    statement.bindText(3, source.time);
    statement.bindText(4, source.name);
    if (key)
        statement.bindText(5, *key);
    else
        statement.bindNull(5);
    if (value)
        bindValue(statement, 6, *value);
    else
        statement.bindNull(6);
    int code = statement.step();
    // Reset after a failure as well, because SQLite refuses new bindings on a statement that has
    // been stepped and not reset.
    statement.reset();
    if (code == SQLITE_DONE) {
        ++nextId_;
        return true;
    }
    Log::error("analytics: event \"" + source.name + "\" not stored: " + db_.errorMessage());
    return false;
}

bool AnalyticsLog::insertEvent(const AnalyticsEvent& event) {
    // An event without values still takes one row, with null key and value, so its name and time
    // are kept.
    if (event.values.empty()) return insertRow(nextEvent_, event, nullptr, nullptr);
    // Three values make three rows under one event number. If one fails, the rows before it are
    // undone by the rollback in appendAll().
    for (const auto& [key, value] : event.values)
        if (!insertRow(nextEvent_, event, &key, &value)) return false;
    return true;
}

bool AnalyticsLog::append(const AnalyticsEvent& event) { return appendAll({event}) == 1; }

int AnalyticsLog::appendAll(const std::vector<AnalyticsEvent>& events) {
    if (!db_.isOpen() || !insert_ || events.empty()) return 0;
    const std::string& first = events.front().name;
    // IMMEDIATE takes the write lock now, so a database locked by another connection shows up
    // before any row is inserted.
    if (db_.execute("BEGIN IMMEDIATE") != SQLITE_OK) {
        Log::error("analytics: event \"" + first + "\" and the rest of its batch not stored: " + db_.errorMessage());
        return 0;
    }
    // A rollback restores the table but not these members, so their old values are kept here.
    const std::int64_t eventBefore = nextEvent_, idBefore = nextId_;
    bool stored = true;
    for (const auto& event : events) {
        stored = insertEvent(event);
        if (!stored) break;
        // Moved on only after all rows of the event are in, since they share the number.
        ++nextEvent_;
    }
    if (stored && db_.execute("COMMIT") != SQLITE_OK) {
        Log::error("analytics: event \"" + first + "\" and the rest of its batch not stored: " + db_.errorMessage());
        stored = false;
    }
    if (!stored) {
        // Needed after a failed COMMIT too, which can leave the transaction open and make the next
        // BEGIN fail.
        db_.execute("ROLLBACK");
        nextEvent_ = eventBefore;
        nextId_ = idBefore;
        return 0;
    }
    // Runs after the commit, so a prune that fails does not cost the new events.
    pruneIfOverLimit();
    return int(events.size());
}

// The oldest events go, whole, until maxRows are left: a range of the primary key.
void AnalyticsLog::pruneIfOverLimit() {
    // Ids run without gaps, as rows are added at the end and removed from the start, so a
    // subtraction replaces a COUNT: 1501 - 501 is 1000 rows.
    const std::int64_t rows = nextId_ - firstId_;
    // The slack spares most batches a delete. With maxRows 1000 and pruneSlack 100, pruning starts
    // at 1101 rows and goes back to 1000 or fewer.
    if (rows <= limits_.maxRows + limits_.pruneSlack) return;
    std::int64_t cut = nextId_ - limits_.maxRows;
    // No event is cut in two: the one the cut falls in goes whole, up to the next event's
    // first row (a walk along the key over that one event's rows).
    auto nextEvent = db_.prepare(
        "SELECT id FROM analytics_events WHERE id >= ?1 AND event != "
        "(SELECT event FROM analytics_events WHERE id = ?1 - 1) ORDER BY id LIMIT 1");
    // With a cut at 501, if rows 500 and 501 belong to one event and 502 starts the next, the cut
    // moves to 502. If row 501 itself starts an event, it stays at 501.
    nextEvent.bindInt64(1, cut);
    // No row means that the event at the cut reaches the end of the table; nothing is deleted, so
    // the newest event survives.
    if (nextEvent.step() != SQLITE_ROW) return;
    cut = nextEvent.columnInt64(0);
    auto prune = db_.prepare("DELETE FROM analytics_events WHERE id < ?1");
    prune.bindInt64(1, cut);
    if (prune.step() != SQLITE_DONE) {
        Log::error("analytics: the oldest events cannot be removed: " + db_.errorMessage());
        return;
    }
    // Moved only once the delete has succeeded, or the row count would no longer match the table.
    firstId_ = cut;
}

std::optional<std::vector<AnalyticsRow>> AnalyticsLog::rows() {
    // A file without the table is a valid, empty log, unlike the nullopt of a failed read.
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
    // Rows read before an error are discarded, so a damaged file is not mistaken for a short log.
    if (code != SQLITE_DONE) {
        reportUnreadable();
        return std::nullopt;
    }
    return rows;
}

void AnalyticsLog::reportUnreadable() {
    // Without an open database the reason is the one open() saved.
    std::string why = db_.isOpen() ? db_.errorMessage() : problem_;
    Log::error("analytics: \"" + file_.string() + "\" cannot be read: " + why);
}

} // namespace eng
