// SQLite key-value back end. Every statement binds its keys and values as parameters.
#include "engine/storage/SqliteKeyValueBackend.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Kind numbers in the file: the StoredValue index.
constexpr int kIntKind = 0;
constexpr int kFloatKind = 1;
constexpr int kStringKind = 2;

class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return ok_; }
    sqlite3_stmt* get() const { return stmt_; }
    bool BindText(int index, const std::string& text) {
        return sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
               SQLITE_OK;
    }
    // One step of a statement that returns no rows, then ready to run again.
    bool Run() {
        const int rc = sqlite3_step(stmt_);
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        return rc == SQLITE_DONE;
    }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
};

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    const int size = sqlite3_column_bytes(stmt, column);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

// The kind a stored value's own storage class makes it.
int KindOfStorage(int storageClass) {
    if (storageClass == SQLITE_INTEGER) return kIntKind;
    if (storageClass == SQLITE_FLOAT) return kFloatKind;
    return kStringKind;
}

int StorageOfKind(int kind) {
    if (kind == kIntKind) return SQLITE_INTEGER;
    if (kind == kFloatKind) return SQLITE_FLOAT;
    if (kind == kStringKind) return SQLITE_TEXT;
    return -1;
}

// Codes that say the file itself is damaged, not that it cannot be reached.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// "<path>.broken-20260302-090000" (with "-2", "-3"... when taken).
std::string AsideName(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + ".broken-" + stamp;
    std::string name = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(name, ec) || std::filesystem::exists(name + "-wal", ec); ++n) {
        name = base + "-" + std::to_string(n);
    }
    return name;
}

// Moves the file and its write-ahead log (which may hold the latest saves) to one new name, so
// the copy still opens by hand. Empty when the file cannot be moved.
std::string MoveAside(const std::string& path) {
    const std::string aside = AsideName(path);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) return {};
    if (std::filesystem::exists(path + "-wal", ec))
        std::filesystem::rename(path + "-wal", aside + "-wal", ec);
    std::filesystem::remove(path + "-shm", ec);
    return aside;
}

}  // namespace

std::unique_ptr<SqliteKeyValueBackend> SqliteKeyValueBackend::Open(const std::string& path, bool exclusive,
                                                                   bool* inUse) {
    bool damaged = false, busy = false;
    auto store = OpenFile(path, exclusive, damaged, busy);
    if (inUse) *inUse = busy;
    if (store || !damaged) return store;
    // A damaged file would stop every start from here on: it goes aside, whole, for a hand
    // recovery, and the game starts with a fresh store.
    const std::string aside = MoveAside(path);
    if (aside.empty()) {
        Log::Error("Key-value store: " + path + " is damaged and cannot be moved aside");
        return nullptr;
    }
    Log::Error("Key-value store: " + path + " is damaged; moved it to " + aside +
               " and started a fresh store");
    return OpenFile(path, exclusive, damaged, busy);
}

