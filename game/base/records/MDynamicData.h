// Saved records keyed by the id of their config row, and the keyed store that keeps them in order
// and finds them by key through an index built on first use.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Fields.h"

namespace Lurix {

class MDynamicData {
  public:
    MDynamicData() = default;
    explicit MDynamicData(int32_t key) : _key(key) {}
    virtual ~MDynamicData() = default;

    int32_t key() const { return _key; }

    // Saved; set by the constructor (or read from the archive) and never changed.
    int32_t _key = 0;
    ENGINE_FIELDS(MDynamicData, _key)
};

template <class T>
class MAllDynamicData {
  public:
    using Record = std::shared_ptr<T>;
    using Index = std::unordered_map<int32_t, Record>;

    virtual ~MAllDynamicData() = default;

    // The key index, built on first use: every key maps to the first record that has it.
    const Index& dict() {
        if (!_dict) {
            _dict.emplace();
            if (dynamicDataList.empty()) ReadOldDataList();
            for (const auto& record : dynamicDataList) {
                if (record) _dict->emplace(record->key(), record);
            }
        }
        return *_dict;
    }

    bool HasData(int32_t key_) { return dict().count(key_) != 0; }
    Record GetData(int32_t key_) {
        const auto& index = dict();
        const auto it = index.find(key_);
        return it == index.end() ? nullptr : it->second;
    }
    // False for null or a key already indexed.
    bool AddData(const Record& addData) {
        if (!addData || HasData(addData->key())) return false;
        dynamicDataList.push_back(addData);
        _dict->emplace(addData->key(), addData);
        return true;
    }
    // False for null or a key not indexed; removes that record object.
    bool DelData(const Record& delData) {
        if (!delData || !HasData(delData->key())) return false;
        const auto it = std::find(dynamicDataList.begin(), dynamicDataList.end(), delData);
        if (it != dynamicDataList.end()) dynamicDataList.erase(it);
        _dict->erase(delData->key());
        return true;
    }
    void ClearData() {
        dynamicDataList.clear();
        if (_dict) _dict->clear();
    }
    // Drops the index after the list was replaced (a read of the saved form); the next lookup
    // builds it again from the list.
    void ForgetIndex() { _dict.reset(); }

    // Saved: the records in the order they were added.
    std::vector<Record> dynamicDataList;
    ENGINE_FIELDS(MAllDynamicData, dynamicDataList)

  protected:
    // Runs once while the index is built from an empty list, so a store can take over the
    // records of an older saved form.
    virtual void ReadOldDataList() {}

  private:
    std::optional<Index> _dict;
};

}  // namespace Lurix
