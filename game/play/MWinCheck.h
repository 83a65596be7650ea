// The content check of the level ladders: every authored level is played headless by the greedy
// player over a number of seeds, and a level that no seed wins is reported, with the win rate
// of every level so that the difficulty curve of each ladder can be read.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Lurix {

struct MLevelWins {
    std::string ladder;
    int32_t position = 0;
    int32_t key = 0;
    int32_t wins = 0;
    int32_t plays = 0;
};

class MWinCheck {
  public:
    // Plays every level of the package's ladders; false with the reason when the package cannot
    // be booted or a level cannot be played. Writes one line a level to out.
    // With take, plays only the levels it takes, by their place among all levels of all
    // ladders counted from 0 (so that worker processes can share the levels out), and writes no
    // ladder lines.
    static bool PlayAllLevels(const std::string& streamingAssets, int32_t seeds,
                              std::vector<MLevelWins>& levels, std::string& error,
                              std::ostream* out = nullptr,
                              const std::function<bool(int32_t index)>& take = {});

    // What PlayAllLevels writes for these levels, in their order.
    static void Print(const std::vector<MLevelWins>& levels, std::ostream& out);
    static std::string LevelLine(const MLevelWins& level);
    static std::string LadderLine(const std::string& ladder, int32_t wins, int32_t plays);

    // "<ladder> level <position> (key <key>): no seed of <n> wins" for each such level.
    static std::vector<std::string> UnwinnableLevels(const std::vector<MLevelWins>& levels);
};

}  // namespace Lurix
