/*
 * Keeps typed preferences in one SQLite table through six statements that are prepared once per
 * connection. The typed getters share readValue, which selects by key and kind together; the
 * setters and deletions share write, which runs a statement, starts the checkpoint clock and then
 * calls the listeners. Opening tries the file itself, then a copy in memory of a file that can
 * only be read, then an empty database in memory. A write the disk refuses moves the contents to
 * memory and runs again there; from then on file_ is empty and no checkpoint falls due.
 */
#include "engine/prefs/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/prefs/SqliteFileOpener.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace eng {
namespace {

// Values of the kind column.
constexpr int kKindInt = 1;
constexpr int kKindFloat = 2;
constexpr int kKindString = 3;

// "PREF" in the file's header marks it as ours.
constexpr int kApplicationId = 1347568966;
constexpr int kSchemaVersion = 1;
// The value column has no declared type, so each value keeps the type it was bound with.
constexpr const char* kCreateTable =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, "
    "kind INTEGER NOT NULL CHECK (kind IN (1, 2, 3)), value) WITHOUT ROWID";

// The kind is part of the condition, so a key stored as another type yields no row: after
// setInt("volume", 3), getFloat("volume", 1.f) looks for kind 2 and returns 1.
constexpr const char* kSelectValue =
    "SELECT value FROM preferences WHERE key = ?1 AND kind = ?2";
constexpr const char* kSelectExists = "SELECT 1 FROM preferences WHERE key = ?1";
constexpr const char* kSelectKeys = "SELECT key FROM preferences ORDER BY key";
// The key is the primary key, so a later write replaces the whole row, kind included: setInt and
// then setString on one key leave a single row of kind 3.
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)";
constexpr const char* kDeleteKey = "DELETE FROM preferences WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM preferences";

// Without a precision, to_chars writes the shortest text that reads back as the same float, so
// 0.1f becomes "0.1"; 32 characters are enough for any float.
std::string floatText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string describe(const PrefChange& change) {
    if (change.kind == PrefChange::Kind::DeletedAll) return "delete all preferences";
    if (change.kind == PrefChange::Kind::Deleted) return "delete preference \"" + change.key + "\"";
    return "store preference \"" + change.key + "\"";
}

// Built on first use and shared by every store, so all of them are opened against the same schema.
const SqliteFileOpener& opener() {
    static const SqliteFileOpener instance("Preference store",
                                           SqliteSchema(kApplicationId, kSchemaVersion, {kCreateTable}));
    return instance;
}

} // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::open(const std::filesystem::path& file) {
    auto opened = opener().open(file);
    if (opened.isOpen())
        return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(opened.db), file));
    if (auto copy = openCopyOfReadOnly(file, opened.problem)) return copy;
    Log::error("Preference store " + file.string() + " cannot be used (" + opened.problem
               + "); preferences are kept in memory for this run only");
    auto store = openInMemory();
    // The constructor leaves saveState_ at Saving, so the fallback has to be marked here for the
    // game to learn of it.
    store->saveState_ = SaveState::CannotSave;
    return store;
}

// The saved progress of a folder that takes no writes is played from a copy in memory; the
// file stays exactly as it is.
std::unique_ptr<PreferenceStore> PreferenceStore::openCopyOfReadOnly(const std::filesystem::path& file,
                                                                     const std::string& problem) {
    std::error_code error;
    // The overload with an error code does not throw; an absent file or a failed lookup gives
    // false, and open() goes on to the empty store in memory.
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    auto readable = opener().openReadOnly(file);
    if (!readable.isOpen() || readable.empty) return nullptr;
    SqliteDatabase copy = readable.db.copyToMemory();
    if (!copy.isOpen()) return nullptr;
    Log::error("Preference store " + file.string() + " cannot be written (" + problem
               + "); playing from the progress saved in it, and nothing of this run is saved");
    // The empty path marks the store as living in memory, so neither the constructor nor write()
    // starts the checkpoint clock.
    auto store = std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(copy), {}));
    store->saveState_ = SaveState::CannotSave;
    return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::openInMemory() {
    return std::unique_ptr<PreferenceStore>(new PreferenceStore(opener().openMemory(), {}));
}

PreferenceStore::Statements::Statements(sqlite3* db)
    : select(db, kSelectValue),
      exists(db, kSelectExists),
      listKeys(db, kSelectKeys),
      upsert(db, kUpsert),
      remove(db, kDeleteKey),
      removeAll(db, kDeleteAll) {}

bool PreferenceStore::Statements::valid() const {
    return select.valid() && exists.valid() && listKeys.valid() && upsert.valid() && remove.valid()
           && removeAll.valid();
}

// Members are initialised in the order they are declared: db_ must stay ahead of statements_,
// which is prepared from its handle and must be destroyed before it.
PreferenceStore::PreferenceStore(SqliteDatabase db, std::filesystem::path file)
    : db_(std::move(db)), file_(std::move(file)), statements_(std::make_unique<Statements>(db_.handle())) {
    if (!statements_->valid())
        Log::error("Preference store: cannot prepare its statements: " + db_.errorMessage());
    // The clock starts at opening, so a first checkpoint falls due after kCheckpointDelay even if
    // nothing is written.
    if (!file_.empty()) waitingSince_ = Clock::now();
}

