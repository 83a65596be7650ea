// A farm area.
#include "game/home/MArea.h"

#include "engine/object/SceneObject.h"
#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/home/MBuilding.h"
#include "game/home/MCrop.h"
#include "game/home/MCropModule.h"
#include "game/home/MHomeScene.h"
#include "game/home/panels/MSceneTipsPanel.h"
#include "game/home/tables/BuildingSheetData.h"
#include "game/home/tables/CropsSheetData.h"

namespace Lurix {

// Builds the contents of one farm area from the building and crop tables, keeping the rows whose
// area equals this area's key. Each object goes both into a map by key, for lookups, and into the
// drive list. Buildings are all made in Constructed, while crops are made there if already
// unchained and otherwise later, through the onCropUnchain subscription. DoDestroy undoes these
// ties before and after the base teardown.
ENGINE_TYPE_DEFINE(MArea, "Lurix.MArea")

namespace {
std::shared_ptr<MSceneTipsPanel> TipsPanel() {
    const auto ui = V::UIModule();
    return ui ? ui->GetPanel<MSceneTipsPanel>() : nullptr;
}
}  // namespace

MArea::MArea(std::shared_ptr<AreaRowData> row, engine::SceneObject* areaObject)
    : VSyncSceneObject(areaObject), _rowData(std::move(row)) {}

engine::SceneObject* MArea::FindModel(const std::string& path) const {
    engine::SceneObject* area = sceneobject();
    if (area == nullptr || path.empty()) return nullptr;
    engine::SceneObject* found = area->FindChild(path);
    return found == area ? nullptr : found;
}

void MArea::Constructed() {
    VSyncSceneObject::Constructed();
    // Without a row nothing is made and nothing subscribed, so MakeCrop can use _rowData
    // unchecked.
    if (!_rowData) return;
    const auto tips = TipsPanel();
    if (const auto table = V::SheetData<BuildingSheetData>()) {
        for (const auto& row : table->rows()) {
            if (!row || row->area != _rowData->key) continue;
            engine::SceneObject* model = FindModel(row->model);
            if (model == nullptr) {
                V::LogError("建筑配置," + row->model + ",配置错误,找不到对应建筑模型……");
                continue;
            }
            const auto building = VSceneObject::New<MBuilding>(row, model);
            // The building keeps this pointer to report speed-ups, so DoDestroy has to clear it
            // while the building may still be held elsewhere.
            building->SetArea(this);
            _key2BuildingDict[row->key] = building;
            AddToDirveList(building);
            if (tips) tips->AddBuildingTips(building);
        }
    }
    const auto archive = V::ArchiveModule<MArchiveModule>();
    const auto crops = V::Module<MCropModule>();
    // Until the crop record is opened no crop is made here; the subscription below is set up
    // regardless and brings in those unchained later.
    if (archive && crops && archive->cropData.opened) {
        if (const auto table = V::SheetData<CropsSheetData>()) {
            for (const auto& row : table->rows()) {
                if (row && row->area == _rowData->key && crops->IsCropUnchained(row->key)) MakeCrop(row->key);
            }
        }
    }
    if (crops) {
        _subscription = engine::Subscription(
            crops, crops->onCropUnchain,
            engine::Event<std::shared_ptr<MCropDynamicData>>::Handler::Bind(this, &MArea::OnCropUnchain));
    }
}

void MArea::MakeCrop(int32_t cropKey) {
    const auto table = V::SheetData<CropsSheetData>();
    const auto row = table ? table->GetRowData(cropKey, true) : nullptr;
    // The event reaches every area, so crops of other areas are dropped here. The count check
    // keeps a crop already made from being replaced by a second one on the same model.
    if (!row || row->area != _rowData->key || _key2CropDict.count(cropKey) != 0) return;
    engine::SceneObject* model = FindModel(row->model);
    if (model == nullptr) {
        V::LogError("作物配置," + row->model + ",错误,找不到对应作物模型……");
        return;
    }
    const auto crop = VSceneObject::New<MCrop>(row, model);
    _key2CropDict[cropKey] = crop;
    AddToDirveList(crop);
}

void MArea::OnCropUnchain(std::shared_ptr<MCropDynamicData> record) {
    if (record) MakeCrop(record->key());
}

void MArea::OnBuildingSpeedUpAble(MBuilding* building) {
    if (_scene) _scene->OnBuildSpeedUpAble(this, building);
}

std::shared_ptr<MBuilding> MArea::GetBuilding(int32_t buildingKey) const {
    const auto it = _key2BuildingDict.find(buildingKey);
    return it != _key2BuildingDict.end() ? it->second : nullptr;
}

std::shared_ptr<MCrop> MArea::GetCrop(int32_t cropKey) const {
    const auto it = _key2CropDict.find(cropKey);
    return it != _key2CropDict.end() ? it->second : nullptr;
}

void MArea::DoDestroy() {
    const auto tips = TipsPanel();
    for (const auto& [key, building] : _key2BuildingDict) {
        building->SetArea(nullptr);
        if (tips) tips->RemoveBuildingTips(building.get());
    }
    // Dropped before the base teardown, so no crop can be added to an area that is going down.
    _subscription.Reset();
    VSyncSceneObject::DoDestroy();
    // The maps are emptied last, so their references keep the buildings and crops alive through
    // the base teardown.
    _key2BuildingDict.clear();
    _key2CropDict.clear();
}

}  // namespace Lurix
