// Line-break opportunities from ICU, one iterator kept per locale and thread.
#include "engine/ui/LineBreaker.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/utext.h>

#include <map>
#include <memory>
#include <string>

namespace engine {
namespace {

// Building an iterator loads its rules, far dearer than running it over a text.
icu::BreakIterator* IteratorFor(std::string_view locale) {
    thread_local std::map<std::string, std::unique_ptr<icu::BreakIterator>, std::less<>> iterators;
    if (const auto it = iterators.find(locale); it != iterators.end()) return it->second.get();
    UErrorCode status = U_ZERO_ERROR;
    const std::string name = std::string(locale) + "@lb=strict";
    std::unique_ptr<icu::BreakIterator> iterator(
        icu::BreakIterator::createLineInstance(icu::Locale::createCanonical(name.c_str()), status));
    if (U_FAILURE(status)) iterator.reset();
    return iterators.emplace(std::string(locale), std::move(iterator)).first->second.get();
}

}  // namespace

std::vector<size_t> LineBreaker::Breaks(std::string_view text, std::string_view locale) {
    std::vector<size_t> out;
    if (text.empty()) return out;
    icu::BreakIterator* iterator = IteratorFor(locale);
    UErrorCode status = U_ZERO_ERROR;
    UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    if (iterator != nullptr && U_SUCCESS(status)) iterator->setText(utext, status);
    if (iterator == nullptr || U_FAILURE(status)) {
        // Without the rules the text is one unbreakable piece rather than broken anywhere.
        utext_close(utext);
        out.push_back(text.size());
        return out;
    }
    // Offsets into UTF-8 text are byte offsets.
    for (int32_t at = iterator->next(); at != icu::BreakIterator::DONE; at = iterator->next()) {
        out.push_back(static_cast<size_t>(at));
    }
    // The iterator keeps no pointer into the text past this call.
    UText empty = UTEXT_INITIALIZER;
    UErrorCode ignored = U_ZERO_ERROR;
    utext_openUChars(&empty, nullptr, 0, &ignored);
    iterator->setText(&empty, ignored);
    utext_close(&empty);
    utext_close(utext);
    return out;
}

}  // namespace engine
