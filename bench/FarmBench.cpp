// One frame of the farm scene with every building of both its areas built to its last level and
// every crop growing: the logic of the frame (modules, panels, the scene's areas, buildings, crops,
// tips and birds) and the 3D pass's sorting of the sprites through the camera, apart from drawing.
// Target: under 0.25 ms a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "bench/BenchBoot.h"
#include "engine/platform/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Camera.h"
#include "engine/world/World.h"
#include "engine/world3d/WorldSprites.h"
#include "framework/core/V.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MScene.h"
#include "game/home/MArea.h"
#include "game/home/MBuildingModule.h"
#include "game/home/MCropModule.h"
#include "game/home/MHomeScene.h"
#include "game/home/panels/MHomePanel.h"
#include "game/home/tables/AreaSheetData.h"
#include "game/home/tables/BuildingSheetData.h"
#include "game/home/tables/CropsSheetData.h"
#include "game/shell/panels/MFirstLoadingPanel.h"
#include "game/startup/MEntryTemplate.h"

namespace {

using Lurix::V;

using bench_support::RunUntil;

// Every building and crop of farm scene 10001 unlocked, the buildings at their last level.
void BuildEverything() {
    const auto buildings = V::Module<Lurix::MBuildingModule>();
    const auto crops = V::Module<Lurix::MCropModule>();
    const auto archive = V::ArchiveModule<Lurix::MArchiveModule>();
    archive->cropData.opened = true;
    for (const auto& row : V::SheetData<Lurix::BuildingSheetData>()->rows()) {
        const auto area = V::SheetData<Lurix::AreaSheetData>()->GetRowData(row->area, true);
        if (!area || area->sceneID != 10001) continue;
        if (!buildings->GetBuildingData(row->key)) buildings->UnchainBuilding(row->key);
        if (const auto record = buildings->GetBuildingData(row->key)) record->ResetToLevel(row->maxLevel - 1);
    }
    for (const auto& row : V::SheetData<Lurix::CropsSheetData>()->rows()) {
        if (!crops->IsCropUnchained(row->key)) crops->UnchainCrop(row->key);
    }
}

void BM_FarmFrame(benchmark::State& state) {
    const auto data = bench_support::PrepareGameData("zuvu_farm_bench");
    {
        engine::World world;
        Lurix::StartGame();
        if (!RunUntil(
                world, [] { return V::ArchiveModule<Lurix::MArchiveModule>() != nullptr; }, 600)) {
            state.SkipWithError("no archive");
            return;
        }
        V::ArchiveModule<Lurix::MArchiveModule>()->setNextLevel(5);
        const bool home = RunUntil(
            world,
            [] {
                const auto first = V::Panel<Lurix::MFirstLoadingPanel>();
                const auto* scene = Lurix::MScene::Current<Lurix::MHomeScene>();
                return scene && scene->GetArea(101) && first && first->hasShowButtons();
            },
            3000);
        if (!home) {
            state.SkipWithError("the farm did not come up");
            return;
        }
        BuildEverything();
        V::Panel<Lurix::MFirstLoadingPanel>()->OnPlay();
        RunUntil(
            world, [] { return V::Panel<Lurix::MFirstLoadingPanel>()->isClosed(); }, 600);
        // The templates of the newly unlocked buildings arrive, the birds take off.
        RunUntil(
            world, [] { return false; }, 240);
        Lurix::MHomeScene* scene = Lurix::MScene::Current<Lurix::MHomeScene>();
        engine::Camera* camera = scene != nullptr ? scene->camera() : nullptr;
        if (camera == nullptr) {
            state.SkipWithError("no camera");
            return;
        }
        std::vector<engine::WorldQuad> quads;
        for (auto _ : state) {
            world.RunFrame(1.0 / 60);
            engine::CollectWorldSprites(*camera, quads);
            benchmark::DoNotOptimize(quads.data());
        }
        state.counters["sprites"] = static_cast<double>(quads.size());
    }
    bench_support::ReleaseGameData(data);
}
BENCHMARK(BM_FarmFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
