// Locales of the system languages, and the text language's source.
#include "engine/platform/TextLanguage.h"

#include <array>
#include <atomic>
#include <string>

#include "engine/platform/Application.h"

namespace engine {
namespace {

// Atomic, so one thread may replace the source while another reads it; null means that none is
// set.
std::atomic<TextLanguageSource> source{nullptr};

// Each language's first two-letter code in the alphabet that the locale reader takes for it.
std::array<std::string, 43> MakeCodes() {
    std::array<std::string, 43> codes;
    for (char a = 'a'; a <= 'z'; ++a) {
        for (char b = 'a'; b <= 'z'; ++b) {
            const std::string code{a, b};
            // Asking the reader itself keeps both directions in agreement. Where codes share a
            // language the earlier wins: "he" over "iw", "nb" over "nn" and "no".
            const SystemLanguage language = SystemLanguageFromLocale(code);
            const auto index = static_cast<size_t>(language);
            if (language != SystemLanguage::Unknown && index < codes.size() && codes[index].empty()) {
                codes[index] = code;
            }
        }
    }
    return codes;
}

}  // namespace

std::string_view SystemLanguageLocale(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
            return "zh_CN";
        case SystemLanguage::ChineseTraditional:
            return "zh_TW";
        default:
            break;
    }
    // Built once, on the first call that gets here. It must be static, since the returned view
    // points into these strings.
    static const std::array<std::string, 43> codes = MakeCodes();
    const auto index = static_cast<size_t>(language);
    return index < codes.size() && !codes[index].empty() ? std::string_view(codes[index]) : "en";
}

void SetTextLanguageSource(TextLanguageSource next) {
    source.store(next);
}

SystemLanguage TextLanguage() {
    // Loaded once, so the pointer tested is the one called even if the source changes in between.
    const TextLanguageSource read = source.load();
    return read != nullptr ? read() : Application::systemLanguage();
}

}  // namespace engine
