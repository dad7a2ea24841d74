#include "engine/prefs/SqliteFileOpener.h"

#include "engine/core/Log.h"
#include "engine/prefs/DamagedFileMover.h"
#include "engine/prefs/SqliteStatement.h"
#include "engine/prefs/WriteAheadLogCheck.h"

#include <sqlite3.h>

#include <fstream>
#include <string_view>
#include <system_error>

namespace eng {
namespace {

namespace fs = std::filesystem;

// Another copy of the game may hold the file for a moment; wait rather than fail at once.
constexpr int kBusyTimeoutMs = 1000;

// Codes that say the file's contents are bad, as opposed to the disk, a lock or memory.
bool isDamage(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

bool isNonRegularFile(const fs::path& file) {
    std::error_code error;
    auto status = fs::symlink_status(file, error);
    return fs::exists(status) && !fs::is_regular_file(status) && !fs::is_symlink(status);
}

std::string folderProblem(const fs::path& folder) {
    if (folder.empty()) return {};
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return "cannot create folder " + folder.string() + ": " + error.message();
    return {};
}

// Returns the first complaint of the check, or empty when the file passes.
std::string quickCheckProblem(SqliteDatabase& db, int& code) {
    SqliteStatement check = db.prepare("PRAGMA quick_check");
    code = check.step();
    if (code != SQLITE_ROW) return "quick check failed: " + db.errorMessage();
    code = SQLITE_OK;
    std::string verdict = check.columnText(0);
    if (verdict == "ok") return {};
    code = SQLITE_CORRUPT;
    return "quick check: " + verdict;
}

bool looksLikeDatabase(const fs::path& file) {
    static constexpr std::string_view kMagic{"SQLite format 3\0", 16};
    std::ifstream in(file, std::ios::binary);
    char start[16] = {};
    in.read(start, sizeof start);
    return in.gcount() == sizeof start && std::string_view(start, sizeof start) == kMagic;
}

std::string lowerFirst(std::string text) {
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = char(text[0] - 'A' + 'a');
    return text;
}

} // namespace

SqliteFileOpener::SqliteFileOpener(std::string kind, SqliteSchema schema)
    : kind_(std::move(kind)), schema_(std::move(schema)) {}

SqliteFileOpener::Opened SqliteFileOpener::open(const fs::path& file) const {
    if (auto problem = folderProblem(file.parent_path()); !problem.empty()) return {{}, problem};
    keepDamagedLog(file);
    Attempt attempt = tryFile(file);
    if (attempt.verdict == Verdict::Damaged) attempt = setAsideAndRetry(file, attempt);
    if (attempt.verdict != Verdict::Usable) return {{}, attempt.problem};
    return {std::move(attempt.db), {}};
}

SqliteFileOpener::Opened SqliteFileOpener::openReadOnly(const fs::path& file) const {
    std::error_code ignored;
    if (!fs::is_regular_file(file, ignored)) return {{}, "it is not a file"};
    SqliteDatabase db = SqliteDatabase::openReadOnly(file);
    if (!db.isOpen()) return {{}, "cannot open it: " + db.errorMessage()};
    db.setBusyTimeout(kBusyTimeoutMs);
    SqliteSchema::State state = schema_.inspect(db);
    // A file kept with a write-ahead log needs its index beside it; where the folder takes
    // no new file, the file is read on its own.
    if (state == SqliteSchema::State::Unreadable) {
        SqliteDatabase alone = SqliteDatabase::openImmutable(file);
        if (alone.isOpen() && schema_.inspect(alone) != SqliteSchema::State::Unreadable) {
            db = std::move(alone);
            state = schema_.inspect(db);
        }
    }
    switch (state) {
    case SqliteSchema::State::Unreadable: return {{}, "cannot read its tables: " + db.errorMessage()};
    case SqliteSchema::State::Foreign: return {{}, "its tables are not a " + lowerFirst(kind_) + "'s"};
    case SqliteSchema::State::Empty: return {std::move(db), {}, true};
    case SqliteSchema::State::Current: break;
    }
    return {std::move(db), {}};
}

SqliteDatabase SqliteFileOpener::openMemory() const {
    SqliteDatabase db = SqliteDatabase::openInMemory();
    if (!db.isOpen() || !schema_.create(db))
        Log::error(kind_ + " in memory cannot be created: " + db.errorMessage());
    return db;
}

SqliteFileOpener::Attempt SqliteFileOpener::tryFile(const fs::path& file) const {
    if (isNonRegularFile(file)) return damaged("it is not a regular file");
    std::error_code ignored;
    bool existed = fs::exists(file, ignored);
    // Nothing to set aside in an empty file, but a player who had progress should learn why
    // the game starts afresh.
    if (existed && fs::is_regular_file(file, ignored) && fs::file_size(file, ignored) == 0)
        Log::error(kind_ + " " + file.string() + " is an empty file (0 bytes); starting afresh in it");
    SqliteDatabase db = SqliteDatabase::openFile(file);
    if (db.isOpen()) return checkOpened(std::move(db));
    Attempt attempt = failure(db, "cannot open it");
    // A file that is there yet cannot be opened counts as damaged; one that cannot be
    // created points at the folder, and the folder cannot be set aside.
    if (existed && db.errorCode() == SQLITE_CANTOPEN) attempt.verdict = Verdict::Damaged;
    return attempt;
}

SqliteFileOpener::Attempt SqliteFileOpener::checkOpened(SqliteDatabase db) const {
    db.setBusyTimeout(kBusyTimeoutMs);
    // Until the file has passed its checks, closing it must neither fold the log into it nor
    // delete the log: a damaged file is set aside exactly as it was found.
    db.setCheckpointOnClose(false);
    int code = SQLITE_OK;
    if (auto problem = quickCheckProblem(db, code); !problem.empty())
        return {isDamage(code) ? Verdict::Damaged : Verdict::Unavailable, problem, {}};
    switch (schema_.inspect(db)) {
    case SqliteSchema::State::Foreign: return damaged("its tables are not a " + lowerFirst(kind_) + "'s");
    case SqliteSchema::State::Unreadable: return failure(db, "cannot read its tables");
    case SqliteSchema::State::Empty:
        if (!schema_.create(db)) return failure(db, "cannot create its tables");
        break;
    case SqliteSchema::State::Current: break;
    }
    if (!enableDurableWrites(db)) return failure(db, "cannot make writes durable");
    db.setCheckpointOnClose(true);
    return {Verdict::Usable, {}, std::move(db)};
}

// Write-ahead log with synchronous=FULL: every commit appends to the log and syncs it once,
// so a write is on disk when it returns and survives a killed process or a power cut. The
// rollback journal would sync the journal, the file and the folder on every write, several
// times the cost, and it would make readers wait for writers.
bool SqliteFileOpener::enableDurableWrites(SqliteDatabase& db) const {
    SqliteStatement journal = db.prepare("PRAGMA journal_mode = WAL");
    if (journal.step() != SQLITE_ROW) return false;
    if (journal.columnText(0) != "wal")
        Log::warning(kind_ + ": write-ahead log not available, using the rollback journal ("
                     + journal.columnText(0) + ")");
    return db.execute("PRAGMA synchronous = FULL") == SQLITE_OK;
}

// SQLite applies a log up to its first bad frame and drops the rest without a word; what
// it drops is kept in a copy of the file and its log, and said in the log.
// A file that is no database at all is set aside whole, its log with it.
void SqliteFileOpener::keepDamagedLog(const fs::path& file) const {
    if (!looksLikeDatabase(file)) return;
    fs::path log = file;
    log += "-wal";
    std::string problem = WriteAheadLogCheck::problemOf(log);
    if (problem.empty()) return;
    std::string failure;
    auto aside = DamagedFileMover::copyAside(file, failure);
    if (!aside) {
        Log::error(kind_ + " " + file.string() + ": its write-ahead log cannot be applied in full (" + problem
                   + ") and cannot be set aside: " + failure + "; going on with what can be applied");
        return;
    }
    Log::error(kind_ + " " + file.string() + ": its write-ahead log cannot be applied in full (" + problem
               + "); set it aside with the file as " + aside->string() + "-wal and " + aside->string()
               + ", and going on with what can be applied");
}

SqliteFileOpener::Attempt SqliteFileOpener::setAsideAndRetry(const fs::path& file,
                                                             const Attempt& first) const {
    std::string failure;
    auto aside = DamagedFileMover::moveAside(file, failure);
    if (!aside)
        return {Verdict::Unavailable,
                "it is damaged (" + first.problem + ") and cannot be set aside: " + failure,
                {}};
    Log::error(kind_ + " " + file.string() + " is damaged (" + first.problem + "); moved it to "
               + aside->string() + " and started afresh");
    return tryFile(file);
}

SqliteFileOpener::Attempt SqliteFileOpener::failure(SqliteDatabase& db, const std::string& what) {
    int code = db.errorCode();
    return {isDamage(code) ? Verdict::Damaged : Verdict::Unavailable,
            what + ": " + db.errorMessage(), {}};
}

SqliteFileOpener::Attempt SqliteFileOpener::damaged(std::string problem) {
    return {Verdict::Damaged, std::move(problem), {}};
}

} // namespace eng
