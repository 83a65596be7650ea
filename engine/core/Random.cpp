// The seeded random streams with scripted values for tests.
#include "engine/core/Random.h"

#include "engine/core/PlayRandom.h"

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <optional>

namespace engine {
namespace {

constexpr uint32_t kShift = 397;
constexpr uint32_t kMatrix = 0x9908b0dfu;
constexpr uint32_t kUpper = 0x80000000u;
constexpr uint32_t kLower = 0x7fffffffu;

struct Scripts {
    std::deque<int32_t> ints;
    std::deque<float> floats;
};

Scripts& scripts() {
    static Scripts s;
    return s;
}

RandomStream& cosmetic() {
    static RandomStream s;
    return s;
}

RandomStream& play() {
    static RandomStream s;
    return s;
}

std::optional<int32_t> ScriptedInt(int32_t minInclusive, int32_t maxExclusive) {
    auto& s = scripts().ints;
    if (s.empty()) return std::nullopt;
    const int32_t v = s.front();
    s.pop_front();
    return std::clamp(v, minInclusive, maxExclusive - 1);
}

std::optional<float> ScriptedFloat() {
    auto& s = scripts().floats;
    if (s.empty()) return std::nullopt;
    const float v = s.front();
    s.pop_front();
    return std::clamp(v, 0.0f, 1.0f);
}

int32_t RangeOf(RandomStream& stream, int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    if (const auto v = ScriptedInt(minInclusive, maxExclusive)) return *v;
    return stream.Range(minInclusive, maxExclusive);
}

float ValueOf(RandomStream& stream) {
    if (const auto v = ScriptedFloat()) return *v;
    return stream.value();
}

}  // namespace

// The words are regenerated only as they are drawn. The standard engine regenerates all 624 on
// the first draw after seeding, which costs more than a whole headless game draws: a seeded game
// asks for a hundred or two numbers. Word i of a new round needs the old words i and i + 1 and
// word i + 397 taken round the ring, which is still old for i < 227 and already new after, so
// regenerating in draw order gives the same words as the whole round at once.
void RandomStream::Seed(uint32_t seed) {
    words_[0] = seed;
    for (uint32_t i = 1; i < kWords; ++i)
        words_[i] = 1812433253u * (words_[i - 1] ^ (words_[i - 1] >> 30)) + i;
    // The first draw starts a new round.
    next_ = 0;
}

uint32_t RandomStream::Next() {
    const uint32_t i = next_;
    const uint32_t y = (words_[i] & kUpper) | (words_[(i + 1) % kWords] & kLower);
    words_[i] = words_[(i + kShift) % kWords] ^ (y >> 1) ^ ((y & 1u) != 0 ? kMatrix : 0u);
    next_ = i + 1 == kWords ? 0 : i + 1;
    uint32_t z = words_[i];
    z ^= z >> 11;
    z ^= (z << 7) & 0x9d2c5680u;
    z ^= (z << 15) & 0xefc60000u;
    z ^= z >> 18;
    return z;
}

int32_t RandomStream::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The 32 bits times the range's size: the high half is the draw, and the few low halves that
    // would favour some draws over others are drawn again.
    const auto size = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    uint64_t product = static_cast<uint64_t>(Next()) * size;
    auto low = static_cast<uint32_t>(product);
    if (low < size) {
        const uint32_t threshold = (0u - size) % size;
        while (low < threshold) {
            product = static_cast<uint64_t>(Next()) * size;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int32_t>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(product >> 32));
}

float RandomStream::value() {
    // 24 bits of the generator over 2^24 - 1 steps gives both ends of [0, 1].
    const uint32_t bits = Next() >> 8;
    return static_cast<float>(bits) / static_cast<float>(0xFFFFFF);
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

int32_t PlayRandom::Range(int32_t minInclusive, int32_t maxExclusive) {
    return RangeOf(play(), minInclusive, maxExclusive);
}

float PlayRandom::value() {
    return ValueOf(play());
}

void PlayRandom::SetSeed(uint32_t seed) {
    play().Seed(seed);
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    return RangeOf(cosmetic(), minInclusive, maxExclusive);
}

float Random::value() {
    return ValueOf(cosmetic());
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

// Seeds both streams, each with the seed: a seeded run replays its effects as well as its play.
void Random::SetSeed(uint32_t seed) {
    cosmetic().Seed(seed);
    play().Seed(seed);
}

void Random::ScriptInts(std::initializer_list<int32_t> values) {
    scripts().ints.insert(scripts().ints.end(), values.begin(), values.end());
}

void Random::ScriptFloats(std::initializer_list<float> values) {
    scripts().floats.insert(scripts().floats.end(), values.begin(), values.end());
}

void Random::ClearScript() {
    scripts().ints.clear();
    scripts().floats.clear();
}

}  // namespace engine
