// A config table of rows of class T: the rows in sheet order and the index by key, built on first use.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/data/VCellText.h"
#include "framework/data/VSheetDataBase.h"

namespace Lurix {

template <class T>
class VSheetData : public VSheetDataBase {
  public:
    using RowType = T;
    using RowList = std::vector<std::shared_ptr<T>>;
    using RowDict = std::unordered_map<int32_t, std::shared_ptr<T>>;

    VSheetData() : _rows(std::make_shared<RowList>()) {}

    const RowList& rows() const { return *_rows; }
    // For code that builds a table; the index is not rebuilt once it has been read.
    RowList& mutableRows() { return *_rows; }

    // Built on the first read that finds rows: the first row of a key wins, each repetition is an error.
    const RowDict& key2RowDataDict() const {
        if (!_key2RowDataDict.empty()) return _key2RowDataDict;
        for (const auto& row : *_rows) {
            if (!row) continue;
            if (!_key2RowDataDict.emplace(row->key, row).second) LogDuplicateKey(row->key);
        }
        return _key2RowDataDict;
    }

    // Null when missing; a warning unless the key is 0 or the caller only probes (tryGet).
    std::shared_ptr<T> GetRowData(int32_t key, bool tryGet = false) const {
        const RowDict& dict = key2RowDataDict();
        const auto it = dict.find(key);
        if (it != dict.end()) return it->second;
        if (key != 0 && !tryGet) LogMissingRow(key);
        return nullptr;
    }
    std::shared_ptr<T> GetRowData(uint32_t key, bool tryGet = false) const {
        if (key > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())) {
            if (!tryGet) LogMissingRow(key);
            return nullptr;
        }
        return GetRowData(static_cast<int32_t>(key), tryGet);
    }

    // Shares the other table's row list (the same list, not a copy) and forgets this index.
    void CopyDataFromOther(const VSheetData<T>& holder) {
        _key2RowDataDict.clear();
        _rows = holder._rows;
    }

    const engine::TypeInfo& rowType() const override { return T::StaticType(); }
    size_t rowCount() const override { return _rows->size(); }
    std::shared_ptr<VRowData> rowAt(size_t index) const override {
        return index < _rows->size() ? (*_rows)[index] : nullptr;
    }
    std::shared_ptr<VRowData> NewRow() const override { return std::make_shared<T>(); }
    bool AppendRow(std::shared_ptr<VRowData> row) override {
        auto typed = std::dynamic_pointer_cast<T>(row);
        if (!typed) return false;
        _rows->push_back(std::move(typed));
        return true;
    }

    std::vector<std::string> columnNames() const override {
        std::vector<std::string> names;
        for (const auto& field : T::Fields().fields()) names.push_back(field->name());
        return names;
    }
    bool HasColumn(std::string_view column) const override { return T::Fields().Find(column) != nullptr; }
    bool SetCell(VRowData& row, std::string_view column, std::string_view text,
                 std::string& error) const override {
        const auto* field = T::Fields().Find(column);
        auto* typed = dynamic_cast<T*>(&row);
        if (!field || !typed) {
            error = "no column \"" + std::string(column) + "\" in " + T::StaticType().fullName();
            return false;
        }
        return VCellText::Parse(field->type(), field->Address(*typed), text, error);
    }

    void ReadRows(const engine::Json& rows) override {
        _key2RowDataDict.clear();
        _rows = std::make_shared<RowList>();
        if (!rows.is_array()) return;
        _rows->reserve(rows.size());
        size_t badRows = 0;
        size_t firstBad = 0;
        std::vector<std::string> badColumns;
        for (const auto& item : rows) {
            auto row = std::make_shared<T>();
            std::vector<std::string> bad;
            if (!T::Fields().Read(*row, item, &bad) && badRows++ == 0) {
                firstBad = _rows->size();
                badColumns = std::move(bad);
            }
            _rows->push_back(std::move(row));
        }
        if (badRows > 0) LogBadRows(badRows, firstBad, badColumns);
    }
    engine::Json WriteRows() const override {
        engine::Json out = engine::Json::array();
        for (const auto& row : *_rows) {
            engine::Json item = engine::Json::object();
            if (row) T::Fields().Write(*row, item);
            out.push_back(std::move(item));
        }
        return out;
    }

  private:
    std::shared_ptr<RowList> _rows;
    mutable RowDict _key2RowDataDict;
};

}  // namespace Lurix
