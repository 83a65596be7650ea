// The framework's per-frame cost: a booted entry fanning an empty frame out to its game machine
// and to every registered module.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "engine/core/Log.h"
#include "engine/object/Objects.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Storage.h"
#include "engine/world/World.h"
#include "framework/core/V.h"
#include "framework/core/VEntry.h"
#include "framework/core/VGameMachine.h"

namespace {

// Stands in for the game's thirty feature modules.
class IdleModule : public Lurix::VModule {
    ENGINE_TYPE(IdleModule, Lurix::VModule)
};
// Each N makes a type of its own, with its own type record, so the entry gets thirty different
// module types and not one type thirty times.
template <int N>
class IdleModuleN : public IdleModule {
    ENGINE_TYPE(IdleModuleN, IdleModule)
};

class BenchEntry : public Lurix::VEntry {
    ENGINE_TYPE(BenchEntry, Lurix::VEntry)

  protected:
    void AddAllModules() override;
};

}  // namespace

ENGINE_TYPE_DEFINE(IdleModule, "Bench.IdleModule")

namespace {

// Adds modules N down to 1. The constexpr test drops the call at N = 0; with a plain if the
// compiler would go on to instantiate AddIdle<-1> and so on without end.
template <int N>
void AddIdle(Lurix::VEntry& entry) {
    if constexpr (N > 0) {
        entry.AddModule(std::make_shared<IdleModuleN<N>>());
        AddIdle<N - 1>(entry);
    }
}

// The base's modules are added first, then the thirty idle ones, so the frame measured covers
// both.
void BenchEntry::AddAllModules() {
    VEntry::AddAllModules();
    AddIdle<30>(*this);
}

}  // namespace

// Written out by hand because the name depends on N: IdleModuleN<7> is "Bench.IdleModule7", with
// IdleModule as its parent type. The static is made on the first call, once for each N.
template <int N>
const engine::TypeInfo& IdleModuleN<N>::StaticType() {
    static const engine::TypeInfo info("Bench.IdleModule" + std::to_string(N), &IdleModule::StaticType(),
                                       nullptr);
    return info;
}
ENGINE_TYPE_DEFINE(BenchEntry, "Bench.BenchEntry")

static void BM_EntryEmptyFrame(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "zuvu-bench-entry";
    std::filesystem::create_directories(dir);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the entry boots.
    std::ofstream(dir / "config.ini") << "UPDATE_MODE = Off\n";
    engine::Application::setStreamingAssetsPath(dir.string());
    engine::Application::setPersistentDataPath(dir.string());
    engine::KeyValueStore::UseMemory();
    engine::Log::SetStandardError(false);
    {
        engine::World world;
        engine::SceneObject::Create("Lurix")->AddComponent<BenchEntry>();
        // Boots outside the measure: up to 2000 frames, with a sleep of at least 1 ms after each
        // to let other threads work. The game machine's presence is the sign that the boot is
        // done.
        for (int i = 0; i < 2000 && !Lurix::V::GameMachine(); ++i) {
            world.RunFrame(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // No return is needed: once skipped, the loop below runs no pass, and control still
        // reaches the clean-up.
        if (!Lurix::V::GameMachine()) state.SkipWithError("the entry did not boot");
        for (auto _ : state) world.RunFrame(1.0 / 60);
    }
    // Logging to standard error is a process-wide setting, so it is put back for the benchmarks
    // that follow.
    engine::Log::SetStandardError(true);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_EntryEmptyFrame);
