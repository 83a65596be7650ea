// The content check of the level ladders.
#include "game/play/MWinCheck.h"

#include <unistd.h>
#include <filesystem>

#include "engine/object/Objects.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/storage/Storage.h"
#include "engine/world/World.h"
#include "framework/core/V.h"
#include "game/levels/tables/LevelSheetData.h"
#include "game/play/MDealEntry.h"
#include "game/play/MPlayGame.h"

namespace Lurix {

bool MWinCheck::PlayAllLevels(const std::string& streamingAssets, int32_t seeds,
                              std::vector<MLevelWins>& levels, std::string& error, std::ostream* out) {
    const engine::ScratchFolder scratch("zuvu-wincheck-");
    if (!scratch.ok()) {
        error = scratch.error();
        return false;
    }
    engine::Application::setStreamingAssetsPath(streamingAssets);
    engine::Application::setPersistentDataPath(scratch.path());
    engine::KeyValueStore::UseMemory();
    bool ok = false;
    {
        engine::World world;
        auto* object = MDealEntry::Boot(world, streamingAssets, error);
        ok = object != nullptr;
        const std::pair<ELevel, const char*> ladders[] = {{ELevel::AllLevels, "main"},
                                                          {ELevel::ExpertLevels, "expert"},
                                                          {ELevel::ActivityLevels, "event"},
                                                          {ELevel::FestivalLevels, "festival"},
                                                          {ELevel::MonthlyLevels, "monthly"}};
        for (const auto& [ladder, name] : ladders) {
            if (!ok) break;
            const auto rows = V::SheetData<LevelSheetData>(MDealEntry::LadderTable(ladder))->rows();
            int32_t ladderWins = 0;
            int32_t ladderPlays = 0;
            for (size_t position = 1; ok && position <= rows.size(); ++position) {
                MLevelWins level{name, static_cast<int32_t>(position), rows[position - 1]->key, 0, 0};
                for (int32_t seed = 1; ok && seed <= seeds; ++seed) {
                    MPlayOutcome outcome;
                    ok = MDealEntry::Play(
                        ladder, level.position, EPlayPolicy::Greedy, static_cast<uint32_t>(seed),
                        [&] { world.RunFrame(1.0 / 60.0); }, outcome, error);
                    if (!ok) error = std::string(name) + " level " + std::to_string(position) + ": " + error;
                    level.wins += outcome.won ? 1 : 0;
                    ++level.plays;
                }
                if (out && ok) {
                    *out << level.ladder << " level " << level.position << " (key " << level.key << "): won "
                         << level.wins << " of " << level.plays << "\n";
                }
                ladderWins += level.wins;
                ladderPlays += level.plays;
                levels.push_back(level);
            }
            // How hard the ladder is for the greedy player, all its levels together.
            if (out && ok && ladderPlays > 0) {
                *out << name << " ladder: won " << ladderWins << " of " << ladderPlays << " plays ("
                     << (100 * ladderWins + ladderPlays / 2) / ladderPlays << "%) with greedy\n";
            }
        }
        MPlayGame::ResetHooks();
        if (object) engine::Object::DestroyImmediate(object);
        world.RunFrame(1.0 / 60.0);
    }
    return ok;
}

std::vector<std::string> MWinCheck::UnwinnableLevels(const std::vector<MLevelWins>& levels) {
    std::vector<std::string> lines;
    for (const auto& level : levels) {
        if (level.plays == 0 || level.wins > 0) continue;
        lines.push_back(level.ladder + " level " + std::to_string(level.position) + " (key " +
                        std::to_string(level.key) + "): no seed of " + std::to_string(level.plays) + " wins");
    }
    return lines;
}

}  // namespace Lurix
