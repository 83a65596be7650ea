// A float RGBA colour, each channel nominally in [0, 1].
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/MathUtil.h"
#include "engine/math/Vector4.h"

namespace engine {

// Holds a colour as four floats and does channel-wise arithmetic on it. The operators do not clamp
// and treat alpha like the other channels, so a sum can leave 0..1 and stays there until ToHex
// clamps it for text. Both interpolations are built from these operators. A default colour is
// opaque black.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // Its colour channels are black, so a Lerp from here to white passes through half-transparent
    // grey at 0.5.
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Equals the bytes 255, 235, 4, so ToHex gives FFEB04FF and not FFFF00FF.
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    // From 0..255 channels.
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        // Dividing by 255 maps 255 to exactly 1, and ToHex rounds each channel back to the byte it
        // came from.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (the '#' optional); false and out untouched otherwise.
    static bool FromHex(std::string_view text, Color& out);
    // "RRGGBBAA", upper case.
    std::string ToHex() const;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Alpha is subtracted too: red minus red has alpha 0, not 1.
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Channel-wise product (tinting).
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha as well; follow with WithAlpha to dim a colour and keep its opacity.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Exact float comparison; use Approximately for computed colours.
    constexpr bool operator==(const Color&) const = default;

    // A t outside 0..1 extrapolates: from 0 to 1 with t 1.5 a channel becomes 1.5.
    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) { return x + (y - x) * t; }
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, Clamp01(t));
    }
};

// The default tolerance is below one byte step (1/255, about 0.0039), so colours one step apart
// count as different.
bool Approximately(const Color& a, const Color& b, float tolerance = 1e-3f);

}  // namespace engine
