// Where a text may break into lines, by its language's rules: ICU's line-break iterator with the
// strict rules, so that no line of Chinese or Japanese starts with closing punctuation, a small
// kana or the long-vowel mark, and Latin words break at spaces and after hyphens. Measuring and
// placing stay with the presenter.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

class LineBreaker {
  public:
    // The byte offsets into the UTF-8 text where a new line may start, ascending, the text's
    // end included; an empty text has none. The locale is a POSIX or ICU name ("ja",
    // "zh_CN"); an unknown one gets the root rules.
    static std::vector<size_t> Breaks(std::string_view text, std::string_view locale);
};

}  // namespace engine
