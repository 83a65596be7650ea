// What a key-value store back end offers: one value of one kind per key, and a Save that makes
// the writes so far durable in one step.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// int, float or string; the index is the kind.
using StoredValue = std::variant<int32_t, float, std::string>;

class KeyValueBackend {
  public:
    virtual ~KeyValueBackend() = default;

    // The value under key, or nullptr. Valid until the next write.
    virtual const StoredValue* Find(const std::string& key) const = 0;
    // Replaces whatever the key held, of any kind.
    virtual void Set(const std::string& key, StoredValue value) = 0;
    virtual void Delete(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Makes every write so far durable, all or nothing. False (writes kept for the next try) on failure.
    virtual bool Save() = 0;
};

}  // namespace engine
