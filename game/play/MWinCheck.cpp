// The content check of the level ladders.
#include "game/play/MWinCheck.h"

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/object/Objects.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/storage/Storage.h"
#include "engine/world/World.h"
#include "framework/core/V.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/play/MDealEntry.h"
#include "game/play/MPlayGame.h"

namespace Lurix {

// Plays the levels of five ladders with the greedy player, once for each seed, and judges the
// wins. One world is booted for the whole run and its frames are driven from here; each level's
// wins and plays are gathered in a list. The text and judging methods work on that list alone: one
// finds levels no seed wins, others hold the main ladder against a falling win curve, and those
// skip levels with too few plays.
bool MWinCheck::PlayAllLevels(const std::string& streamingAssets, int32_t seeds,
                              std::vector<MLevelWins>& levels, std::string& error, std::ostream* out,
                              const std::function<bool(int32_t index)>& take) {
    // Declared outside the world's block, so it outlives the world whose persistent data path
    // points into it.
    const engine::ScratchFolder scratch("zuvu-wincheck-");
    if (!scratch.ok()) {
        error = scratch.error();
        return false;
    }
    engine::Application::setStreamingAssetsPath(streamingAssets);
    engine::Application::setPersistentDataPath(scratch.path());
    // The paths and the in-memory store are set before the boot, so the world starts on them.
    engine::KeyValueStore::UseMemory();
    bool ok = false;
    {
        engine::World world;
        auto* object = MDealEntry::Boot(world, streamingAssets, error);
        ok = object != nullptr;
        MDealEntry::UseBatchFrames();
        const std::pair<ELevel, const char*> ladders[] = {{ELevel::AllLevels, "main"},
                                                          {ELevel::ExpertLevels, "expert"},
                                                          {ELevel::ActivityLevels, "event"},
                                                          {ELevel::FestivalLevels, "festival"},
                                                          {ELevel::MonthlyLevels, "monthly"}};
        // Counts through all the ladders without starting again: if the first has 3 levels, the
        // next one's first level is index 3. It moves only when a filter is given.
        int32_t index = -1;
        for (const auto& [ladder, name] : ladders) {
            if (!ok) break;
            const auto rows = V::SheetData<LevelSheetData>(MDealEntry::LadderTable(ladder))->rows();
            int32_t ladderWins = 0;
            int32_t ladderPlays = 0;
            for (size_t position = 1; ok && position <= rows.size(); ++position) {
                if (take && !take(++index)) continue;
                MLevelWins level{name, static_cast<int32_t>(position),        rows[position - 1]->key, 0,
                                 0,    IsHard(rows[position - 1]->overrideDP)};
                // Seeds run from 1 to the given count, the same ones for each level. With a count
                // of 0 the level is still listed, with 0 plays.
                for (int32_t seed = 1; ok && seed <= seeds; ++seed) {
                    MPlayOutcome outcome;
                    ok = MDealEntry::Play(
                        ladder, level.position, EPlayPolicy::Greedy, static_cast<uint32_t>(seed),
                        [&] { world.RunFrame(MDealEntry::kBatchFrame); }, outcome, error);
                    // A failed play ends all three loops through ok, and the error gains the
                    // ladder and position. Levels gathered so far stay in the list, so the result
                    // must be read before they are.
                    if (!ok) error = std::string(name) + " level " + std::to_string(position) + ": " + error;
                    level.wins += outcome.won ? 1 : 0;
                    ++level.plays;
                }
                if (out && ok) *out << LevelLine(level) << "\n";
                ladderWins += level.wins;
                ladderPlays += level.plays;
                levels.push_back(level);
            }
            // How hard the ladder is for the greedy player, all its levels together.
            if (out && ok && ladderPlays > 0 && !take)
                *out << LadderLine(name, ladderWins, ladderPlays) << "\n";
        }
        // The loops break instead of returning, so this cleanup also runs after a failed boot or
        // play; the object may then be null.
        MPlayGame::ResetHooks();
        if (object) engine::Object::DestroyImmediate(object);
        world.RunFrame(1.0 / 60.0);
    }
    return ok;
}

std::string MWinCheck::LevelLine(const MLevelWins& level) {
    return level.ladder + " level " + std::to_string(level.position) + " (key " + std::to_string(level.key) +
           "): won " + std::to_string(level.wins) + " of " + std::to_string(level.plays);
}

// Adding half the divisor rounds to the nearest percent: 7 of 9 gives (700 + 4) / 9 = 78. The
// number of plays must not be 0, which the callers test first.
std::string MWinCheck::LadderLine(const std::string& ladder, int32_t wins, int32_t plays) {
    return ladder + " ladder: won " + std::to_string(wins) + " of " + std::to_string(plays) + " plays (" +
           std::to_string((100 * wins + plays / 2) / plays) + "%) with greedy";
}

// Totals cover a run of neighbouring entries with one ladder name, so the list must keep each
// ladder together. The inner loop moves the shared index on.
void MWinCheck::Print(const std::vector<MLevelWins>& levels, std::ostream& out) {
    for (size_t i = 0; i < levels.size();) {
        const std::string& ladder = levels[i].ladder;
        int32_t wins = 0, plays = 0;
        for (; i < levels.size() && levels[i].ladder == ladder; ++i) {
            out << LevelLine(levels[i]) << "\n";
            wins += levels[i].wins;
            plays += levels[i].plays;
        }
        if (plays > 0) out << LadderLine(ladder, wins, plays) << "\n";
    }
}

std::vector<std::string> MWinCheck::UnwinnableLevels(const std::vector<MLevelWins>& levels) {
    std::vector<std::string> lines;
    for (const auto& level : levels) {
        // A level that was not played proves nothing and is passed over; 0 wins of 20 is listed, 1
        // of 20 is not.
        if (level.plays == 0 || level.wins > 0) continue;
        lines.push_back(level.ladder + " level " + std::to_string(level.position) + " (key " +
                        std::to_string(level.key) + "): no seed of " + std::to_string(level.plays) + " wins");
    }
    return lines;
}

namespace {

constexpr double kBand = 10;
// A win rate below this is reported whatever the curve says, for hard levels too.
constexpr double kFloor = 10;
constexpr double kNeighbours = 15;

// Needs at least one play. The division is in floating point: 1 win of 8 gives 12.5.
double Rate(const MLevelWins& level) {
    return 100.0 * level.wins / level.plays;
}

// Rounds halves up, for text only. The tests use the unrounded rate, so 9.6 prints as 10% and is
// still under a floor of 10.
std::string Percent(double rate) {
    return std::to_string(static_cast<int32_t>(rate + 0.5)) + "%";
}

std::string Name(const MLevelWins& level) {
    return "main level " + std::to_string(level.position) + " (key " + std::to_string(level.key) +
           (level.hard ? ", hard" : "") + ")";
}

// The main levels played often enough to be judged, in ladder order.
std::vector<const MLevelWins*> Judged(const std::vector<MLevelWins>& levels) {
    // These point into the caller's list, which must not change while they are in use.
    std::vector<const MLevelWins*> main;
    for (const auto& level : levels) {
        if (level.ladder == "main" && level.plays >= MWinCheck::kCurveSeeds) main.push_back(&level);
    }
    return main;
}

}  // namespace

// Falls in a straight line from 95 at position 1 to 40 at position 100 and stays there beyond it.
// Position 10 gives 95 - 55 * 9 / 99 = 90.
double MWinCheck::CurveRate(int32_t position) {
    const int32_t at = std::clamp(position, 1, 100);
    return 95.0 - 55.0 * (at - 1) / 99.0;
}

bool MWinCheck::IsHard(int32_t overrideDP) {
    // The running difficulty a new archive starts with.
    constexpr int32_t kNewPlayer = 100;
    return overrideDP > kNewPlayer;
}

std::vector<std::string> MWinCheck::OffCurveLevels(const std::vector<MLevelWins>& levels) {
    std::vector<std::string> lines;
    const auto main = Judged(levels);
    for (size_t i = 0; i < main.size(); ++i) {
        const auto& level = *main[i];
        const double rate = Rate(level);
        const double line = CurveRate(level.position);
        // The floor comes first, so a level gets at most one of these three lines. At position 10
        // the line is 90: a normal level passes from 80 to 100, a hard one from the floor to 80.
        if (rate < kFloor) {
            lines.push_back(Name(level) + ": won " + Percent(rate) + ", under the floor of " +
                            Percent(kFloor));
        } else if (level.hard && rate > line - kBand) {
            lines.push_back(Name(level) + ": won " + Percent(rate) + ", a hard level wins at most " +
                            Percent(line - kBand));
        } else if (!level.hard && std::abs(rate - line) > kBand) {
            lines.push_back(Name(level) + ": won " + Percent(rate) + ", the curve wants " +
                            Percent(line - kBand) + " to " + Percent(line + kBand));
        }
        if (i == 0) continue;
        const auto& before = *main[i - 1];
        // Levels with too few plays are left out of the list, so the entry before may not be the
        // next position down. Hard levels are meant to stand off the line and are not compared.
        if (before.hard || level.hard || before.position + 1 != level.position) continue;
        if (std::abs(rate - Rate(before)) > kNeighbours) {
            lines.push_back("main levels " + std::to_string(before.position) + " and " +
                            std::to_string(level.position) + ": won " + Percent(Rate(before)) + " then " +
                            Percent(rate) + ", neighbours more than " +
                            std::to_string(static_cast<int32_t>(kNeighbours)) + " points apart");
        }
    }
    return lines;
}

std::string MWinCheck::CurveSummary(const std::vector<MLevelWins>& levels) {
    const auto main = Judged(levels);
    if (main.empty()) {
        return "main curve: not judged under " + std::to_string(kCurveSeeds) + " seeds a level";
    }
    double sum = 0;
    int32_t floor = 0;
    int32_t off = 0;
    int32_t jumps = 0;
    double largest = 0;
    for (size_t i = 0; i < main.size(); ++i) {
        const double rate = Rate(*main[i]);
        sum += rate;
        floor += rate < kFloor ? 1 : 0;
        const double line = CurveRate(main[i]->position);
        // A normal level under the floor is counted here as well, since its band never starts
        // below 30; a hard one under the floor is counted only there.
        off += (main[i]->hard ? rate > line - kBand : std::abs(rate - line) > kBand) ? 1 : 0;
        if (i == 0 || main[i]->hard || main[i - 1]->hard) continue;
        const double jump = std::abs(rate - Rate(*main[i - 1]));
        // Kept for jumps within the limit too, so the summary can show a largest jump beside a
        // count of 0.
        largest = std::max(largest, jump);
        jumps += jump > kNeighbours ? 1 : 0;
    }
    return "main curve: mean " + Percent(sum / static_cast<double>(main.size())) + ", under " +
           Percent(kFloor) + ": " + std::to_string(floor) + ", off the band: " + std::to_string(off) +
           ", neighbour jumps over " + std::to_string(static_cast<int32_t>(kNeighbours)) +
           " points: " + std::to_string(jumps) + " (largest " +
           std::to_string(static_cast<int32_t>(largest + 0.5)) + ")";
}

}  // namespace Lurix
