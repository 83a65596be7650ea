// The play's own random stream (the deal, card values and choices, the computer player), apart
// from the one sounds, shakes, birds and text effects draw from (engine::Random), so that what a
// seeded level draws does not depend on which effects ran. Both map the generator's numbers to a
// range by one fixed method, the same under any standard library.
#pragma once

#include <cstdint>

namespace engine {

// The 32-bit Mersenne Twister (the same numbers as std::mt19937 for a seed) with a range
// mapping of its own: an integer range by the multiply-and-reject method (the numbers
// libstdc++'s uniform_int_distribution gives for this generator), floats from 24 bits.
class RandomStream {
  public:
    explicit RandomStream(uint32_t seed = 5489u) { Seed(seed); }

    void Seed(uint32_t seed);
    // The generator's next 32 bits.
    uint32_t Next();
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty (and
    // then nothing is drawn).
    int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // A float in [0, 1], both ends included.
    float value();
    // A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);

  private:
    static constexpr uint32_t kWords = 624;
    uint32_t words_[kWords];
    uint32_t next_ = 0;
};

// The play's stream. Random::SetSeed seeds it as well, and the values scripted through Random
// are taken by whichever stream asks first.
class PlayRandom {
  public:
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    static float value();
    static void SetSeed(uint32_t seed);
};

}  // namespace engine
