#pragma once
#include <filesystem>
#include <string>

namespace eng {

// Reads a database's write-ahead log (<file>-wal) as SQLite would on opening it and says
// whether all of it can be applied. SQLite silently drops every frame from the first one
// whose checksum fails, so a damaged log would quietly take the file back to an earlier
// state. Frames of an earlier cycle of the log (other salts) and a frame cut short at the
// end (a write that was never acknowledged) are normal and not reported.
class WriteAheadLogCheck {
public:
    // Empty when the log is absent, empty or wholly usable; else what is wrong with it.
    static std::string problemOf(const std::filesystem::path& logFile);
};

} // namespace eng