void PreferenceStore::checkpoint() {
    // No waiting time means that nothing was written since the last successful checkpoint, or that
    // the store lives in memory.
    if (!waitingSince_) return;
    int code = db_.checkpoint();
    if (code == SQLITE_OK) {
        waitingSince_.reset();
        lastCheckpointError_.clear();
        return;
    }
    // Tried again at the next chance; the writes stay safe in the log meanwhile.
    std::string message = "Preference store: cannot fold the write-ahead log into " + file_.string() + ": "
                          + db_.errorMessage();
    // A repeated failure is logged once; a success clears the remembered message, so the same
    // failure is logged again if it returns later.
    if (message != lastCheckpointError_) Log::error(message);
    lastCheckpointError_ = message;
    // Restarting the clock spaces the retries of checkpointIfDue by kCheckpointDelay instead of
    // making one every frame.
    waitingSince_ = Clock::now();
}

// With a delay of 2 seconds, writes at 10.0 and 11.5 share the checkpoint of the first call at
// 12.0 or later, because the second write leaves the running clock alone.
void PreferenceStore::checkpointIfDue(Clock::time_point now) {
    if (waitingSince_ && now - *waitingSince_ >= kCheckpointDelay) checkpoint();
}

PreferenceStore::~PreferenceStore() = default;

template <typename T, typename ReadColumn>
T PreferenceStore::readValue(std::string_view key, int kind, T def, ReadColumn read) const {
    SqliteStatement& select = statements_->select;
    select.bindText(1, key);
    select.bindInt(2, kind);
    int code = select.step();
    // The column is read before reset, which ends the row. SQLITE_DONE means that no row matched
    // and gives the default silently; any other code gives the default too, but is logged.
    T result = code == SQLITE_ROW ? read(select) : std::move(def);
    if (code != SQLITE_ROW && code != SQLITE_DONE) reportReadFailure(key);
    select.reset();
    return result;
}

int PreferenceStore::getInt(std::string_view key, int def) const {
    // A value of the wrong width or a real number (an edited file) reads as the nearest int.
    return readValue(key, kKindInt, def, [def](const SqliteStatement& row) {
        using Limits = std::numeric_limits<int>;
        if (row.columnType(0) == SqliteStatement::ColumnType::Real) {
            double value = row.columnDouble(0);
            if (std::isnan(value)) return def;
            // Clamping comes first because converting a double outside the range of int is
            // undefined: 3e9 reads as 2147483647. A fraction is cut off, so 2.7 reads as 2.
            return static_cast<int>(std::clamp(value, double(Limits::min()), double(Limits::max())));
        }
        return static_cast<int>(std::clamp<std::int64_t>(row.columnInt64(0), Limits::min(), Limits::max()));
    });
}

float PreferenceStore::getFloat(std::string_view key, float def) const {
    // SQLite keeps a NaN as NULL; it is read back as the NaN it was.
    return readValue(key, kKindFloat, def, [](const SqliteStatement& row) {
        using Limits = std::numeric_limits<float>;
        if (row.columnIsNull(0)) return Limits::quiet_NaN();
        double value = row.columnDouble(0);
        // Beyond a float's range the conversion is undefined; the nearest float is read.
        if (std::isfinite(value)) value = std::clamp(value, double(-Limits::max()), double(Limits::max()));
        // Infinities skip the clamp and stay infinite, while a finite 1e300 has become the largest
        // float, about 3.4e38.
        return static_cast<float>(value);
    });
}

std::string PreferenceStore::getString(std::string_view key, std::string def) const {
    return readValue(key, kKindString, std::move(def), [](const SqliteStatement& row) {
        return row.columnText(0);
    });
}

// Looks at the key alone, so it is true for a value of any kind; a failed read is logged and
// counts as absent.
bool PreferenceStore::hasKey(std::string_view key) const {
    SqliteStatement& exists = statements_->exists;
    exists.bindText(1, key);
    int code = exists.step();
    if (code != SQLITE_ROW && code != SQLITE_DONE) reportReadFailure(key);
    exists.reset();
    return code == SQLITE_ROW;
}

std::vector<std::string> PreferenceStore::keys() const {
    SqliteStatement& listKeys = statements_->listKeys;
    std::vector<std::string> result;
    int code;
    while ((code = listKeys.step()) == SQLITE_ROW) result.push_back(listKeys.columnText(0));
    // After a failure the caller still gets the keys read up to that point.
    if (code != SQLITE_DONE) reportReadFailure("(all keys)");
    listKeys.reset();
    return result;
}

void PreferenceStore::setInt(std::string_view key, int value) {
    write(&Statements::upsert, [&](Statements& s) {
        s.upsert.bindText(1, key);
        s.upsert.bindInt(2, kKindInt);
        s.upsert.bindInt(3, value);
    }, {std::string(key), PrefChange::Kind::Int, std::to_string(value)});
}

