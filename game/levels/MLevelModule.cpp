// Level-ladder module.
#include "game/levels/MLevelModule.h"

#include <algorithm>
#include <vector>

#include "engine/platform/Application.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/core/V.h"
#include "game/levels/tables/LevelSheetData.h"
#include "game/play/tables/ComboSheetData.h"
#include "game/shell/MArchiveModule.h"

namespace Lurix {

// Works out which ladder the game is on and prepares the archive's level data for play.
// JudgeLevelMode sets e_level, and correspondLevel reads it to pick the matching level counter.
// The launch steps fill in missing combo groups and first-entry data and index the saved records
// by key. Each method needs the archive: without it the steps change nothing and correspondLevel
// gives a default.
ENGINE_TYPE_DEFINE(MLevelModule, "Lurix.MLevelModule")

int32_t MLevelModule::correspondLevel() const {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive) return MDefine::origin_next_level;
    switch (e_level) {
        case ELevel::ActivityLevels:
            return archive->activityCurLevel();
        case ELevel::ExpertLevels:
            return archive->expertLevel();
        // Both event ladders share one level counter in the archive.
        case ELevel::FestivalLevels:
        case ELevel::MonthlyLevels:
            return archive->festivalCurLevel();
        case ELevel::AllLevels:
            break;
    }
    return archive->nextLevel();
}

void MLevelModule::InitComboGroupData() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    const auto tables = V::Pool<VSheetDataPool>();
    const auto combos = tables ? tables->GetSheet<ComboSheetData>({}) : nullptr;
    if (!archive || !combos) return;
    // Work goes on in a local copy, and the archive is written only if a group was added.
    std::vector<ComboGroup> groups = archive->currentComboGroup();
    bool added = false;
    for (const auto& row : combos->rows()) {
        // Groups added earlier in this loop are searched too, so a key repeated in the table still
        // gets one group.
        const bool present = std::any_of(groups.begin(), groups.end(),
                                         [&](const ComboGroup& group) { return group.comboKey == row->key; });
        if (present) continue;
        groups.push_back(ComboGroup{row->key, 0});
        added = true;
    }
    if (added) archive->setCurrentComboGroup(std::move(groups));
}

void MLevelModule::InitEnterGamingTime() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive) return;
    // Zero ticks mean that no date has been recorded yet.
    if (archive->firstEnterGamingSceneDateTime().ticks() == 0)
        archive->setFirstEnterGamingSceneDateTime(archive->currentLocalDT());
    // A player already past level 1 came from a version that did not record this.
    if (archive->firstEnterGamingSceneVersionName.empty())
        archive->firstEnterGamingSceneVersionName =
            archive->nextLevel() > 1 ? std::string("-1") : engine::Application::version();
}

void MLevelModule::JudgeLevelMode() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive) return;
    const auto table = V::SheetData<LevelSheetData>(MDefine::ALL_LEVELS);
    // A missing table counts as 0 rows, so a player at level 1 or above is then treated as past
    // the main ladder.
    const auto rows = static_cast<int32_t>(table ? table->rowCount() : 0);
    if (archive->nextLevel() < rows) {
        e_level = ELevel::AllLevels;
        // Clearing the flag brings a player back to the main ladder when its table grows: with 100
        // rows level 100 is past the end, with 120 it is not.
        archive->setIsLevelAllComplete(false);
    } else if (archive->isLevelAllComplete()) {
        // Past the last row but without the flag, e_level keeps the value it had.
        e_level = ELevel::ExpertLevels;
    }
}

void MLevelModule::ReadDynamicData() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive) return;
    const std::pair<ELevel, const MAllLevelDynamicData*> ladders[] = {
        {ELevel::AllLevels, &archive->levelData},
        {ELevel::ExpertLevels, &archive->expertLevelData},
        {ELevel::ActivityLevels, &archive->christmasLevelData},
        {ELevel::FestivalLevels, &archive->festivalLevelData},
        {ELevel::MonthlyLevels, &archive->monthlyLevelData}};
    for (const auto& [ladder, store] : ladders) {
        // The enum value is the index, so a new ladder needs a larger array as well as an entry
        // above.
        RecordDict& dict = _dicts[static_cast<size_t>(ladder)];
        // Emptied first, so the step can run again without old records staying or being reported
        // as repeats.
        dict.clear();
        for (const auto& record : store->dynamicDataList) {
            if (!record) continue;
            // The dictionary shares the record with the archive's list, so a change made through
            // one is seen through the other. For a repeated key the first record in the list wins.
            if (!dict.emplace(record->key(), record).second)
                V::LogError("ReadDynamicData 重复的关卡 key: " + std::to_string(record->key()));
        }
    }
}

}  // namespace Lurix
