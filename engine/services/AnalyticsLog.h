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
class AnalyticsLog {
public:
    enum class Access { ReadWrite, ReadOnly };

    explicit AnalyticsLog(std::filesystem::path file, Access access = Access::ReadWrite);

    bool isOpen() const { return db_.isOpen(); }
    // Why the file could not be opened; empty while it is open.
    const std::string& problem() const { return problem_; }
    const std::filesystem::path& file() const { return file_; }

    bool append(const AnalyticsEvent& event);
    // Every row in the order written; nullopt if the table cannot be read.
    std::optional<std::vector<AnalyticsRow>> rows();

private:
    void open(Access access);
    std::int64_t nextEventNumber();
    bool insertRow(std::int64_t event, const AnalyticsEvent& source, const std::string* key,
                   const AnalyticsValue* value);
    void reportUnreadable();

    std::filesystem::path file_;
    SqliteDatabase db_;
    std::string problem_;
    bool holdsNoTable_ = false;
};

} // namespace eng