void PreferenceStore::setFloat(std::string_view key, float value) {
    write(&Statements::upsert, [&](Statements& s) {
        s.upsert.bindText(1, key);
        s.upsert.bindInt(2, kKindFloat);
        // Widening a float to a double is exact, so getFloat narrows it back to the same value.
        s.upsert.bindDouble(3, value);
    }, {std::string(key), PrefChange::Kind::Float, floatText(value)});
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
    write(&Statements::upsert, [&](Statements& s) {
        s.upsert.bindText(1, key);
        s.upsert.bindInt(2, kKindString);
        s.upsert.bindText(3, value);
    }, {std::string(key), PrefChange::Kind::String, std::string(value)});
}

// Deleting an absent key also ends in SQLITE_DONE, so listeners are told of it as well.
void PreferenceStore::deleteKey(std::string_view key) {
    write(&Statements::remove, [&](Statements& s) { s.remove.bindText(1, key); },
          {std::string(key), PrefChange::Kind::Deleted, {}});
}

void PreferenceStore::deleteAll() {
    write(&Statements::removeAll, [](Statements&) {}, {{}, PrefChange::Kind::DeletedAll, {}});
}

// Each statement runs in its own transaction, committed (and synced) before step returns.
// When the disk refuses it (full, failing, turned read-only), the run goes on in memory.
void PreferenceStore::write(SqliteStatement Statements::*which, const Bind& bind, const PrefChange& change) {
    std::string failure;
    bool done = runOnce(which, bind, failure);
    if (!done) {
        // The low byte is the primary code: an extended SQLITE_IOERR_WRITE, 778, becomes 10, which
        // is SQLITE_IOERR. It is taken before continueInMemory works on the connection.
        int code = db_.errorCode() & 0xff;
        lastError_ = "Preference store: cannot " + describe(change) + ": " + failure;
        Log::error(lastError_);
        bool diskRefused = code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_READONLY
                           || code == SQLITE_CANTOPEN;
        // Other errors, such as a busy database, keep the store on its file and drop this write
        // unannounced. A refused write reaches the listeners only if both the copy and the second
        // run succeed.
        if (!diskRefused || !continueInMemory() || !runOnce(which, bind, failure)) return;
    }
    // A running clock is left alone, so it marks the oldest waiting write; after a move to memory
    // file_ is empty and the clock stays off.
    if (!file_.empty() && !waitingSince_) waitingSince_ = Clock::now();
    notify(change);
}

bool PreferenceStore::runOnce(SqliteStatement Statements::*which, const Bind& bind, std::string& failure) {
    // Binding is a callback because a write may run twice, the second time on newly prepared
    // statements that have nothing bound yet.
    bind(*statements_);
    SqliteStatement& statement = (*statements_).*which;
    int code = statement.step();
    if (code != SQLITE_DONE) failure = db_.errorMessage();
    // Needed after a failure too, since SQLite refuses to bind values to a statement that was
    // stepped and not reset.
    statement.reset();
    return code == SQLITE_DONE;
}

bool PreferenceStore::continueInMemory() {
    // The copy is made before anything changes, so if it fails the store stays on its file with
    // its statements intact.
    SqliteDatabase copy = db_.copyToMemory();
    if (!copy.isOpen()) {
        Log::error("Preference store: cannot copy " + file_.string() + " into memory to play on");
        return false;
    }
    Log::error("Preference store " + file_.string()
               + " takes no more writes; the rest of this run is kept in memory and not saved");
    // Statements belong to their connection: the old ones go before db_ is replaced, and the new
    // ones are prepared from the new handle.
    statements_.reset();
    db_ = std::move(copy);
    statements_ = std::make_unique<Statements>(db_.handle());
    // Cleared only after the log line above has named the file; from here on isInMemory() is true.
    file_.clear();
    waitingSince_.reset();
    saveState_ = SaveState::WriteFailed;
    return true;
}

void PreferenceStore::reportReadFailure(std::string_view key) const {
    std::string message = "Preference store: cannot read \"" + std::string(key)
                          + "\": " + db_.errorMessage();
    // Reads repeat every frame; the same failure is logged once, not sixty times a second.
    if (message == lastError_) return;
    lastError_ = message;
    Log::error(message);
}

int PreferenceStore::addWriteListener(WriteListener listener) {
    // Ids count up and are not reused, so removing an old id cannot hit a newer listener.
    int id = nextListenerId_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void PreferenceStore::removeWriteListener(int id) { listeners_.erase(id); }

void PreferenceStore::notify(const PrefChange& change) {
    // A copy, so that a listener may add or remove listeners while it is called.
    auto listeners = listeners_;
    // Listeners run in the order they were added. One removed during the round is still called in
    // it, and one added waits for the next write.
    for (auto& [id, listener] : listeners) listener(change);
}

} // namespace eng
