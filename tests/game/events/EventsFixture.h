// The Festival and Monthly modules as the game has them, on the schedule service, with their
// tables filed from JSON rows and the local clock pinned by the test.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "game/events/MFestivalModule.h"
#include "game/events/MMonthlyModule.h"
#include "tests/game/play/PlayFixture.h"

namespace Lurix {

class EventsTest : public PlayTest {
  protected:
    EventsTest() { realEvents = true; }
    void SetUp() override;
    // The Item table's energy row (initNum 5), filed by SetUp unless a fixture clears it first.
    bool energyRow = true;

    // One schedule row per func, unlocked and switched on (open false: switched off), and the
    // service's launch step.
    struct Row {
        int32_t func;
        int32_t type;
        std::vector<int32_t> deadline;
        bool open = true;
    };
    void Schedule(const std::vector<Row>& rows);
    // Three Festival chapters of five levels (keys and indexes 3001 to 3015) unlocking at the
    // delays, the first chapter's missions those keys, paying 2, 3 and 4 a board.
    void FestivalChapters(const std::vector<float>& delays, const std::vector<engine::Json>& missions);

    static void Pin(engine::DateTime now) { engine::Clock::Pin(now); }
    static void Move(int64_t seconds) {
        engine::Clock::Pin(engine::Clock::LocalNow().AddTicks(seconds * engine::DateTime::TicksPerSecond));
    }
    static engine::Json Mission(int32_t key, int32_t type, std::vector<int32_t> param) {
        return {{"key", key}, {"type", type}, {"param", param}, {"reward", {10010, 1}}};
    }
    // Sets every mission counter to n.
    void Counters(int32_t n);
    int32_t CounterSum() const;

    std::shared_ptr<MFestivalModule> festival() const { return V::Module<MFestivalModule>(); }
    std::shared_ptr<MMonthlyModule> monthly() const { return V::Module<MMonthlyModule>(); }
};

}  // namespace Lurix
