/*
 * Owns one SQLite connection, which closes with its owner and can be handed on by a move. Each way
 * of opening goes through openWithName, which keeps the result code beside the handle, so a failed
 * open can still be asked about through errorCode() and errorMessage().
 */
#include "engine/prefs/SqliteDatabase.h"

#include "engine/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace eng {
namespace {

// A path inside a file: URI, where '?', '#' and '%' would otherwise be read as syntax.
std::string percentEncoded(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if (c == '?' || c == '#' || c == '%' || c < 0x20) {
            out += '%';
            // The two halves of the byte pick the hex digits: '#' is 0x23 and becomes "%23".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += char(c);
        }
    }
    return out;
}

} // namespace

SqliteDatabase SqliteDatabase::openFile(const std::filesystem::path& file) {
    return openWithName(file.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

SqliteDatabase SqliteDatabase::openReadOnly(const std::filesystem::path& file) {
    return openWithName(file.c_str(), SQLITE_OPEN_READONLY);
}

SqliteDatabase SqliteDatabase::openInMemory() {
    return openWithName(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

SqliteDatabase SqliteDatabase::openImmutable(const std::filesystem::path& file) {
    // immutable=1 tells SQLite that the file cannot change, so it takes no locks and ignores any
    // write-ahead log. The text comes from SQLite's allocator and must go back through
    // sqlite3_free.
    char* uri = sqlite3_mprintf("file:%s?immutable=1", percentEncoded(file.string()).c_str());
    SqliteDatabase db = openWithName(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    sqlite3_free(uri);
    return db;
}

SqliteDatabase SqliteDatabase::copyToMemory() const {
    SqliteDatabase copy = openInMemory();
    if (!copy.isOpen() || !handle_) return SqliteDatabase();
    sqlite3_backup* backup = sqlite3_backup_init(copy.handle_, "main", handle_, "main");
    if (!backup) return SqliteDatabase();
    // -1 copies all pages in one step; any result but SQLITE_DONE discards the partial copy.
    int code = sqlite3_backup_step(backup, -1);
    // Finishing comes before the result is tested, so the backup is released on failure too.
    sqlite3_backup_finish(backup);
    if (code != SQLITE_DONE) return SqliteDatabase();
    return copy;
}

SqliteDatabase SqliteDatabase::openWithName(const char* name, int flags) {
    SqliteDatabase db;
    // sqlite3_open_v2 hands back a handle even when it fails; it carries the message.
    db.openCode_ = sqlite3_open_v2(name, &db.handle_, flags, nullptr);
    // When memory runs out there may be no handle at all; this keeps a null handle from being
    // paired with SQLITE_OK.
    if (db.handle_ == nullptr && db.openCode_ == SQLITE_OK) db.openCode_ = SQLITE_NOMEM;
    return db;
}

SqliteDatabase::~SqliteDatabase() { close(); }

SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)),
      openCode_(std::exchange(other.openCode_, 0)) {}

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept {
    // Without this test a self-assignment would close the very connection it is meant to keep.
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
    // TRUNCATE also cuts the log file to zero length once its content is in the database.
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
    // A failed open takes precedence over whatever code the handle reports later.
    return openCode_ != SQLITE_OK ? openCode_ : sqlite3_errcode(handle_);
}

std::string SqliteDatabase::errorMessage() const {
    if (handle_ == nullptr) return "no database connection";
    return sqlite3_errmsg(handle_);
}

} // namespace eng
