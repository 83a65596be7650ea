// Level rewards opened with keys.
#include "game/rewards/MLevelRewardModule.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/MLevelModule.h"
#include "game/base/MTools.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/rewards/tables/Level_rewardSheetData.h"
#include "game/rewards/tables/Level_reward_groupSheetData.h"

namespace Lurix {

// Keeps two saved positions in the archive: the next box key, which cycles through the reward
// rows, and the current level group. initStatusList repairs or recomputes both and sets max_key,
// which GetLevelRewardKey needs as the end of its cycle, so it has to run before boxes are opened.
// Group numbers and box keys share one base: group 3 is the row with key 10003.
ENGINE_TYPE_DEFINE(MLevelRewardModule, "Lurix.MLevelRewardModule")
ENGINE_TYPE_DEFINE(Level_reward_groupRowData, "Lurix.Level_reward_groupRowData")
ENGINE_TYPE_DEFINE(Level_reward_groupSheetData, "Lurix.Level_reward_groupSheetData")
ENGINE_TYPE_DEFINE(Level_rewardRowData, "Lurix.Level_rewardRowData")
ENGINE_TYPE_DEFINE(Level_rewardSheetData, "Lurix.Level_rewardSheetData")

namespace {

constexpr int32_t kGroupKeyBase = 10000;

std::shared_ptr<Level_reward_groupSheetData> Groups() {
    const auto pool = V::Pool<VSheetDataPool>();
    return pool ? pool->GetSheet<Level_reward_groupSheetData>({}) : nullptr;
}

int32_t RewardRows() {
    const auto rewards = V::SheetData<Level_rewardSheetData>();
    return rewards ? static_cast<int32_t>(rewards->rows().size()) : 0;
}

}  // namespace

void MLevelRewardModule::initStatusList() {
    // Set before the archive check, so the end of the key cycle is known even when there is no
    // archive. Three rows give 10003, and an empty table gives 10000, one below the first box key.
    max_key = kGroupKeyBase + RewardRows();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    const auto levels = V::Module<MLevelModule>();
    const auto groups = Groups();
    if (!archive) return;
    // A saved box key the table no longer holds (it shrank under an update) starts the cycle again.
    const int32_t saved = archive->levelRewardOpenBoxKey();
    const auto rewards = V::SheetData<Level_rewardSheetData>();
    if (saved < kFirstBoxKey || saved > max_key || !rewards || !rewards->GetRowData(saved, true)) {
        // A save that already holds the first key lands here only when the table lacks that row,
        // and then no warning is logged.
        if (saved != kFirstBoxKey)
            V::LogWarning("level rewards: the saved box key " + std::to_string(saved) +
                          " names no Level_reward row; the boxes start again at " +
                          std::to_string(kFirstBoxKey));
        archive->setLevelRewardOpenBoxKey(kFirstBoxKey);
    }
    if (!levels || !groups) return;
    const int32_t current = levels->correspondLevel();
    // A group's completing level is found on the main ladder by its key, and compared by its place
    // there, so the rule holds whatever keys the level rows carry.
    const auto ladder = V::SheetData<LevelSheetData>(MDefine::ALL_LEVELS);
    const auto indexOf = [&ladder](int32_t key) {
        const auto row = ladder ? ladder->GetRowData(key, true) : nullptr;
        // 0 stands for a level key that is not on the ladder; the loop below skips such a group.
        return row ? row->index : 0;
    };
    auto& rows = groups->rows();
    std::vector<std::shared_ptr<Level_reward_groupRowData>> sorted(rows.begin(), rows.end());
    // Highest key first, so the first group found below is the furthest one already passed. The
    // sort works on a copy of the pointers and leaves the sheet's own row order alone.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a && b && a->key > b->key; });
    const int32_t count = static_cast<int32_t>(sorted.size());
    for (const auto& row : sorted) {
        if (!row) continue;
        const int32_t last = indexOf(row->lastLevelKey);
        if (last == 0 || last >= current) continue;
        // With 5 rows, passing group 2 selects group 3, and passing group 5 wraps to 1. If no
        // group has been passed, the loop ends and the saved group stays as it was.
        archive->setLevelRewardCurGroup(row->group + 1 <= count ? row->group + 1 : 1);
        return;
    }
}

int32_t MLevelRewardModule::GetLevelRewardKey() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive) return kFirstBoxKey;
    const int32_t key = archive->levelRewardOpenBoxKey();
    // With max_key 10003 a saved 10003 is paid out and 10001 is stored for the next box. A key
    // outside the range pays 10001 and stores 10001 too, so the box after it pays the same row
    // again.
    if (key >= max_key || key < kFirstBoxKey) {
        archive->setLevelRewardOpenBoxKey(kFirstBoxKey);
        return key < kFirstBoxKey || key > max_key ? kFirstBoxKey : max_key;
    }
    archive->setLevelRewardOpenBoxKey(key + 1);
    return key;
}

void MLevelRewardModule::RandomRewardKey() {
    max_key = kGroupKeyBase + RewardRows();
    // An empty table leaves nothing to draw from, so random_key falls back to the first box key.
    random_key = max_key > kGroupKeyBase ? engine::Random::Range(kFirstBoxKey, max_key + 1) : kFirstBoxKey;
}

std::shared_ptr<Level_reward_groupRowData> MLevelRewardModule::CurrentGroup() const {
    const auto groups = Groups();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!groups || !archive) return nullptr;
    return groups->GetRowData(archive->levelRewardCurGroup() + kGroupKeyBase, true);
}

bool MLevelRewardModule::CompletesGroup(int32_t levelKey) const {
    const auto group = CurrentGroup();
    return group && group->lastLevelKey <= levelKey;
}

bool MLevelRewardModule::IsGetRewardLevel() {
    const auto levels = V::Module<MLevelModule>();
    // Only the main ladder counts towards groups; in any other level mode the answer is false.
    if (!levels || levels->e_level != ELevel::AllLevels) return false;
    const auto row = MTools::GetLevelRowByIndex(levels->correspondLevel());
    return row && CompletesGroup(row->key);
}

void MLevelRewardModule::PlusLevelRewardGroup() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    const auto groups = Groups();
    if (!archive) return;
    const int32_t next = archive->levelRewardCurGroup() + 1;
    // The end is found by looking the next row up, so a gap in the group numbers also sends the
    // player back to group 1, as does a table that is not loaded.
    const bool past = !groups || !groups->GetRowData(next + kGroupKeyBase, true);
    archive->setLevelRewardCurGroup(past ? 1 : next);
}

}  // namespace Lurix
