// Level rewards opened with keys.
#include "game/rewards/MLevelRewardModule.h"

#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "game/levels/MLevelModule.h"
#include "game/levels/tables/LevelSheetData.h"
#include "game/rewards/tables/Level_reward_groupSheetData.h"
#include "game/shell/MArchiveModule.h"
#include "game/shell/MTools.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MLevelRewardModule, "Lurix.MLevelRewardModule")
ENGINE_TYPE_DEFINE(Level_reward_groupRowData, "Lurix.Level_reward_groupRowData")
ENGINE_TYPE_DEFINE(Level_reward_groupSheetData, "Lurix.Level_reward_groupSheetData")

namespace {

constexpr int32_t kGroupKeyBase = 10000;

std::shared_ptr<Level_reward_groupSheetData> Groups() {
    const auto pool = V::Pool<VSheetDataPool>();
    return pool ? pool->GetSheet<Level_reward_groupSheetData>({}) : nullptr;
}

}  // namespace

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
    if (!levels || levels->e_level != ELevel::AllLevels) return false;
    const auto row = MTools::GetLevelRowByIndex(levels->correspondLevel());
    return row && CompletesGroup(row->key);
}

void MLevelRewardModule::PlusLevelRewardGroup() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    const auto groups = Groups();
    if (!archive) return;
    const int32_t next = archive->levelRewardCurGroup() + 1;
    const bool past = !groups || !groups->GetRowData(next + kGroupKeyBase, true);
    archive->setLevelRewardCurGroup(past ? 1 : next);
}

}  // namespace Lurix
