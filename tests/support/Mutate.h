// Seeded mutations of real inputs for the long randomised parser tests: byte flips, inserted and
// deleted runs, repeated slices, and tokens that parsers trip on (brackets, quotes, separators,
// huge numbers, a byte-order mark, invalid UTF-8). Each test runs for ZUVU_FUZZ_SECONDS (1 s
// unless set; set it higher to run longer by hand) and reports the seed of a failing input.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace testing_support {

class Mutator {
  public:
    explicit Mutator(uint64_t seed) : random_(seed) {}

    // One to a few mutations of input.
    std::string Mutate(const std::string& input);
    // A whole number from 0 to below n.
    size_t Below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

  private:
    void MutateOnce(std::string& text);
    std::mt19937_64 random_;
};

// The seconds a randomised test runs: ZUVU_FUZZ_SECONDS, or fallback.
double FuzzSeconds(double fallback = 1.0);

// Calls check with mutations of the seeds (the seeds themselves first) until the time is up, at
// least minRuns times; each run gets its own seed, given to check so a failure can name it.
// Returns the number of runs.
int64_t FuzzFor(const std::vector<std::string>& seeds, double seconds,
                const std::function<void(const std::string& input, uint64_t seed)>& check,
                int64_t minRuns = 50);

}  // namespace testing_support
