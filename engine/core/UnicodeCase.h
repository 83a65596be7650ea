// Case mapping of UTF-8 text by the Unicode rules, through ICU: every script that has cases, with
// the special rules of a language when its locale is given (Turkish dotted i, Greek accents).
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The text in upper case under the locale's rules ("" for the language-neutral ones). Bytes that
// are not valid UTF-8 come back as U+FFFD.
std::string ToUpperCase(std::string_view utf8, const std::string& locale = {});

}  // namespace engine
