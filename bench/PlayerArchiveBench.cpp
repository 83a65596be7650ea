// Saving and parsing a full, busy player archive: every store holds records, every list entries.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/storage/Storage.h"
#include "game/base/MArchiveModule.h"

namespace {

// Measures turning a populated archive into JSON and back. One builder fills the archive from
// fixed loops, so both benchmarks work on the same data, and each switches the key-value store to
// memory before building. Saving reuses one archive across iterations, while parsing saves once
// outside the timed loop and times the rebuild from that string.
std::shared_ptr<Lurix::MArchiveModule> BusyArchive() {
    using namespace Lurix;
    auto a = std::make_shared<MArchiveModule>();
    // The remainder plus one keeps every amount above zero: key 10001 leaves 10 and gets 11, key
    // 10022 gets 32.
    for (int32_t key = 10001; key <= 10022; ++key) a->ModifyItemNum(key, key % 97 + 1, true);
    for (int32_t key = 1000; key <= 1004; ++key)
        a->_pokerBackStyleDataList.push_back(std::make_shared<MPokerBackStyleData>(key, true));
    for (int32_t i = 1; i <= 300; ++i) {
        a->levelData.dynamicDataList.push_back(std::make_shared<MLevelDynamicData>(i));
        // The offset gives expert levels keys 990001 to 990300, apart from the 1 to 300 of the
        // ordinary levels.
        a->expertLevelData.dynamicDataList.push_back(std::make_shared<MLevelDynamicData>(990000 + i));
    }
    for (int32_t i = 1; i <= 100; ++i) {
        a->taskData.AddData(std::make_shared<MTaskDynamicData>(i));
        a->festivalTaskData.AddData(std::make_shared<MFestivalMissionDynamicData>(i));
        a->monthlyTaskData.AddData(std::make_shared<MMonthlyMissionDynamicData>(i));
        a->zuvuNoteDailyTaskData.AddData(std::make_shared<MZuvuNoteDailyMissionDynamicData>(i));
        a->zuvuNoteActiveTaskData.AddData(std::make_shared<MZuvuNoteActiveMissionDynamicData>(i));
        auto step = std::make_shared<MGuideDynamicData>();
        // This record is built without a key, so it is set before the step is handed to the store.
        step->_key = i;
        a->guideData.AddData(step);
        a->openData.AddData(std::make_shared<MOpenDynamicData>(i));
        a->activityOpenData.AddData(std::make_shared<MActivityOpenDynamicData>(i));
    }
    for (int32_t i = 1; i <= 40; ++i) {
        a->buildingData.AddData(std::make_shared<MBuildingDynamicData>(i));
        a->cropData.AddData(std::make_shared<MCropDynamicData>(i));
        a->_currentComboGroup.push_back({i, i * 2});
        a->_currentMonthlyShopList.list.push_back({i, 1, 2});
        a->_currentZuvuNoteRewardList.list.push_back({i, true, false});
        a->_currentIncentiveVideoAppearList.list.push_back({i, {3, 8, 15}});
        a->_everSendAdjustToken.push_back("token" + std::to_string(i));
    }
    return a;
}

void BM_PlayerArchiveSaveAll(benchmark::State& state) {
    engine::KeyValueStore::UseMemory();
    const auto archive = BusyArchive();
    size_t bytes = 0;
    // Each pass overwrites the size, so the counter reports the length of one save, not a sum.
    for (auto _ : state) bytes = archive->SaveAll().size();
    state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PlayerArchiveSaveAll);

void BM_PlayerArchiveParse(benchmark::State& state) {
    engine::KeyValueStore::UseMemory();
    const std::string json = BusyArchive()->SaveAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(Lurix::VArchiveModule::FromJson<Lurix::MArchiveModule>(json));
}
BENCHMARK(BM_PlayerArchiveParse);

}  // namespace
