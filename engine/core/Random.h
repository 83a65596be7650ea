// The seeded random source of the game. Tests pin it with a seed or script the next values.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

class Random {
  public:
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1], both ends included.
    static float value();

    static void SetSeed(uint32_t seed);
    // Scripted values are returned, oldest first, before the generator is asked again:
    // integers by the integer Range (clamped into its range), floats by value().
    static void ScriptInts(std::initializer_list<int32_t> values);
    static void ScriptFloats(std::initializer_list<float> values);
    static void ClearScript();
};

}  // namespace engine
