// The base of every config-table row: the integer key that the table's index finds it by.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/TypeInfo.h"

namespace Lurix {

class VRowData : public engine::Reflected {
    ENGINE_TYPE(VRowData, engine::Reflected)

    // Unique within one table asset.
    int32_t key = 0;

    ENGINE_FIELDS(VRowData, key)

    // True when the text is neither empty nor "0" (how sheets mark an unset cell).
    static bool isValidString(const std::string& str) { return !str.empty() && str != "0"; }
};

}  // namespace Lurix
