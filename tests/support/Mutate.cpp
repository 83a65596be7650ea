// Input mutations for the randomised parser tests.
#include "tests/support/Mutate.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iterator>
#include <string_view>

namespace testing_support {
namespace {

// Turns real inputs into broken ones and feeds them to a check for a set time. FuzzFor runs the
// seeds as they are, then builds a Mutator from each run number, which picks a seed and stacks one
// to four random edits on it. Since the randomness comes from that number alone, the same build
// and seed list give the same input again. The tokens below are what two of the edits put in.
constexpr std::string_view kTokens[] = {
    "{",
    "}",
    "[",
    "]",
    "\"",
    "\\",
    ":",
    ",",
    "=",
    "==",
    "\n",
    "\r\n",
    "//",
    "#",
    " ",
    "\t",
    std::string_view("\0", 1),
    "-",
    "+",
    ".",
    "e",
    "1e30",
    "1e308",
    "-1e308",
    "nan",
    "inf",
    "-inf",
    "2147483648",
    "-2147483649",
    "9223372036854775808",
    "0x1p9999",
    "null",
    "true",
    "\"\"",
    "{}",
    "[]",
    "\xEF\xBB\xBF",
    "\xFF\xFE",
    "\xC3",
    "\xE5\x8D",
    "/..",
    "../",
    "%00",
    "@",
    "|",
    ";",
    "\\u0000",
    "\\ud800",
    "[[[[[[[[",
    "{\"_key\":",
};

}  // namespace

// The seven edits are equally likely. Empty text is grown by the two plain inserts and left as it
// is by the others, which need a byte to work on.
void Mutator::MutateOnce(std::string& text) {
    switch (Below(7)) {
        case 0:  // flip a byte
            if (!text.empty()) text[Below(text.size())] ^= static_cast<char>(1u << Below(8));
            break;
        case 1:  // a random byte
            text.insert(Below(text.size() + 1), 1, static_cast<char>(Below(256)));
            break;
        case 2: {  // delete a run
            if (text.empty()) break;
            const size_t at = Below(text.size());
            // With 20 bytes and at 15, the run is 1 to 5 long, so it never reaches past the end;
            // further from the end the cap is 16.
            text.erase(at, 1 + Below(std::min<size_t>(text.size() - at, 16)));
            break;
        }
        case 3: {  // repeat a slice, sometimes many times over (deep nesting, long lines)
            if (text.empty()) break;
            const size_t at = Below(text.size());
            const std::string slice = text.substr(at, 1 + Below(std::min<size_t>(text.size() - at, 32)));
            // One time in four it is up to 2000 copies, so a 32-byte slice can add 64,000 bytes;
            // otherwise 1 to 3.
            const size_t times = Below(4) == 0 ? 1 + Below(2000) : 1 + Below(3);
            std::string repeated;
            for (size_t i = 0; i < times; ++i) repeated += slice;
            text.insert(Below(text.size() + 1), repeated);
            break;
        }
        case 4: {  // a token
            const std::string_view token = kTokens[Below(std::size(kTokens))];
            // Passed with its size because one token is a NUL byte, which a C string would lose.
            text.insert(Below(text.size() + 1), token.data(), token.size());
            break;
        }
        case 5: {  // replace a run with a token
            if (text.empty()) break;
            const size_t at = Below(text.size());
            const std::string_view token = kTokens[Below(std::size(kTokens))];
            text.replace(at, 1 + Below(std::min<size_t>(text.size() - at, 8)), token.data(), token.size());
            break;
        }
        default:  // cut short
            text.resize(Below(text.size() + 1));
            break;
    }
}

std::string Mutator::Mutate(const std::string& input) {
    std::string text = input;
    const size_t count = 1 + Below(4);
    for (size_t i = 0; i < count; ++i) MutateOnce(text);
    return text;
}

double FuzzSeconds(double fallback) {
    if (const char* text = std::getenv("ZUVU_FUZZ_SECONDS")) {
        char* end = nullptr;
        const double seconds = std::strtod(text, &end);
        // "abc", 0 and negative numbers give the fallback; "5s" gives 5, as text after the number
        // is ignored.
        if (end != text && seconds > 0) return seconds;
    }
    return fallback;
}

int64_t FuzzFor(const std::vector<std::string>& seeds, double seconds,
                const std::function<void(const std::string& input, uint64_t seed)>& check, int64_t minRuns) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int64_t runs = 0;
    for (const auto& seed : seeds) {
        check(seed, 0);
        ++runs;
    }
    if (seeds.empty()) return runs;
    // With 3 seeds, minRuns 50 and no time left, n goes from 1 to 47.
    for (uint64_t n = 1; runs < minRuns || std::chrono::steady_clock::now() < deadline; ++n, ++runs) {
        // To replay run n by hand, draw Below(seeds.size()) first and then call Mutate: both take
        // from the same random sequence.
        Mutator mutator(n);
        const std::string& base = seeds[mutator.Below(seeds.size())];
        check(mutator.Mutate(base), n);
    }
    return runs;
}

}  // namespace testing_support
