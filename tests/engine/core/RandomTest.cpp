// The seeded source gives the same numbers as the standard Mersenne Twister for a seed: saved
// replays and the headless players' recorded games depend on it.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "engine/core/Random.h"

namespace {

TEST(RandomTest, SameNumbersAsTheStandardTwisterAcrossRounds) {
    // Three rounds of the 624-word state, for seeds that include the default and zero.
    for (const uint32_t seed : {0u, 1u, 5489u, 123456789u, 0xffffffffu}) {
        engine::Random::ClearScript();
        engine::Random::SetSeed(seed);
        std::mt19937 reference(seed);
        for (int i = 0; i < 2000; ++i) {
            if (i % 3 == 0) {
                const int32_t hi = 1 + i % 97;
                std::uniform_int_distribution<int64_t> dist(0, hi - 1);
                ASSERT_EQ(engine::Random::Range(0, hi), dist(reference)) << "seed " << seed << " draw " << i;
            } else {
                const float expected = static_cast<float>(reference() >> 8) / static_cast<float>(0xFFFFFF);
                ASSERT_EQ(engine::Random::value(), expected) << "seed " << seed << " draw " << i;
            }
        }
    }
}

TEST(RandomTest, ReseedingMidRoundStartsOver) {
    engine::Random::ClearScript();
    engine::Random::SetSeed(7);
    for (int i = 0; i < 300; ++i) engine::Random::value();
    engine::Random::SetSeed(7);
    std::mt19937 reference(7);
    for (int i = 0; i < 700; ++i) {
        const float expected = static_cast<float>(reference() >> 8) / static_cast<float>(0xFFFFFF);
        ASSERT_EQ(engine::Random::value(), expected) << "draw " << i;
    }
}

}  // namespace
