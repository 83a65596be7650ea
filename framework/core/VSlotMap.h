// A map enumerated in slot order: a removal frees its slot and the next addition takes the most
// recently freed slot, else a new one at the end. The module registry and the scheduler depend
// on this order (a replacing module takes the slot of the one it replaced).
#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Lurix {

template <class Key, class Value, class Hash = std::hash<Key>>
class VSlotMap {
  public:
    bool Contains(const Key& key) const { return index_.count(key) != 0; }

    Value* Find(const Key& key) {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second].entry->second;
    }
    const Value* Find(const Key& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second].entry->second;
    }

    // False, and nothing changes, when the key is already there.
    bool Add(const Key& key, Value value) {
        if (Contains(key)) return false;
        size_t slot;
        if (freeHead_ >= 0) {
            slot = static_cast<size_t>(freeHead_);
            freeHead_ = slots_[slot].nextFree;
        } else {
            slot = slots_.size();
            slots_.emplace_back();
        }
        slots_[slot].entry.emplace(key, std::move(value));
        slots_[slot].nextFree = -1;
        index_.emplace(key, slot);
        return true;
    }

    bool Remove(const Key& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) return false;
        const size_t slot = it->second;
        index_.erase(it);
        slots_[slot].entry.reset();
        slots_[slot].nextFree = freeHead_;
        freeHead_ = static_cast<long>(slot);
        return true;
    }

    void Clear() {
        slots_.clear();
        index_.clear();
        freeHead_ = -1;
    }

    size_t size() const { return index_.size(); }
    bool empty() const { return index_.empty(); }

    // Calls f(key, value) for every entry in slot order. f must not change the map.
    template <class F>
    void ForEach(F&& f) const {
        for (const auto& s : slots_) {
            if (s.entry) f(s.entry->first, s.entry->second);
        }
    }

    // The entries in slot order.
    std::vector<std::pair<Key, Value>> Entries() const {
        std::vector<std::pair<Key, Value>> out;
        out.reserve(size());
        ForEach([&](const Key& k, const Value& v) { out.emplace_back(k, v); });
        return out;
    }

  private:
    struct Slot {
        std::optional<std::pair<Key, Value>> entry;
        long nextFree = -1;
    };
    std::vector<Slot> slots_;
    std::unordered_map<Key, size_t, Hash> index_;
    long freeHead_ = -1;
};

}  // namespace Lurix
