// Seeded random source with scripted values for tests.
#include "engine/core/Random.h"

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <random>

namespace engine {
namespace {

struct RandomState {
    std::mt19937 generator{5489u};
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
