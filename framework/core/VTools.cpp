// The framework's static helpers: text lookup and formatting, row and list helpers.
#include "framework/core/VTools.h"

#include <cctype>

#include "engine/core/LogOnce.h"
#include "framework/core/V.h"
#include "framework/core/VConfig.h"
#include "framework/data/TextSheetData.h"

namespace Lurix {

// Finds a text by key and language and fills in its arguments. The language gives a lower-case
// column name, the column is read from the row through its field table, and placeholders are then
// replaced by position. A missing column, or a missing row for a key other than 0, logs an error
// and yields no text.
std::string VTools::LanguageColumn(engine::SystemLanguage language) {
    if (language == engine::SystemLanguage::ChineseSimplified) language = engine::SystemLanguage::Chinese;
    std::string column(engine::SystemLanguageName(language));
    // tolower needs a value in the unsigned char range, so a negative char must be cast first.
    for (char& c : column) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return column;
}

std::string VTools::GetLanguageText(int32_t key, engine::SystemLanguage language,
                                    const std::vector<std::string>& args) {
    const auto row = V::SheetData<TextSheetData>("")->GetRowData(key, false);
    // Key 0 is a table's empty text cell: no text, and no fault.
    if (!row) {
        if (key == 0) return {};
        // Logged under the key, so a text asked for every frame reports once.
        engine::LogOnce::Error("text|" + std::to_string(key),
                               "text key " + std::to_string(key) + " is not in the Text table");
        return {};
    }
    // Unknown stands for the language the game is set to.
    if (language == engine::SystemLanguage::Unknown) {
        const auto config = V::GameConfig();
        language = config ? config->currentLanguage : engine::SystemLanguage::English;
    }
    std::string text = GetLanguageText(*row, language);
    return args.empty() ? text : FormatText(text, args);
}

std::string VTools::GetLanguageText(const TextRowData& textRowData, engine::SystemLanguage language) {
    const std::string column = LanguageColumn(language);
    const auto* field = TextRowData::Fields().Find(column);
    const std::string* text = field ? field->As<std::string>(textRowData) : nullptr;
    if (!text) {
        V::LogError(textRowData.GetType().fullName() + " 不包含 " + column + " 属性!");
        return {};
    }
    return *text;
}

std::string VTools::FormatText(std::string_view text, const std::vector<std::string>& args) {
    // With no arguments the text comes back as it is, doubled braces included.
    if (args.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // A doubled brace gives one literal brace, so {{0}} comes out as {0}.
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            size_t j = i + 1;
            size_t index = 0;
            bool digits = false;
            // At most nine digits are read, so the index cannot overflow.
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])) && j - i <= 9) {
                index = index * 10 + static_cast<size_t>(text[j] - '0');
                digits = true;
                ++j;
            }
            // With the single argument 3, {0}/{1} becomes 3/{1}: an index without an argument
            // falls through and is copied as written.
            if (digits && j < text.size() && text[j] == '}' && index < args.size()) {
                out += args[index];
                i = j + 1;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

int VTools::SortVRowDataByKey(const VRowData& a, const VRowData& b) {
    // Comparing avoids the overflow that subtracting keys far apart could bring.
    return a.key < b.key ? -1 : (a.key > b.key ? 1 : 0);
}

}  // namespace Lurix
