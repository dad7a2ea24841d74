#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// One prepared statement with bound parameters. Owns the statement and finalizes it.
// Positions of bound parameters and columns start at 1 and 0, as in SQLite itself.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    enum class ColumnType { Integer, Real, Text, Blob, Null };

    bool valid() const { return statement_ != nullptr; }

    void bindText(int position, std::string_view text);
    void bindInt(int position, int value);
    void bindInt64(int position, std::int64_t value);
    void bindDouble(int position, double value);
    void bindNull(int position);

    // Returns the SQLite result code: SQLITE_ROW, SQLITE_DONE or an error; for a statement
    // that failed to prepare, the error of the preparation.
    int step();
    // Ends the current run and clears the bindings, so no read stays open.
    void reset();

    bool columnIsNull(int column) const;
    ColumnType columnType(int column) const;
    int columnInt(int column) const;
    std::int64_t columnInt64(int column) const;
    double columnDouble(int column) const;
    std::string columnText(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
    int prepareCode_;
};

} // namespace eng
