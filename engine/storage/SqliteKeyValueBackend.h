// The persistent key-value back end: one SQLite file, read whole at open, written only by Save.
// Writes between saves live in memory, so a process killed before Save leaves the file as it
// was at the last Save, and one killed during Save leaves it as it was before or after it.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/storage/KeyValueBackend.h"

struct sqlite3;

namespace engine {

class SqliteKeyValueBackend : public KeyValueBackend {
  public:
    // Opens (creating the file and its folder) the store at path; nullptr, with the reason in
    // the log, when the file cannot be opened. A file that is damaged or no store is moved aside
    // (to path + ".broken-" + local time, with its write-ahead log), the log saying where, and a
    // fresh store starts in its place. A file another connection holds is waited for up to
    // kBusyWaitMs; exclusive takes the file for this connection alone until it closes, and a
    // file held that way by another process fails the open with inUse set.
    static std::unique_ptr<SqliteKeyValueBackend> Open(const std::string& path, bool exclusive = false,
                                                       bool* inUse = nullptr);
    static constexpr int kBusyWaitMs = 2000;
    // Closes the file; unsaved writes are dropped.
    ~SqliteKeyValueBackend() override;
    SqliteKeyValueBackend(const SqliteKeyValueBackend&) = delete;
    SqliteKeyValueBackend& operator=(const SqliteKeyValueBackend&) = delete;

    const StoredValue* Find(const std::string& key) const override;
    void Set(const std::string& key, StoredValue value) override;
    void Delete(const std::string& key) override;
    void DeleteAll() override;
    bool Save() override;

    const std::string& path() const { return path_; }
    // Caps the file at that many pages, as a full disk would (for tests).
    void LimitPages(int pages);
    bool hasUnsavedChanges() const { return clearAll_ || !dirty_.empty(); }

  private:
    SqliteKeyValueBackend(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
    static std::unique_ptr<SqliteKeyValueBackend> OpenFile(const std::string& path, bool exclusive,
                                                           bool& damaged, bool& inUse);
    bool Load();
    // Whether the file passes SQLite's quick integrity check.
    bool Check();
    // With error null, a failure is logged; otherwise its message goes there.
    bool Execute(const char* sql, std::string* error = nullptr);
    bool WriteChanges(std::string& error);

    sqlite3* db_;
    std::string path_;
    // What the store holds now: the file as loaded plus every write since.
    std::map<std::string, StoredValue> entries_;
    // Keys written or deleted since the last Save, and whether everything was deleted first.
    std::set<std::string> dirty_;
    bool clearAll_ = false;
    // Set by a failed Check.
    bool damaged_ = false;
    // The last Save failed (and was logged): the next failures are not logged again.
    bool saveFailing_ = false;
};

}  // namespace engine
