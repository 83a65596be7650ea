// The Text table: one row per UI text, one column per language the game is translated into.
#pragma once

#include <string>

#include "framework/data/VSheetData.h"

namespace Lurix {

class TextRowData : public VRowData {
    ENGINE_TYPE(TextRowData, VRowData)

    // Column names are the lower-case language names; simplified Chinese reads `chinese`.
    std::string english;
    std::string french;
    std::string german;
    std::string portuguese;
    std::string spanish;
    std::string italian;
    std::string russian;
    std::string chinese;
    std::string chinesetraditional;
    std::string japanese;

    ENGINE_FIELDS_DERIVED(TextRowData, VRowData, english, french, german, portuguese, spanish, italian,
                          russian, chinese, chinesetraditional, japanese)
};

class TextSheetData : public VSheetData<TextRowData> {
    ENGINE_TYPE(TextSheetData, VSheetData<TextRowData>)
};

}  // namespace Lurix
