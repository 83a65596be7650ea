// One area of a farm scene, bound to its object there (which it neither moves nor destroys): it
// finds the models of its buildings and crops below that object by their table paths, makes
// their objects, drives them and takes them down with itself.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "framework/resources/VSyncSceneObject.h"
#include "game/home/tables/AreaSheetData.h"

namespace Lurix {

class MBuilding;
class MCrop;
class MCropDynamicData;
class MHomeScene;

class MArea : public VSyncSceneObject {
    ENGINE_TYPE(MArea, VSyncSceneObject)

    MArea(std::shared_ptr<AreaRowData> row, engine::SceneObject* areaObject);

    const std::shared_ptr<AreaRowData>& rowData() const { return _rowData; }
    std::shared_ptr<MBuilding> GetBuilding(int32_t buildingKey) const;
    std::shared_ptr<MCrop> GetCrop(int32_t cropKey) const;
    const std::map<int32_t, std::shared_ptr<MBuilding>>& buildings() const { return _key2BuildingDict; }
    const std::map<int32_t, std::shared_ptr<MCrop>>& crops() const { return _key2CropDict; }

    // The farm scene that made this area, told when one of its buildings can be sped up (its
    // onBuildingSpeedUpAble is the one to hear). Cleared at the scene's teardown.
    void SetScene(MHomeScene* scene) { _scene = scene; }
    // Called by a building of this area when its construction can be sped up.
    void OnBuildingSpeedUpAble(MBuilding* building);

    void DoDestroy() override;

  protected:
    void Constructed() override;

  private:
    void OnCropUnchain(std::shared_ptr<MCropDynamicData> record);
    void MakeCrop(int32_t cropKey);
    // The object at a table path below the area's object; null (and the error logged by the
    // caller) when nothing is there or the path names the area itself.
    engine::SceneObject* FindModel(const std::string& path) const;

    std::shared_ptr<AreaRowData> _rowData;
    std::map<int32_t, std::shared_ptr<MBuilding>> _key2BuildingDict;
    std::map<int32_t, std::shared_ptr<MCrop>> _key2CropDict;
    engine::Subscription _subscription;
    MHomeScene* _scene = nullptr;
};

}  // namespace Lurix
