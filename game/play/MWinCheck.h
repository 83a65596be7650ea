// The content check of the level ladders: every authored level is played headless by the greedy
// player over a number of seeds, and a level that no seed wins is reported, with the win rate
// of every level. The main ladder is held to its designed curve: greedy wins about 95 % of the
// first level, falling evenly to about 40 % at the hundredth; a level marked hard (it starts
// above a new player's difficulty) may lie below the line.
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
    // Marked hard: the level's row starts it above a new player's running difficulty.
    bool hard = false;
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

    // The seeds a level's win rate needs before it is held to the curve: at 200 plays a rate
    // is good to about 7 points either way, which the band of 10 points leaves room for.
    static constexpr int32_t kCurveSeeds = 200;
    // The curve's win rate in percent at a main ladder position (1 to 100, and held there beyond).
    static double CurveRate(int32_t position);
    // Whether the row is marked hard: it starts above the running difficulty a new player has.
    static bool IsHard(int32_t overrideDP);
    // One line for each main level off the curve: an ordinary level more than 10 points off the
    // line, a hard level not at least 10 points under it, any level under 10 %, and two ordinary
    // neighbours more than 15 points apart. Levels of fewer than kCurveSeeds plays are not judged.
    static std::vector<std::string> OffCurveLevels(const std::vector<MLevelWins>& levels);
    // "main curve: ..." the ladder's figures: mean, levels under 10 %, off the band, neighbour jumps.
    static std::string CurveSummary(const std::vector<MLevelWins>& levels);
};

}  // namespace Lurix
