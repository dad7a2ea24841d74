/*
 * Carries one SQL statement from compiling to release: bind values, step through the rows, read
 * columns, then reset for another run. If compiling fails, statement_ stays null and the first
 * step() turns that into failed(). The connection is borrowed for error texts and must outlive
 * this object.
 */
#include "engine/services/SqliteStatement.h"

#include <sqlite3.h>

namespace eng {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql)
    : db_(db) {
    if (!db_) {
        error_ = "no database";
        return;
    }
    // The length is passed, so the view needs no terminator. Only the first statement in the text
    // is compiled.
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK) {
        error_ = sqlite3_errmsg(db_);
        statement_ = nullptr;
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

void SqliteStatement::bindNull(int index) { sqlite3_bind_null(statement_, index); }

void SqliteStatement::bind(int index, std::int64_t value) { sqlite3_bind_int64(statement_, index, value); }

void SqliteStatement::bind(int index, double value) { sqlite3_bind_double(statement_, index, value); }

void SqliteStatement::bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's text may go
    // away before step().
    sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

bool SqliteStatement::step() {
    if (!statement_) {
        failed_ = true;
        return false;
    }
    int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) {
        failed_ = true;
        error_ = sqlite3_errmsg(db_);
    }
    return false;
}

void SqliteStatement::reset() {
    sqlite3_reset(statement_);
    // sqlite3_reset keeps the bound values; clearing them turns parameters not bound again into
    // NULL.
    sqlite3_clear_bindings(statement_);
    failed_ = false;
}

// Columns count from 0, unlike parameters. Ask for the type before reading the value, since a
// converting read can change it.
bool SqliteStatement::isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
bool SqliteStatement::isInteger(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_INTEGER; }
bool SqliteStatement::isReal(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_FLOAT; }
std::int64_t SqliteStatement::integer(int column) const { return sqlite3_column_int64(statement_, column); }
double SqliteStatement::real(int column) const { return sqlite3_column_double(statement_, column); }

std::string SqliteStatement::text(int column) const {
    const unsigned char* value = sqlite3_column_text(statement_, column);
    // Asked after the text, so it counts the bytes of the converted UTF-8 form.
    int size = sqlite3_column_bytes(statement_, column);
    return value ? std::string(reinterpret_cast<const char*>(value), static_cast<std::size_t>(size)) : std::string();
}

} // namespace eng
