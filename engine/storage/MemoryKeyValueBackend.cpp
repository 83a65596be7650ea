// In-memory key-value back end.
#include "engine/storage/MemoryKeyValueBackend.h"

namespace engine {

// Keeps the entries in a std::map, whose nodes stay put, so a pointer from Find survives writes to
// other keys.
const StoredValue* MemoryKeyValueBackend::Find(const std::string& key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

void MemoryKeyValueBackend::Set(const std::string& key, StoredValue value) {
    entries_.insert_or_assign(key, std::move(value));
}

void MemoryKeyValueBackend::Delete(const std::string& key) {
    // Erasing a key that is not there does nothing.
    entries_.erase(key);
}

void MemoryKeyValueBackend::DeleteAll() {
    entries_.clear();
}

}  // namespace engine
