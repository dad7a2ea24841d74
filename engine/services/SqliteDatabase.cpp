/*
 * Opens one SQLite file, runs its schema and holds the connection, recovering once from a damaged
 * file. The constructor does all of this: open, apply the schema, and on damage close, rename the
 * file and start over with an empty one. It throws nothing of its own on failure; db_ stays null,
 * which isOpen() reports, and error_ keeps the last message from SQLite.
 */
#include "engine/services/SqliteDatabase.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <chrono>
#include <string>

namespace eng {

SqliteDatabase::SqliteDatabase(std::filesystem::path file, std::string_view schema, Mode mode)
    : file_(std::move(file)) {
    if (!open(mode)) return;
    if (mode == Mode::ReadOnly) {
        // A read-only reader only checks that the file is a database.
        if (!execute("SELECT count(*) FROM sqlite_schema")) close();
        return;
    }
    if (applySchema(schema)) return;
    // Read before close(), because the error code belongs to the connection.
    int code = sqlite3_errcode(db_);
    close();
    // Other failures, such as a lock or an error in the schema, leave the file in place and this
    // object closed.
    if (code != SQLITE_NOTADB && code != SQLITE_CORRUPT) return;
    if (!setAside()) return;
    if (open(mode) && !applySchema(schema)) close();
}

SqliteDatabase::~SqliteDatabase() { close(); }

bool SqliteDatabase::open(Mode mode) {
    std::error_code ec;
    if (mode == Mode::ReadWrite) std::filesystem::create_directories(file_.parent_path(), ec);
    int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // SQLite can hand back a connection even when opening fails, so the message is taken from it
    // and close() must still release it.
    if (sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        error_ = db_ ? sqlite3_errmsg(db_) : "out of memory";
        Log::error("database \"" + file_.string() + "\" cannot be opened: " + error_);
        close();
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    return true;
}

bool SqliteDatabase::applySchema(std::string_view schema) { return execute(schema); }

bool SqliteDatabase::execute(std::string_view sql) {
    if (!db_) return false;
    char* message = nullptr;
    // sqlite3_exec needs zero-terminated text, which a string_view does not promise.
    std::string text(sql);
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
    error_ = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    Log::error("database \"" + file_.string() + "\": " + error_);
    return false;
}

void SqliteDatabase::close() {
    // sqlite3_close refuses while statements are unfinalized, so those from prepare() must be
    // destroyed first.
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool SqliteDatabase::setAside() {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    std::filesystem::path aside = file_;
    aside += ".damaged-" + std::to_string(stamp.count());
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        Log::error("database \"" + file_.string() + "\" is damaged and cannot be moved aside: " + ec.message());
        return false;
    }
    Log::error("database \"" + file_.string() + "\" was damaged; it is kept as \"" + aside.string() +
               "\" and a new one is started");
    return true;
}

} // namespace eng
