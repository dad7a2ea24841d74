#include "engine/prefs/SqliteDatabase.h"

#include "engine/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace eng {

SqliteDatabase SqliteDatabase::openFile(const std::filesystem::path& file) {
    return openWithName(file.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

SqliteDatabase SqliteDatabase::openReadOnly(const std::filesystem::path& file) {
    return openWithName(file.c_str(), SQLITE_OPEN_READONLY);
}

SqliteDatabase SqliteDatabase::openInMemory() {
    return openWithName(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

SqliteDatabase SqliteDatabase::openWithName(const char* name, int flags) {
    SqliteDatabase db;
    // sqlite3_open_v2 hands back a handle even when it fails; it carries the message.
    db.openCode_ = sqlite3_open_v2(name, &db.handle_, flags, nullptr);
    if (db.handle_ == nullptr && db.openCode_ == SQLITE_OK) db.openCode_ = SQLITE_NOMEM;
    return db;
}

SqliteDatabase::~SqliteDatabase() { close(); }

SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)),
      openCode_(std::exchange(other.openCode_, 0)) {}

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, nullptr);
        openCode_ = std::exchange(other.openCode_, 0);
    }
    return *this;
}

void SqliteDatabase::close() {
    // close_v2 defers the close until every statement of the connection is finalized.
    sqlite3_close_v2(handle_);
    handle_ = nullptr;
    openCode_ = 0;
}

void SqliteDatabase::setBusyTimeout(int milliseconds) {
    if (handle_) sqlite3_busy_timeout(handle_, milliseconds);
}

void SqliteDatabase::setCheckpointOnClose(bool checkpoint) {
    if (handle_)
        sqlite3_db_config(handle_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, nullptr);
}

int SqliteDatabase::checkpoint() {
    if (!handle_) return SQLITE_MISUSE;
    return sqlite3_wal_checkpoint_v2(handle_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

int SqliteDatabase::execute(std::string_view sql) {
    SqliteStatement statement(handle_, sql);
    if (!statement.valid()) return errorCode();
    int code;
    while ((code = statement.step()) == SQLITE_ROW) {}
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

int SqliteDatabase::errorCode() const {
    if (handle_ == nullptr) return SQLITE_MISUSE;
    return openCode_ != SQLITE_OK ? openCode_ : sqlite3_errcode(handle_);
}

std::string SqliteDatabase::errorMessage() const {
    if (handle_ == nullptr) return "no database connection";
    return sqlite3_errmsg(handle_);
}

} // namespace eng
