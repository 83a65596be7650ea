// A key-value store back end that lives in memory only, for tests and as the fallback.
#pragma once

#include <map>

#include "engine/storage/KeyValueBackend.h"

namespace engine {

class MemoryKeyValueBackend : public KeyValueBackend {
  public:
    const StoredValue* Find(const std::string& key) const override;
    void Set(const std::string& key, StoredValue value) override;
    void Delete(const std::string& key) override;
    void DeleteAll() override;
    bool Save() override { return true; }

    size_t size() const { return entries_.size(); }
    const std::map<std::string, StoredValue>& entries() const { return entries_; }

  private:
    std::map<std::string, StoredValue> entries_;
};

}  // namespace engine
