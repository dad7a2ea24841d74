#pragma once
#include "engine/prefs/SqliteDatabase.h"
#include "engine/services/AnalyticsEvent.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// One stored value of an event. An event without values is kept as one row whose key
// and value are empty.
struct AnalyticsRow {
    std::int64_t event = 0; // rows of one event share this number
    std::string time;
    std::string name;
    std::optional<std::string> key;
    std::optional<AnalyticsValue> value;
};

// The table analytics_events (event, time, name, key, value) in a SQLite file. Opened for
// writing, a damaged file is set aside and a fresh one started; opened for reading, the
// file is never created, changed or moved.
// Appending costs the same however long the history: the next event number is kept, not
// looked up, and the oldest events go once the table holds more than `maxRows` (plus a
// slack, so pruning runs seldom).
class AnalyticsLog {
public:
    enum class Access { ReadWrite, ReadOnly };
    struct Limits {
        std::int64_t maxRows = 200000;
        std::int64_t pruneSlack = 10000;
    };

    explicit AnalyticsLog(std::filesystem::path file, Access access = Access::ReadWrite);
    AnalyticsLog(std::filesystem::path file, Access access, Limits limits);

    bool isOpen() const { return db_.isOpen(); }
    // Why the file could not be opened; empty while it is open.
    const std::string& problem() const { return problem_; }
    const std::filesystem::path& file() const { return file_; }

    bool append(const AnalyticsEvent& event);
    // The events in one transaction: all stored, or none. Returns how many were stored.
    int appendAll(const std::vector<AnalyticsEvent>& events);
    // Every row in the order written; nullopt if the table cannot be read.
    std::optional<std::vector<AnalyticsRow>> rows();

private:
    void open(Access access);
    void readCounters();
    bool insertEvent(const AnalyticsEvent& event);
    bool insertRow(std::int64_t event, const AnalyticsEvent& source, const std::string* key,
                   const AnalyticsValue* value);
    void pruneIfOverLimit();
    void reportUnreadable();

    std::filesystem::path file_;
    Limits limits_;
    SqliteDatabase db_;
    std::optional<SqliteStatement> insert_;
    std::string problem_;
    bool holdsNoTable_ = false;
    std::int64_t nextEvent_ = 1;
    // Rows are only ever added at the end and taken from the start, so ids stay contiguous.
    std::int64_t firstId_ = 1;
    std::int64_t nextId_ = 1;
};

} // namespace eng
