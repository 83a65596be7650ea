// Farm scene loader.
#include "game/home/MHomeLoader.h"

#include "framework/core/V.h"
#include "framework/resources/VPools.h"
#include "framework/resources/VSpriteAtlasPool.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MUIModule.h"
#include "game/home/MBuilding.h"
#include "game/home/MHomeScene.h"
#include "game/home/panels/MHomePanel.h"
#include "game/home/tables/AreaSheetData.h"
#include "game/home/tables/BuildingSheetData.h"
#include "game/shell/panels/MMessagePanel.h"

namespace Lurix {

// Loads a farm scene and, once it is in, asks the pools and the UI for what the home screen needs
// first. PostLoad runs these requests after the base class's own step; each is skipped when its
// module, pool or row is absent, so a missing one does not stop the rest.
ENGINE_TYPE_DEFINE(MHomeLoader, "Lurix.MHomeLoader")

namespace {

// A panel not yet loaded, preloaded without opening.
void PreLoadPanel(const std::shared_ptr<VPanel>& panel) {
    if (panel && !panel->sceneobject() && !panel->inPreLoading() && !panel->inLoading()) panel->PreLoad();
}

}  // namespace

// Keeps the raw row pointer, so the row must outlive the loader. A null row gives an empty path,
// and later steps test _row for that reason.
MHomeLoader::MHomeLoader(const SceneRowData* row)
    : VSceneLoader(row ? row->path : std::string()), _row(row) {}

bool MHomeLoader::CheckMessageAtlasPreload() {
    return MHomePanel::UpdateAwardRow() != nullptr;
}

void MHomeLoader::PostLoad() {
    VSceneLoader::PostLoad();
    if (const auto ui = V::UIModule()) {
        // Loaded just when the award row exists, so a visit without the offer does not pay for the
        // dialog.
        if (CheckMessageAtlasPreload()) PreLoadPanel(ui->GetPanel<MMessagePanel>());
        PreLoadPanel(ui->GetPanel<MHomePanel>());
    }
    if (const auto components = V::Pool<VComponentPool>()) {
        components->PreInstances(MUIModule::GetUIAssetShortPath("effect_fly_coin", EUIAsset::Component),
                                 kFlyCoins, nullptr);
    }
    PreLoadBuildingTemplates();
    if (const auto atlases = V::Pool<VSpriteAtlasPool>(); atlases && _row) {
        const std::string atlas = MHomeScene::AtlasPath(_row->path);
        // The path is empty when the scene does not lie under the bundle folder; there is no atlas
        // to ask for then.
        if (!atlas.empty()) atlases->PreLoadAsset(atlas, nullptr);
    }
}

void MHomeLoader::PreLoadBuildingTemplates() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    const auto templates = V::templatePool();
    if (!archive || !templates || !_row) return;
    archive->buildingData.dict();  // reads an older save's list into the live one
    const auto buildings = V::SheetData<BuildingSheetData>();
    const auto areas = V::SheetData<AreaSheetData>();
    for (const auto& record : archive->buildingData.dynamicDataList) {
        // A saved building whose own row or area row is missing is passed over, as is one that
        // belongs to another scene.
        const auto row = record ? buildings->GetRowData(record->key(), true) : nullptr;
        const auto area = row ? areas->GetRowData(row->area, true) : nullptr;
        if (area && area->sceneID == _row->key)
            templates->PreInstances(MBuilding::PrefabPath(*row), 1, nullptr);
    }
}

}  // namespace Lurix
