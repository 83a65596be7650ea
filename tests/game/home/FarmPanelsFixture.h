// The booted game on the shipped farm, with a rewarded-video module that offers the placements
// the test gives it, the local clock pinned, and helpers that move the task chain on.
#pragma once

#include <map>
#include <memory>

#include "engine/time/Time.h"
#include "game/home/MBuildingModule.h"
#include "game/home/MTaskModule.h"
#include "game/monetisation/MIncentiveVideoModule.h"
#include "tests/game/home/HomeFixture.h"

namespace Lurix {

class OfferingVideos : public MIncentiveVideoModule {
    ENGINE_TYPE(OfferingVideos, MIncentiveVideoModule)
    std::shared_ptr<Incentive_videoRowData> GetRow(int32_t key) override {
        const auto it = rows.find(key);
        return it == rows.end() ? nullptr : it->second;
    }
    bool CheckIncentiveVideoIsTriggle(const Incentive_videoRowData&) override { return available; }
    std::map<int32_t, std::shared_ptr<Incentive_videoRowData>> rows;
    bool available = true;
};

class FarmPanelsTest : public HomeTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Boots a returning player with the videos offered and plenty of stars.
    void BootFarm(int32_t nextLevel = 2);
    static void AdvanceSeconds(int64_t seconds);
    // Starts the task (its stars are there) and runs until its construction runs.
    bool StartTask(int32_t key);
    // Completes a started task and runs until it is finished.
    bool FinishTask(int32_t key);
    // The farmhouse's first step done and its second (120 s) started.
    bool StartSecondFarmhouseStep();
    static std::shared_ptr<MTaskModule> tasks() { return V::Module<MTaskModule>(); }
    static MBuildingDynamicData::Ptr building(int32_t key) {
        return V::Module<MBuildingModule>()->GetBuildingData(key);
    }
    static int32_t Coins();

    std::shared_ptr<OfferingVideos> videos;
    static inline const engine::DateTime kStart{2026, 12, 1, 9, 0, 0};
};

}  // namespace Lurix
