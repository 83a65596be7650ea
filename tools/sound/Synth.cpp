// The sound recipes: notes with short attacks and decays that end at zero (so loops join
// cleanly), and noise from a fixed seed (so every build writes the same files).
#include "tools/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double Frequency(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<float> Silence(double seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * kSampleRate), 0.0f);
}

// A tone of the given partials (frequency multiple, weight) from start for length seconds:
// a 5 ms attack, an exponential decay, and a linear release over the last 10 ms to exactly 0.
void AddTone(std::vector<float>& out, double start, double length, double frequency, double amplitude,
             double decay, std::initializer_list<std::pair<double, double>> partials = {{1, 1}}) {
    const size_t first = static_cast<size_t>(start * kSampleRate);
    const size_t count = static_cast<size_t>(length * kSampleRate);
    const size_t release = std::min<size_t>(count, kSampleRate / 100);
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double envelope = std::min(1.0, t / 0.005) * std::exp(-t / decay);
        if (i + release >= count) envelope *= static_cast<double>(count - i) / static_cast<double>(release);
        double value = 0;
        for (const auto& [multiple, weight] : partials)
            value += weight * std::sin(kTwoPi * frequency * multiple * t);
        out[first + i] += static_cast<float>(amplitude * envelope * value);
    }
}

// White noise from a fixed linear congruential sequence.
class Noise {
  public:
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    }

  private:
    uint32_t state_ = 12345;
};

// A loop of melody notes over bass notes, each note filling its step.
std::vector<float> Loop(double step, const std::vector<int>& melody, const std::vector<int>& bass,
                        double bassStep) {
    std::vector<float> out = Silence(step * static_cast<double>(melody.size()));
    for (size_t i = 0; i < melody.size(); ++i) {
        AddTone(out, step * static_cast<double>(i), step, Frequency(melody[i]), 0.22, step * 0.8,
                {{1, 1}, {2, 0.3}, {3, 0.1}});
    }
    for (size_t i = 0; i < bass.size(); ++i) {
        AddTone(out, bassStep * static_cast<double>(i), bassStep, Frequency(bass[i]), 0.2, bassStep * 1.5,
                {{1, 1}, {2, 0.2}});
    }
    return out;
}

std::vector<float> MusicHome() {
    // Eight beats at 120 a minute: 4 s, C major.
    return Loop(0.5, {72, 76, 79, 76, 74, 77, 81, 77}, {48, 53, 55, 48}, 1.0);
}

std::vector<float> MusicLevel() {
    // Sixteen quick steps: 4 s, A minor.
    return Loop(0.25, {69, 72, 76, 72, 74, 76, 79, 76, 69, 72, 74, 72, 67, 69, 72, 69}, {45, 41, 43, 45},
                1.0);
}

std::vector<float> Click() {
    std::vector<float> out = Silence(0.04);
    AddTone(out, 0, 0.04, 2000, 0.6, 0.006);
    Noise noise;
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] += 0.15f * noise.Next() *
                  static_cast<float>(std::exp(-static_cast<double>(i) / kSampleRate / 0.003));
    }
    return out;
}

std::vector<float> CardSlide() {
    // Noise through a low-pass filter that opens and closes, swelling in the middle.
    std::vector<float> out = Silence(0.3);
    Noise noise;
    float low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double phase = static_cast<double>(i) / static_cast<double>(out.size());
        const double swell = std::sin(std::numbers::pi * phase);
        const float openness = static_cast<float>(0.05 + 0.25 * swell);
        low += openness * (noise.Next() - low);
        out[i] = static_cast<float>(0.9 * swell * swell) * low;
    }
    return out;
}

std::vector<float> CardFlip() {
    std::vector<float> out = Silence(0.15);
    AddTone(out, 0.0, 0.05, 900, 0.4, 0.015, {{1, 1}, {2.5, 0.3}});
    AddTone(out, 0.07, 0.06, 1300, 0.35, 0.02, {{1, 1}, {2.5, 0.3}});
    Noise noise;
    for (size_t i = 0; i < out.size() / 10; ++i)
        out[i] += 0.2f * noise.Next() * (1.0f - 10.0f * i / out.size());
    return out;
}

std::vector<float> LoadingChime() {
    // A rising bell arpeggio; the 2.76 partial gives the bell its colour.
    std::vector<float> out = Silence(1.2);
    const int notes[] = {84, 88, 91};
    for (int i = 0; i < 3; ++i) {
        const double start = 0.15 * i;
        AddTone(out, start, 1.2 - start, Frequency(notes[i]), 0.25, 0.35,
                {{1, 1}, {2.76, 0.25}, {5.4, 0.08}});
    }
    return out;
}

}  // namespace

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {
        {"music_home", true, MusicHome}, {"music_level", true, MusicLevel},
        {"click", false, Click},         {"card_slide", false, CardSlide},
        {"card_flip", false, CardFlip},  {"loading_open", false, LoadingChime},
    };
    return recipes;
}

const Recipe* FindRecipe(const std::string& stem) {
    for (const Recipe& r : Recipes()) {
        if (r.stem == stem) return &r;
    }
    return nullptr;
}

}  // namespace sound
