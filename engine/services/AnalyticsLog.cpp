#include "engine/services/AnalyticsLog.h"

#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr std::string_view schema = R"(
CREATE TABLE IF NOT EXISTS analytics_events (
    id INTEGER PRIMARY KEY,
    event INTEGER NOT NULL,
    time TEXT NOT NULL,
    name TEXT NOT NULL,
    key TEXT,
    value
);
)";

void bindValue(SqliteStatement& statement, int index, const AnalyticsValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>)
                statement.bind(index, static_cast<std::int64_t>(v));
            else if constexpr (std::is_same_v<T, float>)
                statement.bind(index, static_cast<double>(v));
            else
                statement.bind(index, std::string_view(v));
        },
        value);
}

std::optional<AnalyticsValue> readValue(const SqliteStatement& statement, int column) {
    if (statement.isNull(column)) return std::nullopt;
    if (statement.isInteger(column)) return AnalyticsValue(static_cast<int>(statement.integer(column)));
    if (statement.isReal(column)) return AnalyticsValue(static_cast<float>(statement.real(column)));
    return AnalyticsValue(statement.text(column));
}

} // namespace

AnalyticsLog::AnalyticsLog(std::filesystem::path file, SqliteDatabase::Mode mode)
    : db_(std::move(file), schema, mode) {}

std::int64_t AnalyticsLog::nextEventNumber() {
    auto statement = db_.prepare("SELECT COALESCE(MAX(event), 0) + 1 FROM analytics_events");
    return statement.step() ? statement.integer(0) : 1;
}

bool AnalyticsLog::insertRow(std::int64_t event, const AnalyticsEvent& source, const std::string* key,
                             const AnalyticsValue* value) {
    auto statement = db_.prepare("INSERT INTO analytics_events (event, time, name, key, value) VALUES (?, ?, ?, ?, ?)");
    statement.bind(1, event);
    statement.bind(2, std::string_view(source.time));
    statement.bind(3, std::string_view(source.name));
    if (key)
        statement.bind(4, std::string_view(*key));
    else
        statement.bindNull(4);
    if (value)
        bindValue(statement, 5, *value);
    else
        statement.bindNull(5);
    statement.step();
    if (statement.failed()) Log::error("analytics: event \"" + source.name + "\" not stored: " + statement.error());
    return !statement.failed();
}

bool AnalyticsLog::append(const AnalyticsEvent& event) {
    if (!db_.isOpen()) return false;
    // One transaction per event: all of its rows are stored, or none.
    if (!db_.execute("BEGIN IMMEDIATE")) return false;
    const std::int64_t number = nextEventNumber();
    bool stored = true;
    if (event.values.empty()) stored = insertRow(number, event, nullptr, nullptr);
    for (const auto& [key, value] : event.values) stored = stored && insertRow(number, event, &key, &value);
    if (stored) stored = db_.execute("COMMIT");
    if (!stored) db_.execute("ROLLBACK");
    return stored;
}

std::optional<std::vector<AnalyticsRow>> AnalyticsLog::rows() {
    auto statement = db_.prepare("SELECT event, time, name, key, value FROM analytics_events ORDER BY id");
    if (!statement.ok()) {
        Log::error("analytics: \"" + file().string() + "\" cannot be read: " + statement.error());
        return std::nullopt;
    }
    std::vector<AnalyticsRow> rows;
    while (statement.step()) {
        AnalyticsRow row;
        row.event = statement.integer(0);
        row.time = statement.text(1);
        row.name = statement.text(2);
        if (!statement.isNull(3)) row.key = statement.text(3);
        row.value = readValue(statement, 4);
        rows.push_back(std::move(row));
    }
    if (statement.failed()) {
        Log::error("analytics: \"" + file().string() + "\" cannot be read: " + statement.error());
        return std::nullopt;
    }
    return rows;
}

} // namespace eng
