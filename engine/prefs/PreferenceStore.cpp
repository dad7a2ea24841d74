#include "engine/prefs/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/prefs/SqliteFileOpener.h"

#include <sqlite3.h>

#include <charconv>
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

constexpr const char* kSelectValue =
    "SELECT value FROM preferences WHERE key = ?1 AND kind = ?2";
constexpr const char* kSelectExists = "SELECT 1 FROM preferences WHERE key = ?1";
constexpr const char* kSelectKeys = "SELECT key FROM preferences ORDER BY key";
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)";
constexpr const char* kDeleteKey = "DELETE FROM preferences WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM preferences";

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
    Log::error("Preference store " + file.string() + " cannot be used (" + opened.problem
               + "); preferences are kept in memory for this run only");
    return openInMemory();
}

std::unique_ptr<PreferenceStore> PreferenceStore::openInMemory() {
    return std::unique_ptr<PreferenceStore>(new PreferenceStore(opener().openMemory(), {}));
}

PreferenceStore::PreferenceStore(SqliteDatabase db, std::filesystem::path file)
    : db_(std::move(db)),
      file_(std::move(file)),
      select_(db_.handle(), kSelectValue),
      exists_(db_.handle(), kSelectExists),
      listKeys_(db_.handle(), kSelectKeys),
      upsert_(db_.handle(), kUpsert),
      delete_(db_.handle(), kDeleteKey),
      deleteAll_(db_.handle(), kDeleteAll) {
    if (!select_.valid() || !upsert_.valid() || !delete_.valid())
        Log::error("Preference store: cannot prepare its statements: " + db_.errorMessage());
    if (!file_.empty()) waitingSince_ = Clock::now();
}

void PreferenceStore::checkpoint() {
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
    if (message != lastCheckpointError_) Log::error(message);
    lastCheckpointError_ = message;
    waitingSince_ = Clock::now();
}

void PreferenceStore::checkpointIfDue(Clock::time_point now) {
    if (waitingSince_ && now - *waitingSince_ >= kCheckpointDelay) checkpoint();
}

PreferenceStore::~PreferenceStore() = default;

template <typename T, typename ReadColumn>
T PreferenceStore::readValue(std::string_view key, int kind, T def, ReadColumn read) const {
    select_.bindText(1, key);
    select_.bindInt(2, kind);
    int code = select_.step();
    T result = code == SQLITE_ROW ? read(select_) : std::move(def);
    if (code != SQLITE_ROW && code != SQLITE_DONE) reportReadFailure(key);
    select_.reset();
    return result;
}

int PreferenceStore::getInt(std::string_view key, int def) const {
    return readValue(key, kKindInt, def, [](const SqliteStatement& row) {
        return row.columnInt(0);
    });
}

float PreferenceStore::getFloat(std::string_view key, float def) const {
    // SQLite keeps a NaN as NULL; it is read back as the NaN it was.
    return readValue(key, kKindFloat, def, [](const SqliteStatement& row) {
        return row.columnIsNull(0) ? std::numeric_limits<float>::quiet_NaN()
                                   : static_cast<float>(row.columnDouble(0));
    });
}

std::string PreferenceStore::getString(std::string_view key, std::string def) const {
    return readValue(key, kKindString, std::move(def), [](const SqliteStatement& row) {
        return row.columnText(0);
    });
}

bool PreferenceStore::hasKey(std::string_view key) const {
    exists_.bindText(1, key);
    int code = exists_.step();
    if (code != SQLITE_ROW && code != SQLITE_DONE) reportReadFailure(key);
    exists_.reset();
    return code == SQLITE_ROW;
}

std::vector<std::string> PreferenceStore::keys() const {
    std::vector<std::string> result;
    int code;
    while ((code = listKeys_.step()) == SQLITE_ROW) result.push_back(listKeys_.columnText(0));
    if (code != SQLITE_DONE) reportReadFailure("(all keys)");
    listKeys_.reset();
    return result;
}

void PreferenceStore::setInt(std::string_view key, int value) {
    bindUpsert(key, kKindInt);
    upsert_.bindInt(3, value);
    runWrite(upsert_, {std::string(key), PrefChange::Kind::Int, std::to_string(value)});
}

void PreferenceStore::setFloat(std::string_view key, float value) {
    bindUpsert(key, kKindFloat);
    upsert_.bindDouble(3, value);
    runWrite(upsert_, {std::string(key), PrefChange::Kind::Float, floatText(value)});
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
    bindUpsert(key, kKindString);
    upsert_.bindText(3, value);
    runWrite(upsert_, {std::string(key), PrefChange::Kind::String, std::string(value)});
}

void PreferenceStore::deleteKey(std::string_view key) {
    delete_.bindText(1, key);
    runWrite(delete_, {std::string(key), PrefChange::Kind::Deleted, {}});
}

void PreferenceStore::deleteAll() { runWrite(deleteAll_, {{}, PrefChange::Kind::DeletedAll, {}}); }

void PreferenceStore::bindUpsert(std::string_view key, int kind) {
    upsert_.bindText(1, key);
    upsert_.bindInt(2, kind);
}

// Each statement runs in its own transaction, committed (and synced) before step returns.
void PreferenceStore::runWrite(SqliteStatement& statement, const PrefChange& change) {
    int code = statement.step();
    std::string message = code == SQLITE_DONE ? std::string() : db_.errorMessage();
    statement.reset();
    if (code != SQLITE_DONE) {
        lastError_ = "Preference store: cannot " + describe(change) + ": " + message;
        Log::error(lastError_);
        return;
    }
    if (!file_.empty() && !waitingSince_) waitingSince_ = Clock::now();
    notify(change);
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
    int id = nextListenerId_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void PreferenceStore::removeWriteListener(int id) { listeners_.erase(id); }

void PreferenceStore::notify(const PrefChange& change) {
    // A copy, so that a listener may add or remove listeners while it is called.
    auto listeners = listeners_;
    for (auto& [id, listener] : listeners) listener(change);
}

} // namespace eng
