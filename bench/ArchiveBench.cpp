// The archive's save and parse on an archive of full size. Until the player archive exists, a
// stand-in adds what a long-played save holds (a few thousand level records, item counts, keyed
// dates and a statistics queue); once the player archive exists, these run on it.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "framework/data/VArchiveModule.h"

namespace {

// One level's entry in the benchmark archive. The vector gives every record a nested array, so
// saving and parsing handle many small lists as well as flat numbers.
struct LevelRecord {
    int32_t level = 0;
    int32_t stars = 0;
    int32_t bestScore = 0;
    int64_t firstPassTicks = 0;
    std::vector<int32_t> usedItems;
    ENGINE_FIELDS(LevelRecord, level, stars, bestScore, firstPassTicks, usedItems)
};

class FullSizeArchive : public Lurix::VArchiveModule {
    ENGINE_TYPE(FullSizeArchive, Lurix::VArchiveModule)

  public:
    std::vector<LevelRecord> levels;
    std::map<std::string, int32_t> items;
    std::map<std::string, int64_t> dates;
    std::vector<std::string> statistics;

    // The field table that WriteJson and ReadJson both go through; a member added to the class but
    // not listed here stays out of the measured work.
    ENGINE_FIELDS_DERIVED(FullSizeArchive, Lurix::VArchiveModule, levels, items, dates, statistics)

    void Fill() {
        for (int32_t i = 1; i <= 3000; ++i) {
            // Values follow from the index, so each run builds the same data: level 3000 gets 0
            // stars, a best score of 22000 and used items 0, 4 and 8.
            levels.push_back({i, i % 4, 1000 + i * 7, 638000000000000000 + i, {i % 5, i % 7, i % 11}});
        }
        for (int32_t i = 0; i < 200; ++i) items["item_" + std::to_string(i)] = i * 3;
        for (int32_t i = 0; i < 300; ++i) dates["date_key_" + std::to_string(i)] = 638000000000000000 + i;
        for (int32_t i = 0; i < 100; ++i) {
            // Each entry is itself JSON text held as a string, so its quotes have to be escaped
            // when the archive is written as JSON.
            statistics.push_back(R"({"event":"level_end","level":)" + std::to_string(i) +
                                 R"(,"result":"win","time":1234})");
        }
    }

  protected:
    void WriteJson(engine::Json& out) const override { Fields().Write(*this, out); }
    bool ReadJson(const engine::Json& in, std::vector<std::string>* bad) override {
        return Fields().Read(*this, in, bad);
    }
};

}  // namespace

ENGINE_TYPE_DEFINE(FullSizeArchive, "Bench.FullSizeArchive")

static void BM_ArchiveSaveAll(benchmark::State& state) {
    // Set before the archive exists, so that the benchmark works on the in-memory store.
    engine::KeyValueStore::UseMemory();
    FullSizeArchive archive;
    archive.Fill();
    archive.Initialize();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string json = archive.SaveAll();
        bytes = json.size();
        benchmark::DoNotOptimize(json.data());
    }
    state.counters["json_bytes"] = static_cast<double>(bytes);
    // Multiplies the last text's size by the iterations, which holds because the archive is not
    // refilled between saves.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ArchiveSaveAll)->Unit(benchmark::kMillisecond);

static void BM_ArchiveParse(benchmark::State& state) {
    engine::KeyValueStore::UseMemory();
    FullSizeArchive archive;
    archive.Fill();
    // Made once outside the loop, so the save is not timed here.
    const std::string json = archive.SaveAll();
    for (auto _ : state) {
        // The parsed archive is destroyed at the end of each pass, so the time includes freeing
        // it.
        auto parsed = Lurix::VArchiveModule::FromJson<FullSizeArchive>(json);
        benchmark::DoNotOptimize(parsed.get());
    }
    state.counters["json_bytes"] = static_cast<double>(json.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}
BENCHMARK(BM_ArchiveParse)->Unit(benchmark::kMillisecond);
