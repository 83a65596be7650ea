// Hash128 text form.
#include "engine/assets/Hash128.h"

#include <cstdio>

namespace engine {

// Converts the four words to hex text and back, with word 0 as the first eight digits, so parsing
// the output of ToString gives an equal hash.
std::string Hash128::ToString() const {
    char text[33];
    std::snprintf(text, sizeof text, "%08x%08x%08x%08x", words[0], words[1], words[2], words[3]);
    return text;
}

std::optional<Hash128> Hash128::Parse(std::string_view hex) {
    if (hex.size() != 32) return std::nullopt;
    Hash128 hash;
    for (size_t i = 0; i < 32; ++i) {
        const char c = hex[i];
        uint32_t digit;
        if (c >= '0' && c <= '9') {
            digit = static_cast<uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<uint32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<uint32_t>(c - 'A' + 10);
        } else {
            return std::nullopt;
        }
        // Each word takes eight digits, earlier ones higher: after "1" then "f" it holds 1 * 16 +
        // 15 = 31.
        hash.words[i / 8] = (hash.words[i / 8] << 4) | digit;
    }
    return hash;
}

}  // namespace engine
