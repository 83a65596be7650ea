// Case mapping through ICU.
#include "engine/core/UnicodeCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace engine {

// Converts the text to ICU's UTF-16 string, maps it as a whole and converts back, so the length
// may change: "ß" becomes "SS".
std::string ToUpperCase(std::string_view utf8, const std::string& locale) {
    icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    text.toUpper(locale.empty() ? icu::Locale::getRoot() : icu::Locale(locale.c_str()));
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace engine
