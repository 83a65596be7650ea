// Percent-escaping of URL parts.
#include "engine/net/UriEscape.h"

namespace engine {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool IsAlphaNumeric(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool IsUnreserved(unsigned char c) {
    return IsAlphaNumeric(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

bool IsSegmentCharacter(unsigned char c) {
    return IsUnreserved(c) ||
           (c != 0 && std::string_view("!$&'()*+,;=:@").find(static_cast<char>(c)) != std::string_view::npos);
}

// Works byte by byte, with keep deciding which bytes stay, so a UTF-8 "é" (C3 A9) becomes
// "%C3%A9".
template <typename Keep>
std::string Escape(std::string_view text, Keep keep) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // A plain char may be negative, which would give an index outside kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (keep(c)) {
            out += ch;
        } else {
            out += '%';
            // High four bits first: "/" is 0x2F, so 2 and 15 give "%2F".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Returns -1 for a character that is not a hex digit; UnescapeUri relies on that.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string EscapeUriComponent(std::string_view text) {
    return Escape(text, IsUnreserved);
}

std::string EscapePathSegment(std::string_view text) {
    return Escape(text, IsSegmentCharacter);
}

std::string UrlFormEncode(std::string_view text) {
    // Spaces pass through here and become "+" below. A "+" in the text is already "%2B" by then,
    // so the two cannot be confused.
    std::string out = Escape(text, [](unsigned char c) {
        return IsAlphaNumeric(c) || c == '*' || c == '-' || c == '.' || c == '_' || c == ' ';
    });
    for (char& c : out) {
        if (c == ' ') c = '+';
    }
    return out;
}

std::string UrlFormEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Each field adds at least "=", so out is empty only before the first one, even when names
        // and values are empty.
        if (!out.empty()) out += '&';
        out += UrlFormEncode(name);
        out += '=';
        out += UrlFormEncode(value);
    }
    return out;
}

std::string UnescapeUri(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text: "%4" at the end is copied as it is.
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
            HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            // Skips the digits just used, so the result is not decoded again: "%2541" gives "%41".
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace engine
