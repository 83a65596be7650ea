// The seeded streams: the standard Mersenne Twister's numbers for a seed, mapped to a range by a
// fixed method (pinned below, so a seeded level deals the same under any standard library), and
// the play's draws apart from the others'. Saved replays and the headless players' recorded games
// depend on both.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/PlayRandom.h"
#include "engine/core/Random.h"

namespace {

TEST(RandomTest, RangesArePinnedForEachSeed) {
    const struct {
        uint32_t seed;
        int32_t lo, hi;
        std::vector<int32_t> draws;
    } cases[] = {
        {1u, 0, 10, {4, 9, 7, 9, 0, 1, 3, 9}},
        {5489u, 0, 52, {42, 7, 47, 43, 6, 50, 47, 11}},
        {123456789u, -5, 5, {0, 4, 0, -5, 0, 2, 2, -4}},
        {0u, 1, 101, {55, 60, 72, 85, 61, 86, 55, 85}},
        {42u,
         0,
         2147483647,
         {804318770, 1710563032, 2041643437, 393923206, 1571945012, 1674373666, 1285609309, 1281725961}},
        {7u,
         INT32_MIN,
         INT32_MAX,
         {-1819742034, -1171069757, 1202242072, -777508363, -264530366, 2053951698, 959775638, -190761370}},
    };
    engine::Random::ClearScript();
    for (const auto& c : cases) {
        engine::RandomStream stream(c.seed);
        engine::Random::SetSeed(c.seed);
        std::vector<int32_t> own, play, other;
        for (size_t i = 0; i < c.draws.size(); ++i) {
            own.push_back(stream.Range(c.lo, c.hi));
            play.push_back(engine::PlayRandom::Range(c.lo, c.hi));
            other.push_back(engine::Random::Range(c.lo, c.hi));
        }
        EXPECT_EQ(own, c.draws) << "seed " << c.seed;
        EXPECT_EQ(play, c.draws) << "seed " << c.seed;
        EXPECT_EQ(other, c.draws) << "seed " << c.seed;
    }
}

TEST(RandomTest, SameBitsAsTheStandardTwisterAcrossRoundsAndReseeds) {
    // Three rounds of the 624-word state, for seeds that include the default and zero.
    for (const uint32_t seed : {0u, 1u, 5489u, 123456789u, 0xffffffffu}) {
        engine::RandomStream stream(seed);
        std::mt19937 reference(seed);
        for (int i = 0; i < 2000; ++i) {
            if (i % 3 == 0) {
                ASSERT_EQ(stream.Next(), reference()) << "seed " << seed << " draw " << i;
            } else {
                const float expected = static_cast<float>(reference() >> 8) / static_cast<float>(0xFFFFFF);
                ASSERT_EQ(stream.value(), expected) << "seed " << seed << " draw " << i;
            }
        }
    }
    engine::RandomStream stream(7);
    for (int i = 0; i < 300; ++i) stream.Next();
    stream.Seed(7);
    std::mt19937 reference(7);
    for (int i = 0; i < 700; ++i) ASSERT_EQ(stream.Next(), reference()) << "draw " << i;
}

TEST(RandomTest, ThePlaysDrawsDoNotDependOnTheOthers) {
    engine::Random::ClearScript();
    auto deal = [](int cosmeticDraws) {
        engine::Random::SetSeed(99);
        std::vector<int32_t> out;
        for (int i = 0; i < 20; ++i) {
            for (int j = 0; j < cosmeticDraws; ++j) engine::Random::Range(0, 10000);
            out.push_back(engine::PlayRandom::Range(0, 52));
        }
        return out;
    };
    EXPECT_EQ(deal(0), deal(3));
    // Scripted values are taken by whichever stream asks first.
    engine::Random::ScriptInts({5, 60});
    EXPECT_EQ(engine::PlayRandom::Range(0, 52), 5);
    EXPECT_EQ(engine::Random::Range(0, 52), 51);
    engine::Random::ClearScript();
}

}  // namespace
