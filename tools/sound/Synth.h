// The game's sounds, made from simple tones and noise: two music loops that repeat without a
// seam, a click, a card slide, a card flip and a loading chime, each found by its file's stem.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sound {

constexpr uint32_t kSampleRate = 22050;

struct Recipe {
    std::string stem;
    // Music loops are checked for being long enough to loop.
    bool music = false;
    std::vector<float> (*make)();
};

// Every sound there is a recipe for.
const std::vector<Recipe>& Recipes();
// The recipe for a file stem ("click" for ".../click.wav"), or null.
const Recipe* FindRecipe(const std::string& stem);

}  // namespace sound
