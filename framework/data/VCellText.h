// Strict reading of one sheet cell into a row member of a known column type. The table packer
// uses it to refuse a cell that does not parse, where the run-time parsers fall back to defaults.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Lurix {

class VCellText {
  public:
    // Lists split at any of these characters; lists of lists split groups first, then parts.
    static constexpr std::string_view kListSeparators = ",";
    static constexpr std::string_view kGroupSeparators = ";";

    // Reads text into the member at address, whose type is type. False, with the reason in error,
    // when the text does not parse or the type is not a column type. An empty cell is the default.
    static bool Parse(const std::type_info& type, void* member, std::string_view text, std::string& error);
    // Whether Parse knows the type.
    static bool IsColumnType(const std::type_info& type);
    // The text without leading and trailing blanks.
    static std::string_view Trim(std::string_view text);
};

}  // namespace Lurix
