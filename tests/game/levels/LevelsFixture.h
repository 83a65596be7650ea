// A booted entry with the player archive, the game's table pool and the level-side modules, and
// config tables built in place from JSON rows, for the rules of ladders, segments and plays.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <set>
#include <utility>

#include "engine/core/Fields.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/base/MOpenModule.h"
#include "game/events/MActivityModule.h"
#include "game/events/MFestivalModule.h"
#include "game/events/MMonthlyModule.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/rewards/MToolBasketModule.h"
#include "tests/framework/core/EntryFixture.h"
#include "tests/support/RecordingAnalytics.h"

namespace Lurix {

// The tool basket with its schedule open or closed by the test.
class TestToolBasket : public MToolBasketModule {
    ENGINE_TYPE(TestToolBasket, MToolBasketModule)
    static inline bool open = false;

  protected:
    bool IsScheduleOpen() const override { return open; }
};

// Unlocks opened by the test.
class TestOpenModule : public MOpenModule {
    ENGINE_TYPE(TestOpenModule, MOpenModule)
    static inline std::set<EOpenFunc> open;
    bool IsOpen(EOpenFunc func) const override { return open.count(func) != 0; }
};

// The events with chapter rewards of their own, and the pass open or not, recording what they get.
class TestFestivalModule : public MFestivalModule {
    ENGINE_TYPE(TestFestivalModule, MFestivalModule)
    static inline int32_t reward = 0;
    static inline int32_t checks = 0;
    static inline bool open = false;
    bool festivalIsOpen() override { return open; }
    int32_t GetFestivalChaperReward(int32_t) override { return reward; }
    void CheckTaskComplete() override { ++checks; }
};
class TestMonthlyModule : public MMonthlyModule {
    ENGINE_TYPE(TestMonthlyModule, MMonthlyModule)
    static inline int32_t reward = 0;
    static inline int32_t checks = 0;
    // Set by a test to open or close the event outright; unset, its schedule decides.
    static inline std::optional<bool> open;
    bool monthlyIsOpen() override { return open ? *open : MMonthlyModule::monthlyIsOpen(); }
    int32_t GetMonthlyChaperReward(int32_t) override { return reward; }
    void CheckTaskComplete() override { ++checks; }
};
class TestZuvuNoteModule : public MZuvuNoteModule {
    ENGINE_TYPE(TestZuvuNoteModule, MZuvuNoteModule)
    static inline bool open = false;
    static inline std::vector<std::pair<EZuvuNoteTaskDataType, int32_t>> fed;
    static inline float perk = 0;
    bool zuvuNoteIsOpen() override { return open; }
    float GetPerkNum(int32_t) override { return perk; }
    void AddZuvuNoteActiveData(EZuvuNoteTaskDataType type, int32_t n) override { fed.emplace_back(type, n); }
};

class LevelsTest : public EntryTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Set by a fixture before SetUp: the schedule service and the Festival and Monthly modules as
    // the game has them, in place of the doubles above.
    bool realEvents = false;

    // Files a table of that class ("Lurix.<Name>SheetData") and asset name with the given rows.
    static void LoadTable(const std::string& className, const std::string& name, const engine::Json& rows);
    // A Level table with one row per key: index = offset + position, the given layout and the
    // override columns.
    static engine::Json LevelRow(int32_t key, int32_t index, const std::string& layout = "l1",
                                 int32_t overrideDP = 0, int32_t lostCount = 0, int32_t lostDP = 0);

    static std::shared_ptr<MArchiveModule> archive();
    static std::shared_ptr<MLevelModule> levels();

    // Boards arrive when the test delivers them: each request waits here, answered from the
    // filed Layout tables by name.
    void HoldLayouts();
    void DeliverLayouts();
    // Boards arrive at once.
    void DirectLayouts();

    std::shared_ptr<testing_support::RecordingAnalytics> analytics;
    std::vector<std::function<void()>> pendingLayouts;
};

}  // namespace Lurix
