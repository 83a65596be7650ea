// Colour parsing and formatting.
#include "engine/math/Color.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {

// Converts colours to and from hex text and compares them within a tolerance. FromHex checks the
// length, then maps each character through HexDigit, whose -1 rejects the text, and only then
// builds the channels. ToHex goes back through ToByte, which clamps, so values outside 0..1 are
// not kept.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

uint8_t ToByte(float channel) {
    // Rounds to the nearest step: 0.5 gives 127.5 and then 128, hex 80. Clamping first keeps the
    // result within a byte.
    return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255.0f));
}

}  // namespace

bool Color::FromHex(std::string_view text, Color& out) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    const size_t n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    int digits[8];
    for (size_t i = 0; i < n; ++i) {
        digits[i] = HexDigit(text[i]);
        if (digits[i] < 0) return false;
    }
    // Alpha stays 255 when the text has only three channels.
    uint8_t channels[4] = {0, 0, 0, 255};
    const bool shortForm = n <= 4;
    const size_t count = shortForm ? n : n / 2;
    for (size_t i = 0; i < count; ++i) {
        // Times 17 repeats a digit (d * 16 + d), so "F80" gives 255, 136, 0, the same as "FF8800".
        channels[i] = shortForm ? static_cast<uint8_t>(digits[i] * 17)
                                : static_cast<uint8_t>(digits[2 * i] * 16 + digits[2 * i + 1]);
    }
    out = FromBytes(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

std::string Color::ToHex() const {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
    return buf;
}

bool Approximately(const Color& x, const Color& y, float tolerance) {
    return std::fabs(x.r - y.r) <= tolerance && std::fabs(x.g - y.g) <= tolerance &&
           std::fabs(x.b - y.b) <= tolerance && std::fabs(x.a - y.a) <= tolerance;
}

}  // namespace engine
