// A booted entry with the player archive and the farm's three modules on small farm tables
// built in place, the local clock pinned, and a log of the farm's events in the order raised.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/time/Time.h"
#include "game/base/MArchiveModule.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/home/MBuildingModule.h"
#include "game/home/MCropModule.h"
#include "game/home/MTaskModule.h"
#include "tests/framework/core/EntryFixture.h"

namespace Lurix {

// The pass open or closed with the perks the test sets.
class TestZuvuNote : public MZuvuNoteModule {
    ENGINE_TYPE(TestZuvuNote, MZuvuNoteModule)
    static inline bool open = false;
    static inline float perk1 = 0;
    static inline float perk2 = 0;

    bool zuvuNoteIsOpen() override { return open; }
    float GetPerkNum(int32_t item) override;
};

class FarmTest : public EntryTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Scenes 10001 and 10002 are farms, 20001 a level scene. Areas 101, 102 (10001), 201 (10002),
    // 301 (20001). Buildings 1 (area 101, three levels, bonus 0.5), 2 (area 102, two levels),
    // 3 (area 201, two levels, bonus 0.25). Tasks: chain 1001 builds 1 twice (60 s for 2 stars,
    // then free for 3 stars and crop 11); 100201 builds 2 after 100101; 100301 builds 3 after
    // both 100102 and 100201 and unlocks crop 12. Crops 11 (area 101, 3 coins), 12 (area 101,
    // 2 coins), 13 (area 301, 100 coins, a level scene's).
    static void LoadFarmTables();
    static void LoadTable(const std::string& className, const engine::Json& rows);
    // Swaps the Task table's rows for these.
    static void ReplaceTasks(const engine::Json& rows);
    static engine::Json TaskRow(int32_t key, int32_t building, int32_t stars, int32_t seconds,
                                std::vector<int32_t> pre = {}, int32_t crop = 0);

    // Runs the launch steps of the three modules in the loader's order.
    void Launch();
    // Moves the pinned local clock on.
    void AdvanceSeconds(int64_t seconds);
    engine::DateTime Now() const;
    // Replaces the archive's farm stores with their saved JSON form.
    void ReadStores(const engine::Json& saved);

    static std::shared_ptr<MArchiveModule> archive();
    static std::shared_ptr<MTaskModule> tasks();
    static std::shared_ptr<MBuildingModule> buildings();
    static std::shared_ptr<MCropModule> crops();

    // Appends "<event> <key>" for every event of the three modules from now on.
    void RecordEvents();

    std::vector<std::string> events;

    static inline const engine::DateTime kStart{2026, 12, 1, 9, 0, 0};
};

}  // namespace Lurix
