// The persistent key-value store the framework calls through static functions. A key holds one
// int, float or string; setting another kind replaces it, and reading it as another kind gives
// the default. Writes are seen by reads at once and reach the disk at Save().
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/storage/KeyValueBackend.h"

namespace engine {

class KeyValueStore {
  public:
    static bool HasKey(const std::string& key);
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Commits every write since the last Save in one transaction. False on failure, the writes
    // kept for the next Save.
    static bool Save();
    // The last Save failed: what it held is not on disk (a run that ends so should say so).
    static bool lastSaveFailed();

    // Switches to the SQLite file at path (e.g. <persistentDataPath>/prefs.sqlite). On failure
    // the store runs in memory, the reason logged, and this returns false.
    static bool UseSqlite(const std::string& path);
    // Switches to a fresh, empty store in memory.
    static void UseMemory();
    // Switches to a given back end (tests keep one to look into it or reopen it).
    static void UseBackend(std::shared_ptr<KeyValueBackend> backend);
    static std::shared_ptr<KeyValueBackend> backend();
    // Lets go of the back end without saving; the store is then a fresh one in memory.
    static void Close();
};

}  // namespace engine
