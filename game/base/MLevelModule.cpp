// Level-ladder module.
#include "game/base/MLevelModule.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/tables/ComboSheetData.h"
#include "game/base/tables/LevelSheetData.h"

namespace Lurix {

// Tracks the player's progress on the main ladder and four side ladders. JudgeLevelMode() sets
// e_level to the main or the expert ladder, and the calls for level numbers and records then work
// on the ladder e_level names. Progress itself lives in the archive module; the dictionaries here
// index its records by key and are built once per ladder. Without an archive the level and combo
// getters return defaults and their setters do nothing.
ENGINE_TYPE_DEFINE(MLevelModule, "Lurix.MLevelModule")

void MLevelModule::Initialize() {
    VModule::Initialize();
    _archiveModule = V::ArchiveModule<MArchiveModule>();
}

// Uses the reference taken in Initialize() while it is alive, otherwise looks the module up again.
// The result can still be null, so callers check it.
std::shared_ptr<MArchiveModule> MLevelModule::archive() const {
    if (auto held = _archiveModule.lock()) return held;
    return V::ArchiveModule<MArchiveModule>();
}

void MLevelModule::DoDestroy() {
    if (auto& main = _dicts[Slot(ELevel::AllLevels)]) {
        for (const auto& [key, record] : *main)
            if (record->module() == this) record->SetModule(nullptr);
        main.reset();
    }
    VModule::DoDestroy();
}

// A value outside the named ladders falls to slot 0, the main ladder's, just as StoreOf() falls
// back to levelData, so dictionary and store stay matched.
size_t MLevelModule::Slot(ELevel ladder) {
    switch (ladder) {
        case ELevel::ExpertLevels:
        case ELevel::ActivityLevels:
        case ELevel::FestivalLevels:
        case ELevel::MonthlyLevels:
            return static_cast<size_t>(ladder);
        case ELevel::AllLevels:
            break;
    }
    return 0;
}

// The pointer leads into the archive module and does not keep it alive: use it at once, don't hold
// it.
MAllLevelDynamicData* MLevelModule::StoreOf(ELevel ladder) const {
    const auto held = archive();
    if (!held) return nullptr;
    switch (ladder) {
        case ELevel::ExpertLevels:
            return &held->expertLevelData;
        case ELevel::ActivityLevels:
            return &held->christmasLevelData;
        case ELevel::FestivalLevels:
            return &held->festivalLevelData;
        case ELevel::MonthlyLevels:
            return &held->monthlyLevelData;
        case ELevel::AllLevels:
            break;
    }
    return &held->levelData;
}

int32_t MLevelModule::correspondLevel() const {
    const auto held = archive();
    if (!held) return MDefine::origin_next_level;
    switch (e_level) {
        case ELevel::ActivityLevels:
            return held->activityCurLevel();
        case ELevel::ExpertLevels:
            return held->expertLevel();
        // Festival and Monthly share one level number in the archive, so setting either changes
        // what both read.
        case ELevel::FestivalLevels:
        case ELevel::MonthlyLevels:
            return held->festivalCurLevel();
        case ELevel::AllLevels:
            break;
    }
    return held->nextLevel();
}

// Accepts a level with or without its ladder's offset and stores it without: on the Activity
// ladder 1007 and 7 both store 7. The test is strict, so exactly 1000 is stored as it is.
void MLevelModule::setCorrespondLevel(int32_t value) {
    const auto held = archive();
    if (!held) return;
    switch (e_level) {
        case ELevel::ActivityLevels:
            if (value > MDefine::ACTIVITY_LEVEL_INDEX) value -= MDefine::ACTIVITY_LEVEL_INDEX;
            held->setActivityCurLevel(value);
            return;
        case ELevel::ExpertLevels:
            if (value > MDefine::EXPERT_LEVEL_INDEX) value -= MDefine::EXPERT_LEVEL_INDEX;
            held->setExpertLevel(value);
            return;
        case ELevel::FestivalLevels:
            if (value > MDefine::FESTIVAL_LEVEL_INDEX) value -= MDefine::FESTIVAL_LEVEL_INDEX;
            held->setFestivalCurLevel(value);
            return;
        case ELevel::MonthlyLevels: {
            // The statistics event takes the number with its offset, the archive the one without:
            // 4012 and 12 both report "4012" and store 12.
            const int32_t index =
                value > MDefine::MONTHLY_LEVEL_INDEX ? value : value + MDefine::MONTHLY_LEVEL_INDEX;
            if (const auto statistics = V::Module<MStatisticsModule>())
                statistics->SendLevelProgressEvent("side_level_progress", std::to_string(index));
            if (value > MDefine::MONTHLY_LEVEL_INDEX) value -= MDefine::MONTHLY_LEVEL_INDEX;
            held->setFestivalCurLevel(value);
            return;
        }
        case ELevel::AllLevels:
            break;
    }
    held->setNextLevel(value);
}

// Gives each combo row without an entry a count of 0 and leaves existing counts alone: with key 1
// at 5 and rows 1 and 2, the result is 1 at 5 and 2 at 0. It edits a copy and hands it back only
// when something was added.
void MLevelModule::InitComboGroupData() {
    const auto held = archive();
    const auto tables = V::Pool<VSheetDataPool>();
    const auto combos = tables ? tables->GetSheet<ComboSheetData>({}) : nullptr;
    if (!held || !combos) return;
    std::vector<ComboGroup> groups = held->currentComboGroup();
    bool added = false;
    for (const auto& row : combos->rows()) {
        const bool present = std::any_of(groups.begin(), groups.end(),
                                         [&](const ComboGroup& group) { return group.comboKey == row->key; });
        if (present) continue;
        groups.emplace_back(row->key, 0);
        added = true;
    }
    if (added) held->setCurrentComboGroup(std::move(groups));
}

bool MLevelModule::isComboKeyRepeat(int32_t comboKey) const {
    const auto held = archive();
    if (!held) return false;
    const auto& groups = held->currentComboGroup();
    return std::any_of(groups.begin(), groups.end(),
                       [&](const ComboGroup& g) { return g.comboKey == comboKey; });
}

// Adds to the count rather than replacing it: 3 with comboNum 2 becomes 5. A key without an entry
// is ignored, so InitComboGroupData() has to run first.
void MLevelModule::SetComboNum(int32_t comboKey, int32_t comboNum) {
    const auto held = archive();
    if (!held) return;
    std::vector<ComboGroup> groups = held->currentComboGroup();
    const auto it = std::find_if(groups.begin(), groups.end(),
                                 [&](const ComboGroup& g) { return g.comboKey == comboKey; });
    if (it == groups.end()) return;
    it->comboNum += comboNum;
    held->setCurrentComboGroup(std::move(groups));
}

// Returns 0 both for a missing key and for a count of 0; isComboKeyRepeat() tells the two apart.
int32_t MLevelModule::GetComboNum(int32_t comboKey) const {
    const auto held = archive();
    if (!held) return 0;
    const auto& groups = held->currentComboGroup();
    const auto it = std::find_if(groups.begin(), groups.end(),
                                 [&](const ComboGroup& g) { return g.comboKey == comboKey; });
    return it == groups.end() ? 0 : it->comboNum;
}

void MLevelModule::InitEnterGamingTime() {
    const auto held = archive();
    if (!held) return;
    // Zero ticks mean not stamped yet, so the first entry's time is kept on later calls.
    if (held->firstEnterGamingSceneDateTime().ticks() == 0)
        held->setFirstEnterGamingSceneDateTime(held->currentLocalDT());
    // A player already past level 1 came from a version that did not record this.
    if (held->firstEnterGamingSceneVersionName.empty())
        held->firstEnterGamingSceneVersionName =
            held->nextLevel() > 1 ? std::string("-1") : engine::Application::version();
}

void MLevelModule::JudgeLevelMode() {
    e_level = ELevel::AllLevels;
    const auto held = archive();
    if (!held) return;
    const auto table = V::SheetData<LevelSheetData>(MDefine::ALL_LEVELS);
    const auto rows = static_cast<int32_t>(table->rowCount());
    // With 500 rows, next level 499 clears the completion flag. At 500 the expert ladder is chosen
    // only if the flag is set; otherwise the main ladder stays.
    if (held->nextLevel() < rows) {
        held->setIsLevelAllComplete(false);
    } else if (held->isLevelAllComplete()) {
        e_level = ELevel::ExpertLevels;
    }
}

void MLevelModule::BuildDict(ELevel ladder) {
    auto& slot = _dicts[Slot(ladder)];
    if (slot) return;
    slot.emplace();
    const MAllLevelDynamicData* store = StoreOf(ladder);
    if (!store) return;
    for (const auto& record : store->dynamicDataList) {
        if (!record) continue;
        // With duplicate keys the first record in the list wins; the later one is logged and left
        // without a module.
        if (!slot->emplace(record->key(), record).second) {
            V::LogError("重复的Key=" + std::to_string(record->key()));
            continue;
        }
        record->SetModule(this);
    }
}

void MLevelModule::ReadDynamicData() {
    for (ELevel ladder : {ELevel::AllLevels, ELevel::ExpertLevels, ELevel::ActivityLevels,
                          ELevel::FestivalLevels, ELevel::MonthlyLevels})
        BuildDict(ladder);
}

// Building first guarantees the slot holds a dictionary, so the dereference is valid.
MLevelModule::RecordDict& MLevelModule::DictOf(ELevel ladder) {
    BuildDict(ladder);
    return *_dicts[Slot(ladder)];
}

// Being const, it doesn't build: a ladder not yet built reads as the shared empty dictionary.
const MLevelModule::RecordDict& MLevelModule::levelDict(ELevel ladder) const {
    static const RecordDict kEmpty;
    const auto& slot = _dicts[Slot(ladder)];
    return slot ? *slot : kEmpty;
}

std::shared_ptr<MLevelDynamicData> MLevelModule::GetLevelDynamicData(int32_t key) {
    RecordDict& dict = DictOf(e_level);
    if (const auto it = dict.find(key); it != dict.end()) return it->second;
    // A key with no sheet row returns null before anything is created, so no record for it enters
    // the archive.
    if (!V::SheetData<LevelSheetData>()->GetRowData(key)) return nullptr;
    auto record = std::make_shared<MLevelDynamicData>(key);
    record->SetModule(this);
    // Archive list and dictionary share the same record, so changes made through the returned
    // pointer reach the archive's data. Both must be updated, since a built dictionary is not read
    // from the list again.
    if (MAllLevelDynamicData* store = StoreOf(e_level)) store->dynamicDataList.push_back(record);
    dict.emplace(key, record);
    return record;
}

void MLevelModule::OnLevelSuccess(MLevelDynamicData* record) {
    onLevelSuccess.Invoke(record);
}

// Resets the per-level item and card counters only; e_level and the record dictionaries keep their
// state.
void MLevelModule::ClearLevelData() {
    count_poker_list.clear();
    isUserItem = false;
    flipHandPokerNum = grassPokerNum = hammerPokerNum = waterPokerNum = sunPokerNum = 0;
    festivalUseWildCardNum = festivalUseAddFiveCardNum = festivalUseBackNum = 0;
    getComboRewardNum = specialAddPokerNum = festivalGetItemNum = festivalRemainingCardNum = 0;
    festivalBuyWildCardNum = festivalBuyAddFiveCardNum = festivalBuyBackNum = 0;
}

}  // namespace Lurix
