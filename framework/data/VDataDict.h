// A saved list of keyed records with a dictionary from key to its records, built on first use.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Fields.h"
#include "framework/data/VData.h"

namespace Lurix {

template <class K, class R, class D>
class VDataDict {
  public:
    using DataPtr = std::shared_ptr<D>;
    virtual ~VDataDict() = default;

    // Key → its records in list order; built from _dataList on first use.
    virtual std::map<int32_t, std::vector<DataPtr>>& dict() {
        if (!_built) {
            _dict.clear();
            for (const auto& data : _dataList) {
                if (data) _dict[data->key()].push_back(data);
            }
            _built = true;
        }
        return _dict;
    }

    bool HasData(int32_t key_) {
        const auto it = dict().find(key_);
        return it != dict().end() && !it->second.empty();
    }
    bool HasData(const DataPtr& data_) {
        if (!data_) return false;
        const auto it = dict().find(data_->key());
        return it != dict().end() &&
               std::find(it->second.begin(), it->second.end(), data_) != it->second.end();
    }
    std::vector<int32_t> GetKeys() {
        std::vector<int32_t> keys;
        for (const auto& [key, list] : dict()) keys.push_back(key);
        return keys;
    }
    DataPtr GetData(int32_t key_) {
        const auto it = dict().find(key_);
        return it == dict().end() || it->second.empty() ? nullptr : it->second.front();
    }
    std::vector<DataPtr> GetDatas(int32_t key_) {
        const auto it = dict().find(key_);
        return it == dict().end() ? std::vector<DataPtr>{} : it->second;
    }
    std::vector<DataPtr> GetDatas() const { return _dataList; }

    // Appends the record to the list, and to its key's records unless they already hold it.
    bool AddData(const DataPtr& addData) {
        if (!addData) return false;
        auto& list = dict()[addData->key()];
        _dataList.push_back(addData);
        if (std::find(list.begin(), list.end(), addData) == list.end()) list.push_back(addData);
        return true;
    }
    // Removes a held record; a key left without records is dropped.
    bool DelData(const DataPtr& delData) {
        if (!delData) return false;
        auto& d = dict();
        const auto it = d.find(delData->key());
        if (it == d.end()) return false;
        auto& list = it->second;
        const auto found = std::find(list.begin(), list.end(), delData);
        if (found == list.end()) return false;
        list.erase(found);
        if (list.empty()) d.erase(it);
        std::erase(_dataList, delData);
        return true;
    }

    // The saved form {"_dataList": [record, ...]}, each record by its own field list.
    engine::Json ToJson() const {
        engine::Json list = engine::Json::array();
        for (const auto& data : _dataList) list.push_back(data ? engine::ToJson(*data) : engine::Json());
        return engine::Json{{"_dataList", std::move(list)}};
    }
    // Replaces the records; a missing or malformed list leaves none.
    void FromJson(const engine::Json& in) {
        _dataList.clear();
        _built = false;
        const auto it = in.is_object() ? in.find("_dataList") : in.end();
        if (!in.is_object() || it == in.end() || !it->is_array()) return;
        for (const auto& item : *it) {
            if (!item.is_object()) continue;
            auto data = std::make_shared<D>();
            engine::FromJson(*data, item);
            _dataList.push_back(std::move(data));
        }
    }

    std::vector<DataPtr> _dataList;

  private:
    std::map<int32_t, std::vector<DataPtr>> _dict;
    bool _built = false;
};

}  // namespace Lurix
