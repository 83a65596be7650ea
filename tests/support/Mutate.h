// Seeded mutations of real inputs for the long randomised tests of outside-data readers. Each
// case is made from its seed alone, so a failure names the seed that replays it.
// ZUVU_FUZZ_SECONDS sets how long each such test runs (default 1.5 s); ZUVU_FUZZ_SEED the first
// seed (default a fixed one, so runs repeat).
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// A copy of input with one to eight random edits: bytes flipped, inserted, deleted, repeated,
// spans moved from another input, or tokens from the format's own alphabet put in.
inline std::string Mutate(std::string input, uint64_t seed, const std::vector<std::string>& corpus,
                          const std::vector<std::string>& tokens) {
    std::mt19937_64 random(seed);
    const auto below = [&](size_t n) { return n == 0 ? size_t{0} : static_cast<size_t>(random() % n); };
    const size_t edits = 1 + below(8);
    for (size_t e = 0; e < edits; ++e) {
        const size_t at = below(input.size() + 1);
        switch (below(7)) {
            case 0:  // flip a bit
                if (!input.empty()) input[below(input.size())] ^= static_cast<char>(1u << below(8));
                break;
            case 1:  // a random byte
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), static_cast<char>(random()));
                break;
            case 2:  // delete a span
                input.erase(at, 1 + below(64));
                break;
            case 3: {  // repeat a span, sometimes many times
                const std::string span = input.substr(at, 1 + below(32));
                const size_t times = below(4) == 0 ? 1 + below(2000) : 1 + below(3);
                for (size_t t = 0; t < times; ++t) input.insert(at, span);
                break;
            }
            case 4:  // a span of another input
                if (!corpus.empty()) {
                    const std::string& other = corpus[below(corpus.size())];
                    input.insert(at, other.substr(below(other.size() + 1), 1 + below(128)));
                }
                break;
            case 5:  // a token of the format
                if (!tokens.empty()) input.insert(at, tokens[below(tokens.size())]);
                break;
            default:  // cut the end off
                input.resize(at);
                break;
        }
    }
    return input;
}

// How long each randomised test runs, and its first seed.
inline double FuzzSeconds() {
    const char* text = std::getenv("ZUVU_FUZZ_SECONDS");
    const double seconds = text ? std::atof(text) : 0;
    return seconds > 0 ? seconds : 1.5;
}
inline uint64_t FuzzSeed() {
    const char* text = std::getenv("ZUVU_FUZZ_SEED");
    return text ? std::strtoull(text, nullptr, 10) : 20261228;
}

// Runs body(seed) for seeds FuzzSeed(), FuzzSeed() + 1, ... until the time is up (at least once);
// body returns false to stop early (a failure). Returns how many seeds ran.
inline uint64_t ForSeeds(const std::function<bool(uint64_t seed)>& body) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(FuzzSeconds());
    uint64_t seed = FuzzSeed();
    uint64_t runs = 0;
    do {
        ++runs;
        if (!body(seed++)) break;
    } while (std::chrono::steady_clock::now() < end);
    return runs;
}

}  // namespace testing_support
