/*
 * Carries one prepared statement from compiling through binding, stepping and reading to
 * finalizing. A null statement_ marks one that failed to prepare or was moved from: binding then
 * does nothing, reads give null, zero or empty values, and step() returns the stored code. Callers
 * can therefore bind without a check and judge by the result of step().
 */
#include "engine/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace eng {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
    // The length is passed along, so the view need not end in a NUL.
    prepareCode_ =
        sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
    if (prepareCode_ != SQLITE_OK) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

// The source is left null with SQLITE_MISUSE, so its destructor finalizes nothing and a later
// step() on it reports an error.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)),
      prepareCode_(std::exchange(other.prepareCode_, SQLITE_MISUSE)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(statement_);
        statement_ = std::exchange(other.statement_, nullptr);
        prepareCode_ = std::exchange(other.prepareCode_, SQLITE_MISUSE);
    }
    return *this;
}

// A statement that failed to prepare is null; every call on it is a harmless no-op.
void SqliteStatement::bindText(int position, std::string_view text) {
    if (!statement_) return;
    // SQLITE_TRANSIENT makes SQLite copy the text before returning, so the caller's buffer may go
    // away before step(). A view whose data pointer is null is bound as NULL, not as empty text.
    sqlite3_bind_text(statement_, position, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

void SqliteStatement::bindInt(int position, int value) {
    if (!statement_) return;
    sqlite3_bind_int(statement_, position, value);
}

void SqliteStatement::bindInt64(int position, std::int64_t value) {
    if (!statement_) return;
    sqlite3_bind_int64(statement_, position, value);
}

void SqliteStatement::bindDouble(int position, double value) {
    if (!statement_) return;
    sqlite3_bind_double(statement_, position, value);
}

void SqliteStatement::bindNull(int position) {
    if (!statement_) return;
    sqlite3_bind_null(statement_, position);
}

int SqliteStatement::step() { return statement_ ? sqlite3_step(statement_) : prepareCode_; }

void SqliteStatement::reset() {
    if (!statement_) return;
    sqlite3_reset(statement_);
    // sqlite3_reset keeps the bindings; without this call a parameter left unbound would carry its
    // last value into the next run.
    sqlite3_clear_bindings(statement_);
}

bool SqliteStatement::columnIsNull(int column) const {
    return !statement_ || sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

SqliteStatement::ColumnType SqliteStatement::columnType(int column) const {
    if (!statement_) return ColumnType::Null;
    switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER: return ColumnType::Integer;
    case SQLITE_FLOAT: return ColumnType::Real;
    case SQLITE_TEXT: return ColumnType::Text;
    case SQLITE_BLOB: return ColumnType::Blob;
    default: return ColumnType::Null;
    }
}

// NULL reads as 0, and an integer wider than 32 bits loses its upper bits; use columnInt64() for
// those.
int SqliteStatement::columnInt(int column) const {
    return statement_ ? sqlite3_column_int(statement_, column) : 0;
}

std::int64_t SqliteStatement::columnInt64(int column) const {
    return statement_ ? sqlite3_column_int64(statement_, column) : 0;
}

double SqliteStatement::columnDouble(int column) const {
    return statement_ ? sqlite3_column_double(statement_, column) : 0.0;
}

std::string SqliteStatement::columnText(int column) const {
    if (!statement_) return {};
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // Asked after the text, since fetching the text may convert the value and change its length.
    // Using the length keeps text with NUL bytes whole.
    int bytes = sqlite3_column_bytes(statement_, column);
    return text ? std::string(text, static_cast<size_t>(bytes)) : std::string();
}

} // namespace eng
