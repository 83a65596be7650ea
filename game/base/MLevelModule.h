// The level-ladder module: the active ladder and its current position, the saved level records of
// the five ladders by key, the combo groups and the per-play counters the moves write.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "framework/core/VModule.h"
#include "game/base/records/LevelRecords.h"

namespace Lurix {

class MArchiveModule;

class MLevelModule : public VModule {
    ENGINE_TYPE(MLevelModule, VModule)

    void Initialize() override;
    void DoDestroy() override;

    // Relayed from every record's own event.
    engine::Event<MLevelDynamicData*> onLevelSuccess;

    ELevel e_level = ELevel::AllLevels;
    // From a play action until the level loading panel closes.
    bool isGoToGame = false;

    // The ranks played in the current play, one list per run between two stock cards.
    std::vector<std::vector<int32_t>> count_poker_list;
    // Per-play counters, reset when a play starts and read by the balance and the event missions.
    bool isUserItem = false;
    int32_t flipHandPokerNum = 0;
    int32_t grassPokerNum = 0;
    int32_t hammerPokerNum = 0;
    int32_t waterPokerNum = 0;
    int32_t sunPokerNum = 0;
    int32_t festivalUseWildCardNum = 0;
    int32_t festivalUseAddFiveCardNum = 0;
    int32_t festivalUseBackNum = 0;
    int32_t getComboRewardNum = 0;
    int32_t specialAddPokerNum = 0;
    int32_t festivalGetItemNum = 0;
    int32_t festivalRemainingCardNum = 0;
    int32_t festivalBuyWildCardNum = 0;
    int32_t festivalBuyAddFiveCardNum = 0;
    int32_t festivalBuyBackNum = 0;

    // The current position of the active ladder, without offset.
    int32_t correspondLevel() const;
    // Takes a position or an offset index.
    void setCorrespondLevel(int32_t value);

    // Launch step: the first entry's date and version, each set once.
    void InitEnterGamingTime();
    // Launch step (and after the event and pass resets): a zero combo group for every row of the
    // Combo table (the one an empty name gives) that no group carries yet; existing groups stay.
    virtual void InitComboGroupData();
    // AllLevels while the main ladder has levels left, Expert once it is complete.
    void JudgeLevelMode();
    // Launch step: the five ladders' records by key (a repeated key is logged and skipped). A
    // second call does nothing.
    void ReadDynamicData();

    // The active ladder's record of a level, created on first request; null when the active
    // ladder's table has no such row.
    std::shared_ptr<MLevelDynamicData> GetLevelDynamicData(int32_t key);

    bool isComboKeyRepeat(int32_t comboKey) const;
    void SetComboNum(int32_t comboKey, int32_t comboNum);
    int32_t GetComboNum(int32_t comboKey) const;

    void OnLevelSuccess(MLevelDynamicData* record);

    // Zeroes the per-play counters and empties the played ranks.
    void ClearLevelData();

    using RecordDict = std::unordered_map<int32_t, std::shared_ptr<MLevelDynamicData>>;
    // Empty until ReadDynamicData (or the first record request) built it.
    const RecordDict& levelDict(ELevel ladder) const;

  private:
    static size_t Slot(ELevel ladder);
    MAllLevelDynamicData* StoreOf(ELevel ladder) const;
    RecordDict& DictOf(ELevel ladder);
    void BuildDict(ELevel ladder);
    std::shared_ptr<MArchiveModule> archive() const;

    std::weak_ptr<MArchiveModule> _archiveModule;
    std::array<std::optional<RecordDict>, 5> _dicts;
};

}  // namespace Lurix
