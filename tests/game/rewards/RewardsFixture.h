// A booted entry with the archive, the schedule service and the timed rewards, the tables built
// in place from JSON rows, and the local clock pinned by the test.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/time/Time.h"
#include "game/base/MArchiveModule.h"
#include "game/rewards/MLotteryModule.h"
#include "game/rewards/MSuperLotteryModule.h"
#include "game/rewards/MToolBasketModule.h"
#include "tests/framework/core/EntryFixture.h"

namespace Lurix {

class RewardsTest : public EntryTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Files a table of that class ("Lurix.<Name>SheetData") and asset name with the given rows.
    static void LoadTable(const std::string& className, const std::string& name, const engine::Json& rows);
    // Activity_open rows for the wheel (1), the basket (2) and the super lottery (8), each
    // unlocked by the first level, with their schedules; then the service's launch step.
    void Schedule(int32_t type, std::vector<int32_t> deadline);
    // The local clock stands at that date-time.
    static void At(int32_t year, int32_t month, int32_t day, int32_t hour = 12, int32_t minute = 0,
                   int32_t second = 0);
    static void At(engine::DateTime when) { engine::Clock::Pin(when); }
    static engine::DateTime Now() { return engine::Clock::LocalNow(); }

    static std::shared_ptr<MArchiveModule> archive();
    static std::shared_ptr<MLotteryModule> lottery();
    static std::shared_ptr<MSuperLotteryModule> super();
    static std::shared_ptr<MToolBasketModule> basket();
    static int32_t Items(EItem item) { return archive()->GetItemNum(item); }
};

}  // namespace Lurix
