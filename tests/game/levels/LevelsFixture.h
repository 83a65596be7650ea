// A booted entry with the player archive, the game's table pool and the level-side modules, and
// config tables built in place from JSON rows, for the rules of ladders, segments and plays.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/levels/MLevelModule.h"
#include "game/rewards/MToolBasketModule.h"
#include "game/shell/MArchiveModule.h"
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

class LevelsTest : public EntryTest {
  protected:
    void SetUp() override;
    void TearDown() override;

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
