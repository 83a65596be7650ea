// The level-ladder module. What the shell needs of it so far: the ladder the game is on and
// whether a level is being entered, its launch steps. The ladders' play and progress come with
// the levels.
#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "framework/core/VModule.h"
#include "game/levels/LevelRecords.h"

namespace Lurix {

class MLevelModule : public VModule {
    ENGINE_TYPE(MLevelModule, VModule)

    ELevel e_level = ELevel::AllLevels;
    // From a play action until the level loading panel closes.
    bool isGoToGame = false;

    // The current level number of the active ladder, from the archive.
    int32_t correspondLevel() const;

    // Launch step: the first entry's date and version, each set once.
    void InitEnterGamingTime();
    // Launch step (and after the event and pass resets): a zero combo group for every row of the
    // Combo table (the one an empty name gives) that no group carries yet; existing groups stay.
    virtual void InitComboGroupData();
    // AllLevels while the main ladder has levels left, Expert once it is complete.
    void JudgeLevelMode();
    // Launch step: the five ladders' records by key (a repeated key is logged and skipped).
    void ReadDynamicData();

    using RecordDict = std::unordered_map<int32_t, std::shared_ptr<MLevelDynamicData>>;
    const RecordDict& levelDict(ELevel ladder) const { return _dicts[static_cast<size_t>(ladder)]; }

  private:
    std::array<RecordDict, 5> _dicts;
};

}  // namespace Lurix
