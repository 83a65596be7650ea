// A booted entry with the player archive, the game's table pool and the level-side modules, and
// config tables built in place from JSON rows, for the rules of ladders, segments and plays.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Fields.h"
#include "game/levels/MLevelModule.h"
#include "game/shell/MArchiveModule.h"
#include "tests/framework/core/EntryFixture.h"
#include "tests/support/RecordingAnalytics.h"

namespace Lurix {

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

    std::shared_ptr<testing_support::RecordingAnalytics> analytics;
};

}  // namespace Lurix
