#pragma once
#include "engine/services/AnalyticsEvent.h"
#include "engine/services/SqliteDatabase.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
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

// The table analytics_events (event, time, name, key, value) in a SQLite file.
class AnalyticsLog {
public:
    explicit AnalyticsLog(std::filesystem::path file, SqliteDatabase::Mode mode = SqliteDatabase::Mode::ReadWrite);

    bool isOpen() const { return db_.isOpen(); }
    const std::filesystem::path& file() const { return db_.file(); }

    bool append(const AnalyticsEvent& event);
    // Every row in the order written; nullopt if the table cannot be read.
    std::optional<std::vector<AnalyticsRow>> rows();

private:
    std::int64_t nextEventNumber();
    bool insertRow(std::int64_t event, const AnalyticsEvent& source, const std::string* key,
                   const AnalyticsValue* value);

    SqliteDatabase db_;
};

} // namespace eng
