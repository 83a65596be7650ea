// Reading the JSON form of a table asset in the packer's checks: its rows, an integer cell and
// the set of keys; anything missing or of another type reads as empty or 0.
#pragma once

#include <set>

#include "engine/core/Fields.h"

namespace zuvu_tools {

inline const engine::Json& RowsOf(const engine::Json& table) {
    static const engine::Json none = engine::Json::array();
    return table.is_object() && table.contains("rows") && table["rows"].is_array() ? table["rows"] : none;
}

inline long long IntOf(const engine::Json& row, const char* column) {
    return row.contains(column) && row[column].is_number_integer() ? row[column].get<long long>() : 0;
}

inline std::set<long long> KeysOf(const engine::Json& table) {
    std::set<long long> keys;
    for (const auto& row : RowsOf(table)) keys.insert(IntOf(row, "key"));
    return keys;
}

}  // namespace zuvu_tools
