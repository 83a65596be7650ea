// Strict cell reading for the table packer.
#include "framework/data/VCellText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/data/VBaseLists.h"

namespace Lurix {

namespace {

// Returns trimmed views into the caller's text, which must outlive them. Empty parts vanish
// instead of becoming defaults, so "1,,3" gives two parts and the 3 moves to index 1.
std::vector<std::string_view> SplitSkipEmpty(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Running one step past the last character flushes the final part, which no separator follows;
    // the size test comes first so that text[i] is not read there.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || separators.find(text[i]) != std::string_view::npos) {
            const std::string_view part = VCellText::Trim(text.substr(start, i - start));
            if (!part.empty()) parts.push_back(part);
            start = i + 1;
        }
    }
    return parts;
}

// A blank cell succeeds with 0, while a failure leaves out as it was.
bool ParseValue(std::string_view text, int32_t& out, std::string& error) {
    text = VCellText::Trim(text);
    if (text.empty()) {
        out = 0;
        return true;
    }
    // std::from_chars does not accept a leading plus sign, so "+5" would be refused without this.
    if (text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The error code catches text without digits and overflow such as 2147483648; the end test
    // catches leftovers, as in "12a" or "3.0", where reading stops early with a valid number.
    if (ec != std::errc() || end != text.data() + text.size()) {
        error = "\"" + std::string(text) + "\" is not a 32-bit integer";
        return false;
    }
    out = value;
    return true;
}

bool ParseValue(std::string_view text, int64_t& out, std::string& error) {
    text = VCellText::Trim(text);
    if (text.empty()) {
        out = 0;
        return true;
    }
    if (text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        error = "\"" + std::string(text) + "\" is not a 64-bit integer";
        return false;
    }
    out = value;
    return true;
}

bool ParseValue(std::string_view text, uint8_t& out, std::string& error) {
    int32_t value = 0;
    if (!ParseValue(text, value, error)) return false;
    // Tested before the cast, which would wrap: 256 would be stored as 0.
    if (value < 0 || value > 255) {
        error = "\"" + std::string(VCellText::Trim(text)) + "\" is not a byte (0 to 255)";
        return false;
    }
    out = static_cast<uint8_t>(value);
    return true;
}

bool ParseValue(std::string_view text, float& out, std::string& error) {
    text = VCellText::Trim(text);
    if (text.empty()) {
        out = 0;
        return true;
    }
    if (text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars reads "inf" and "nan" without an error, so the finite test is what refuses
    // them.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        error = "\"" + std::string(text) + "\" is not a number";
        return false;
    }
    out = value;
    return true;
}

bool ParseValue(std::string_view text, bool& out, std::string& error) {
    text = VCellText::Trim(text);
    // Only these exact spellings count: "2", "yes" or "tRUE" is an error, not a silent false.
    if (text.empty() || text == "0" || text == "false" || text == "FALSE" || text == "False") {
        out = false;
        return true;
    }
    if (text == "1" || text == "true" || text == "TRUE" || text == "True") {
        out = true;
        return true;
    }
    error = "\"" + std::string(text) + "\" is not a bool (0, 1, true or false)";
    return false;
}

// Cannot fail, and keeps the blanks around a plain string cell; strings inside a list arrive
// already trimmed by SplitSkipEmpty.
bool ParseValue(std::string_view text, std::string& out, std::string&) {
    out = std::string(text);
    return true;
}

// ParseValue is chosen by the element type, and its overloads must stand above this template,
// because lookup for a type such as int32_t does not find later ones.
template <class T>
bool ParseList(std::string_view text, std::vector<T>& out, std::string_view separators, std::string& error) {
    std::vector<T> values;
    for (const std::string_view part : SplitSkipEmpty(text, separators)) {
        T value{};
        if (!ParseValue(part, value, error)) return false;
        values.push_back(value);
    }
    // Handed over only after every part has parsed, so one bad part leaves the old list whole.
    out = std::move(values);
    return true;
}

// Splits groups first, then their parts: "1,2;3" gives {1,2} and {3}.
template <class Wrapper>
bool ParseListList(std::string_view text, std::vector<Wrapper>& out, std::string& error) {
    std::vector<Wrapper> groups;
    for (const std::string_view group : SplitSkipEmpty(text, VCellText::kGroupSeparators)) {
        Wrapper wrapper;
        if (!ParseList(group, wrapper.list, VCellText::kListSeparators, error)) return false;
        // A group of bare commas passes the first split but holds no values; it is dropped, so
        // "1;,;2" gives two groups.
        if (!wrapper.list.empty()) groups.push_back(std::move(wrapper));
    }
    out = std::move(groups);
    return true;
}

// Calls f with the member typed, or returns false for a type that is not a column type.
template <class F>
bool WithTyped(const std::type_info& type, void* member, F&& f) {
// Each use returns on a match, and f is compiled for every listed type, so it must accept them
// all. The cast relies on type being the member's real type.
#define LURIX_CELL_TYPE(T) \
    if (type == typeid(T)) return f(static_cast<T*>(member));
    // A new list-of-holders type also belongs in kIsWrapperList; otherwise Parse sends it to
    // ParseList, which has no ParseValue for a holder and does not compile.
    LURIX_CELL_TYPE(int32_t)
    LURIX_CELL_TYPE(int64_t)
    LURIX_CELL_TYPE(uint8_t)
    LURIX_CELL_TYPE(float)
    LURIX_CELL_TYPE(bool)
    LURIX_CELL_TYPE(std::string)
    LURIX_CELL_TYPE(std::vector<int32_t>)
    LURIX_CELL_TYPE(std::vector<uint8_t>)
    LURIX_CELL_TYPE(std::vector<float>)
    LURIX_CELL_TYPE(std::vector<bool>)
    LURIX_CELL_TYPE(std::vector<std::string>)
    LURIX_CELL_TYPE(std::vector<BaseIntList>)
    LURIX_CELL_TYPE(std::vector<BaseByteList>)
    LURIX_CELL_TYPE(std::vector<BaseFloatList>)
    LURIX_CELL_TYPE(std::vector<BaseBoolList>)
    LURIX_CELL_TYPE(std::vector<BaseStringList>)
#undef LURIX_CELL_TYPE
    return false;
}

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// These types match IsVector as well, so Parse has to test this first.
template <class T>
constexpr bool kIsWrapperList =
    std::is_same_v<T, std::vector<BaseIntList>> || std::is_same_v<T, std::vector<BaseByteList>> ||
    std::is_same_v<T, std::vector<BaseFloatList>> || std::is_same_v<T, std::vector<BaseBoolList>> ||
    std::is_same_v<T, std::vector<BaseStringList>>;

}  // namespace

std::string_view VCellText::Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    // Blank text ends here; substr with npos as its start would throw.
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// The null member is harmless because this lambda ignores its pointer and only reports that a type
// matched.
bool VCellText::IsColumnType(const std::type_info& type) {
    return WithTyped(type, nullptr, [](auto*) { return true; });
}

bool VCellText::Parse(const std::type_info& type, void* member, std::string_view text, std::string& error) {
    // WithTyped returns false both for an unknown type and for a failed parse; asking first gives
    // the unknown type its own message.
    if (!IsColumnType(type)) {
        error = std::string("the column's type ") + type.name() + " has no cell form";
        return false;
    }
    return WithTyped(type, member, [&](auto* typed) {
        auto& value = *typed;
        using T = std::decay_t<decltype(value)>;
        // The choice is made at compile time, so each type compiles only the parser that fits it.
        if constexpr (kIsWrapperList<T>) {
            return ParseListList(text, value, error);
        } else if constexpr (IsVector<T>::value && !std::is_same_v<T, std::string>) {
            return ParseList(text, value, kListSeparators, error);
        } else {
            return ParseValue(text, value, error);
        }
    });
}

}  // namespace Lurix
