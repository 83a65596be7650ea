// The static key-value store over its current back end (in memory until one is chosen).
#include "engine/storage/KeyValueStore.h"

#include "engine/storage/MemoryKeyValueBackend.h"
#include "engine/storage/SqliteKeyValueBackend.h"

namespace engine {
namespace {

// Forwards the static calls to one shared back end, created in memory at first use. Callers get a
// reference to the pointer itself, so assigning to it is how the store switches back ends. A
// switch neither saves nor copies the old entries, and the old back end lives on only if someone
// else holds it, for instance through backend(). The typed getters all go through Read.
std::shared_ptr<KeyValueBackend>& current() {
    static std::shared_ptr<KeyValueBackend> backend = std::make_shared<MemoryKeyValueBackend>();
    return backend;
}

// Null both for a missing key and for a value of another kind, with no conversion: a key holding
// the float 1.5 gives GetInt its default. The pointer lasts only until the next write, so the
// getters copy the value at once.
template <typename T>
const T* Read(const std::string& key) {
    const StoredValue* value = current()->Find(key);
    return value ? std::get_if<T>(value) : nullptr;
}

}  // namespace

// True for a value of any kind, so a getter may still return its default for this key.
bool KeyValueStore::HasKey(const std::string& key) {
    return current()->Find(key) != nullptr;
}

int32_t KeyValueStore::GetInt(const std::string& key, int32_t defaultValue) {
    const auto* value = Read<int32_t>(key);
    return value ? *value : defaultValue;
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) {
    const auto* value = Read<float>(key);
    return value ? *value : defaultValue;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) {
    const auto* value = Read<std::string>(key);
    return value ? *value : defaultValue;
}

void KeyValueStore::SetInt(const std::string& key, int32_t value) {
    current()->Set(key, value);
}
void KeyValueStore::SetFloat(const std::string& key, float value) {
    current()->Set(key, value);
}
void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    current()->Set(key, value);
}
void KeyValueStore::DeleteKey(const std::string& key) {
    current()->Delete(key);
}
void KeyValueStore::DeleteAll() {
    current()->DeleteAll();
}
namespace {
bool g_lastSaveFailed = false;
}  // namespace

bool KeyValueStore::Save() {
    // Each Save overwrites the flag, so one success clears an earlier failure.
    g_lastSaveFailed = !current()->Save();
    return !g_lastSaveFailed;
}

bool KeyValueStore::lastSaveFailed() {
    return g_lastSaveFailed;
}

bool KeyValueStore::UseSqlite(const std::string& path) {
    // Close the old file first, so reopening the same path sees only what was saved.
    current() = std::make_shared<MemoryKeyValueBackend>();
    std::shared_ptr<KeyValueBackend> sqlite = SqliteKeyValueBackend::Open(path);
    // The empty memory store set above stays in use, without the entries of the previous back end.
    if (!sqlite) return false;
    current() = std::move(sqlite);
    return true;
}

void KeyValueStore::UseMemory() {
    current() = std::make_shared<MemoryKeyValueBackend>();
}

void KeyValueStore::UseBackend(std::shared_ptr<KeyValueBackend> backend) {
    // A null back end selects a fresh memory store, so current() is never left null.
    current() = backend ? std::move(backend) : std::make_shared<MemoryKeyValueBackend>();
}

std::shared_ptr<KeyValueBackend> KeyValueStore::backend() {
    return current();
}

void KeyValueStore::Close() {
    UseMemory();
    // The switching functions leave this flag as it was; besides Save, only Close changes it.
    g_lastSaveFailed = false;
}

}  // namespace engine
