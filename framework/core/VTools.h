// The framework's static helpers: texts of the Text table in a language, formatted by position,
// and small row and list helpers.
#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/platform/SystemLanguage.h"

namespace Lurix {

class TextRowData;
class VRowData;

class VTools {
  public:
    // Text key in the current language, with {0}, {1}, ... replaced by the arguments in order.
    // The empty string when the key has no row.
    template <class... Args>
    static std::string GetLanguageText(int32_t key, const Args&... args) {
        return GetLanguageText(key, engine::SystemLanguage::Unknown,
                               std::vector<std::string>{ArgText(args)...});
    }
    // The same in a given language; Unknown stands for the current one.
    static std::string GetLanguageText(int32_t key, engine::SystemLanguage language,
                                       const std::vector<std::string>& args = {});
    // The row's column for the language, as stored; the empty string and an error when the row
    // class has no column for it.
    static std::string GetLanguageText(const TextRowData& textRowData, engine::SystemLanguage language);

    // The column a language reads: its lower-case name, simplified Chinese reading "chinese".
    static std::string LanguageColumn(engine::SystemLanguage language);

    // Replaces {n} by args[n]. The text is data: a placeholder without its argument, a stray or
    // unbalanced brace and anything that is not a plain index stay as written; "{{" and "}}" are
    // single braces. Without arguments the text comes back unchanged.
    static std::string FormatText(std::string_view text, const std::vector<std::string>& args);

    // Orders rows by key, ascending: negative, zero or positive.
    static int SortVRowDataByKey(const VRowData& a, const VRowData& b);

    template <class Seq>
    static auto ToDynList(const Seq& sequence) {
        using T = std::decay_t<decltype(*std::begin(sequence))>;
        return std::vector<T>(std::begin(sequence), std::end(sequence));
    }

    // How an argument value reads inside a text.
    static std::string ArgText(const std::string& value) { return value; }
    static std::string ArgText(std::string_view value) { return std::string(value); }
    static std::string ArgText(const char* value) { return value ? value : ""; }
    static std::string ArgText(bool value) { return value ? "True" : "False"; }
    template <class N>
    requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>) static std::string ArgText(N value) {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }
};

}  // namespace Lurix