std::unique_ptr<SqliteKeyValueBackend> SqliteKeyValueBackend::OpenFile(const std::string& path,
                                                                       bool exclusive, bool& damaged,
                                                                       bool& inUse) {
    damaged = false;
    inUse = false;
    std::error_code ec;
    const std::filesystem::path file(path);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);

    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        Log::Error("Key-value store: cannot open " + path + ": " +
                   (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
        damaged = IsDamage(rc);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    // Another connection's commit takes moments; a store held by another copy of the game is
    // given up on after the wait.
    sqlite3_busy_timeout(db, kBusyWaitMs);
    std::unique_ptr<SqliteKeyValueBackend> store(new SqliteKeyValueBackend(db, path));
    // Held from the first write on; the empty write takes the hold now rather than at the
    // first save, which would fail long after the game started.
    if (exclusive && !(store->Execute("PRAGMA locking_mode=EXCLUSIVE") && store->Execute("BEGIN EXCLUSIVE") &&
                       store->Execute("COMMIT"))) {
        inUse = (sqlite3_extended_errcode(db) & 0xff) == SQLITE_BUSY;
        if (inUse) Log::Error("Key-value store: " + path + " is in use by another process");
        return nullptr;
    }
    // WAL with full sync: a commit is on disk when Save returns and readers never see half of one.
    const bool ready = store->Execute("PRAGMA journal_mode=WAL") &&
                       store->Execute("PRAGMA synchronous=FULL") &&
                       store->Execute(
                           "CREATE TABLE IF NOT EXISTS entries ("
                           " key TEXT PRIMARY KEY NOT NULL,"
                           " kind INTEGER NOT NULL,"
                           " value)") &&
                       store->Load() && store->Check();
    if (!ready) {
        damaged = store->damaged_ || IsDamage(sqlite3_extended_errcode(db));
        inUse = (sqlite3_extended_errcode(db) & 0xff) == SQLITE_BUSY;
        return nullptr;
    }
    if (exclusive) Log::Info("Key-value store: " + path + " is held by this process");
    return store;
}

SqliteKeyValueBackend::~SqliteKeyValueBackend() {
    if (hasUnsavedChanges()) Log::Info("Key-value store: closing " + path_ + " with unsaved changes dropped");
    sqlite3_close_v2(db_);
}

bool SqliteKeyValueBackend::Execute(const char* sql, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    const std::string text = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    if (error) {
        *error = text;
    } else {
        Log::Error("Key-value store " + path_ + ": " + text);
    }
    return false;
}

bool SqliteKeyValueBackend::Check() {
    // A damaged page the full read above did not touch (an index) would fail every later save.
    Statement check(db_, "PRAGMA quick_check");
    if (!check.ok()) {
        Log::Error("Key-value store " + path_ + ": " + sqlite3_errmsg(db_));
        return false;
    }
    const int rc = sqlite3_step(check.get());
    const std::string result = rc == SQLITE_ROW ? ColumnText(check.get(), 0) : sqlite3_errmsg(db_);
    if (result == "ok") return true;
    Log::Error("Key-value store " + path_ + ": check failed: " + result);
    // A file another process holds locked is not damaged: only a finding or a damage code says so.
    damaged_ = rc == SQLITE_ROW || IsDamage(sqlite3_extended_errcode(db_));
    return false;
}

void SqliteKeyValueBackend::LimitPages(int pages) {
    Execute(("PRAGMA max_page_count=" + std::to_string(pages)).c_str());
}

bool SqliteKeyValueBackend::Load() {
    Statement select(db_, "SELECT key, kind, value FROM entries");
    if (!select.ok()) {
        Log::Error("Key-value store " + path_ + ": " + sqlite3_errmsg(db_));
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = ColumnText(select.get(), 0);
        int kind = sqlite3_column_int(select.get(), 1);
        const int storage = sqlite3_column_type(select.get(), 2);
        if (StorageOfKind(kind) != storage) {
            // A damaged or foreign row is read as what it holds, never dropped or zeroed.
            Log::Warning("Key-value store " + path_ + ": key " + key + " of kind " + std::to_string(kind) +
                         " holds a value of another kind; read as what it holds");
            kind = KindOfStorage(storage);
        }
        switch (kind) {
            case kIntKind:
                entries_.emplace(std::move(key), static_cast<int32_t>(sqlite3_column_int64(select.get(), 2)));
                break;
            case kFloatKind:
                entries_.emplace(std::move(key), static_cast<float>(sqlite3_column_double(select.get(), 2)));
                break;
            case kStringKind:
                entries_.emplace(std::move(key), ColumnText(select.get(), 2));
                break;
            default:
                break;
        }
    }
    if (rc != SQLITE_DONE) {
        Log::Error("Key-value store " + path_ + ": " + sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

const StoredValue* SqliteKeyValueBackend::Find(const std::string& key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

void SqliteKeyValueBackend::Set(const std::string& key, StoredValue value) {
    entries_.insert_or_assign(key, std::move(value));
    dirty_.insert(key);
}

void SqliteKeyValueBackend::Delete(const std::string& key) {
    // A key missing here is missing from the file too, or already marked deleted.
    if (entries_.erase(key) > 0) dirty_.insert(key);
}

void SqliteKeyValueBackend::DeleteAll() {
    entries_.clear();
    dirty_.clear();
    clearAll_ = true;
}

bool SqliteKeyValueBackend::WriteChanges(std::string& error) {
    if (clearAll_ && !Execute("DELETE FROM entries", &error)) return false;
    Statement upsert(db_, "INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?1, ?2, ?3)");
    Statement remove(db_, "DELETE FROM entries WHERE key = ?1");
    const auto failed = [&] {
        error = sqlite3_errmsg(db_);
        return false;
    };
    if (!upsert.ok() || !remove.ok()) return failed();
    for (const std::string& key : dirty_) {
        const auto it = entries_.find(key);
        if (it == entries_.end()) {
            if (!remove.BindText(1, key) || !remove.Run()) return failed();
            continue;
        }
        const StoredValue& value = it->second;
        bool bound = upsert.BindText(1, key) &&
                     sqlite3_bind_int(upsert.get(), 2, static_cast<int>(value.index())) == SQLITE_OK;
        if (const auto* i = std::get_if<int32_t>(&value)) {
            bound = bound && sqlite3_bind_int64(upsert.get(), 3, *i) == SQLITE_OK;
        } else if (const auto* f = std::get_if<float>(&value)) {
            bound = bound && sqlite3_bind_double(upsert.get(), 3, *f) == SQLITE_OK;
        } else {
            bound = bound && upsert.BindText(3, std::get<std::string>(value));
        }
        if (!bound || !upsert.Run()) return failed();
    }
    return true;
}

bool SqliteKeyValueBackend::Save() {
    if (!hasUnsavedChanges()) return true;
    std::string error;
    if (Execute("BEGIN IMMEDIATE", &error) && WriteChanges(error) && Execute("COMMIT", &error)) {
        dirty_.clear();
        clearAll_ = false;
        if (saveFailing_) Log::Info("Key-value store " + path_ + ": saves again");
        saveFailing_ = false;
        return true;
    }
    // SQLite has rolled back on its own after some failures (a full disk); rolling back again
    // would only add a second, misleading error.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // Once a run of failures: a full disk stays full for every save after it.
    if (!saveFailing_) {
        Log::Error("Key-value store " + path_ + ": save failed, the store keeps its last save: " + error);
    }
    saveFailing_ = true;
    return false;
}

}  // namespace engine
