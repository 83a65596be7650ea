// Saved records of the level ladders, segments and A/B teams inside the player archive.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Fields.h"

namespace Lurix {

// The five level ladders.
enum class ELevel : int32_t {
    AllLevels = 0,
    ExpertLevels = 1,
    ActivityLevels = 2,
    FestivalLevels = 3,
    MonthlyLevels = 4
};

enum class EABTest : int32_t { None = 0, TeamA = 1, TeamB = 2 };

class LevelRowData;
class MLevelModule;

// The entry payment of a level not dealt yet: kept with the payment in one save, and cleared
// once the level is dealt, so a launch that finds it knows the player paid for nothing.
struct UnplayedEntry {
    // The ladder index of the level paid for; 0 when nothing is owed.
    int32_t level = 0;
    // The item paid with and how many.
    int32_t item = 0;
    int32_t num = 0;
    ENGINE_FIELDS(UnplayedEntry, level, item, num)
};

// The player's record of one level: wins, losses, entries and the level's own difficulty
// override. The counts change only through Win, Lost, Break and Entry.
class MLevelDynamicData {
  public:
    MLevelDynamicData() = default;
    // Takes the row's override as the starting one when the row is found.
    explicit MLevelDynamicData(int32_t key);

    int32_t key() const { return _key; }
    int32_t winCount() const { return _winCount; }
    int32_t lostCount() const { return _lostCount; }
    // Clamped into 0..200 (and stored so) when read.
    int32_t crtOverrideDP();
    int32_t retryCount() const { return _retryCount; }
    int32_t intervalDays() const { return _intervalDays; }
    // The level row in the active ladder's table, looked up until found and then kept.
    std::shared_ptr<LevelRowData> row();

    void Entry();
    void Win();
    void Lost();
    // An abandoned play: a loss for the difficulty, never counted as one.
    void Break();

    // The level module that keeps this record hears its wins and tells them on its own
    // onLevelSuccess, the one to hear; it sets itself here while it keeps the record.
    void SetModule(MLevelModule* module) { _module = module; }
    MLevelModule* module() const { return _module; }

    ENGINE_FIELDS(MLevelDynamicData, _key, _winCount, _lostCount, _crtOverrideDP, _retryCount, _intervalDays)

  private:
    // Lowers the difficulty for a loss or a break; false when the row is missing.
    bool LowerDifficulty();

    int32_t _key = 0;
    int32_t _winCount = 0;
    int32_t _lostCount = 0;
    int32_t _crtOverrideDP = 0;
    int32_t _retryCount = 0;
    int32_t _intervalDays = 0;
    std::shared_ptr<LevelRowData> _row;
    MLevelModule* _module = nullptr;
};

// One ladder's level records: only the saved list, without the keyed-store operations.
class MAllLevelDynamicData {
  public:
    std::vector<std::shared_ptr<MLevelDynamicData>> dynamicDataList;
    ENGINE_FIELDS(MAllLevelDynamicData, dynamicDataList)
};

// Combo awards reached, by combo row.
struct ComboGroup {
    ComboGroup() = default;
    ComboGroup(int32_t comboKey_, int32_t comboNum_) : comboKey(comboKey_), comboNum(comboNum_) {}
    int32_t comboKey = 0;
    int32_t comboNum = 0;
    ENGINE_FIELDS(ComboGroup, comboKey, comboNum)
};

}  // namespace Lurix
