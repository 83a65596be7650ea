// Seeded random source with scripted values for tests.
#include "engine/core/Random.h"

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <random>

namespace engine {
namespace {

// The 32-bit Mersenne Twister (the same numbers as std::mt19937 for a seed), regenerating each
// state word only when it is drawn. The standard engine regenerates all 624 words on the first
// draw after seeding, which costs more than a whole headless game draws: a seeded game asks for
// a hundred or two numbers. Word i of a new round needs the old words i and i + 1 and word
// i + 397 taken round the ring, which is still old for i < 227 and already new after, so
// regenerating in draw order gives the same words as the whole round at once.
class LazyTwister {
  public:
    using result_type = uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xffffffffu; }

    explicit LazyTwister(uint32_t seed) { this->seed(seed); }

    void seed(uint32_t value) {
        words_[0] = value;
        for (uint32_t i = 1; i < kWords; ++i)
            words_[i] = 1812433253u * (words_[i - 1] ^ (words_[i - 1] >> 30)) + i;
        // The first draw starts a new round.
        next_ = 0;
    }

    result_type operator()() {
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

  private:
    static constexpr uint32_t kWords = 624;
    static constexpr uint32_t kShift = 397;
    static constexpr uint32_t kMatrix = 0x9908b0dfu;
    static constexpr uint32_t kUpper = 0x80000000u;
    static constexpr uint32_t kLower = 0x7fffffffu;
    uint32_t words_[kWords];
    uint32_t next_ = 0;
};

struct RandomState {
    LazyTwister generator{5489u};
    std::deque<int32_t> ints;
    std::deque<float> floats;
};

RandomState& state() {
    static RandomState s;
    return s;
}

}  // namespace

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto& s = state();
    if (!s.ints.empty()) {
        const int32_t v = s.ints.front();
        s.ints.pop_front();
        return std::clamp(v, minInclusive, maxExclusive - 1);
    }
    std::uniform_int_distribution<int64_t> dist(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
    return static_cast<int32_t>(dist(s.generator));
}

float Random::value() {
    auto& s = state();
    if (!s.floats.empty()) {
        const float v = s.floats.front();
        s.floats.pop_front();
        return std::clamp(v, 0.0f, 1.0f);
    }
    // 24 bits of the generator over 2^24 - 1 steps gives both ends of [0, 1].
    const uint32_t bits = s.generator() >> 8;
    return static_cast<float>(bits) / static_cast<float>(0xFFFFFF);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

void Random::SetSeed(uint32_t seed) {
    state().generator.seed(seed);
}

void Random::ScriptInts(std::initializer_list<int32_t> values) {
    state().ints.insert(state().ints.end(), values.begin(), values.end());
}

void Random::ScriptFloats(std::initializer_list<float> values) {
    state().floats.insert(state().floats.end(), values.begin(), values.end());
}

void Random::ClearScript() {
    state().ints.clear();
    state().floats.clear();
}

}  // namespace engine
