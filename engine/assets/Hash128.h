// A 128-bit version hash as four 32-bit words, written as 32 lower-case hex digits.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Hash128 {
    std::array<uint32_t, 4> words{};

    constexpr Hash128() = default;
    constexpr Hash128(uint32_t a, uint32_t b, uint32_t c, uint32_t d) : words{a, b, c, d} {}

    bool isValid() const { return words[0] != 0 || words[1] != 0 || words[2] != 0 || words[3] != 0; }
    std::string ToString() const;
    // 32 hex digits, either case; nullopt for anything else.
    static std::optional<Hash128> Parse(std::string_view hex);

    friend bool operator==(const Hash128&, const Hash128&) = default;
};

}  // namespace engine
