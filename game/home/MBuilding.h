// A farm building in the loaded farm scene, bound to its model object there: a locked building
// shows the scene's model; an unlocked one puts its template (from the template pool) under the
// model and drives the template's construction timeline from the saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "framework/resources/VSyncSceneObject.h"
#include "game/base/records/HomeRecords.h"
#include "game/home/MBuildCtrl.h"
#include "game/home/MEvolutionCtrl.h"
#include "game/home/tables/BuildingSheetData.h"

namespace Lurix {

class MArea;
class MHomeScene;
class VSpriteAtlasCollector;

class MBuilding : public VSyncSceneObject {
    ENGINE_TYPE(MBuilding, VSyncSceneObject)

    MBuilding(std::shared_ptr<BuildingRowData> row, engine::SceneObject* model);

    const std::shared_ptr<BuildingRowData>& rowData() const { return _rowData; }
    int32_t buildingKey() const { return _rowData ? _rowData->key : 0; }
    // The saved record; null while the building is locked.
    MBuildingDynamicData::Ptr data() const { return _dyData; }
    engine::SceneObject* prefabInstance() const { return _prefabInstance.get(); }
    MEvolutionCtrl* ctrl() const { return _ctrl.get(); }
    // The template's level-by-level control, taken when it has no timeline stages.
    MBuildCtrl* buildCtrl() const { return _buildCtrl.get(); }

    // The template pool's short path of a Building row's template.
    static std::string PrefabPath(const BuildingRowData& row);

    // Plays the level's construction sound, starts the record's construction (stars taken), and
    // shows it on the timeline.
    virtual void Build();
    virtual void SpeedUp();
    // Asks the timeline to play on to the finish, which finishes the record.
    virtual void ManualFinish();
    // A tap on the building in the farm: finishes a construction that stands waiting for its
    // click (the only way to finish one without a timer on a level-by-level template). False
    // when the building waits for nothing.
    bool TapFinish();

    engine::Event<MBuilding*, EEvolutionFlow> onBuildingStateChange;
    // The area that made this building: told when a speed-up becomes possible, and tells the farm
    // scene (whose onBuildingSpeedUpAble is the one to hear). Cleared at the area's teardown.
    void SetArea(MArea* area) { _area = area; }

    // Puts a template instance under the model (or gives it back when it is not wanted any more).
    void AttachInstance(engine::SceneObject* instance);

    void DoDestroy() override;

  protected:
    void Constructed() override;

  private:
    void RefreshTimeline();
    // Asks the pool for the template's instance, handed over once loaded.
    void RequestInstance();
    void OnBuildingUnchain(MBuildingDynamicData::Ptr record);
    void OnEvolutionChange(MEvolutionCtrl* ctrl);
    void OnEvolutionSpeedUpAble(MEvolutionCtrl* ctrl);
    void OnBuildStateChange(MBuildCtrl::EBuildFlow flow);

    std::shared_ptr<BuildingRowData> _rowData;
    MBuildingDynamicData::Ptr _dyData;
    engine::Handle<engine::SceneObject> _prefabInstance;
    engine::Handle<MEvolutionCtrl> _ctrl;
    engine::Handle<MBuildCtrl> _buildCtrl;
    engine::Handle<VSpriteAtlasCollector> _collector;
    std::weak_ptr<MHomeScene> _homeScene;
    // On the building module's new records while this building has none.
    engine::Subscription _unchainSubscription;
    // On the template instance's timeline or level-by-level control.
    std::vector<engine::Subscription> _instanceSubscriptions;
    MArea* _area = nullptr;
};

}  // namespace Lurix
