// An unlocked crop in the farm scene, bound to its model there (which stays when the crop goes):
// it gives the model its draw order among the crops and keeps its look on the shared growth phase.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "framework/resources/VSyncSceneObject.h"
#include "game/home/MCropCtrl.h"
#include "game/home/tables/CropsSheetData.h"

namespace Lurix {

class MCrop : public VSyncSceneObject {
    ENGINE_TYPE(MCrop, VSyncSceneObject)

    MCrop(std::shared_ptr<CropsRowData> row, engine::SceneObject* model);

    const std::shared_ptr<CropsRowData>& row() const { return _row; }
    MCropCtrl* ctrl() const { return _ctrl.get(); }

    // The next render-queue number (3000 while no crop object lives), then one more.
    static int32_t nextQueue() { return _nextQueue++; }
    static int32_t peekNextQueue() { return _nextQueue; }

    void OnCropPhaseUpdate(ECropPhase phase);
    void DoDestroy() override;

  protected:
    void Constructed() override;

  private:
    static inline int32_t _nextQueue = 3000;

    std::shared_ptr<CropsRowData> _row;
    engine::Handle<MCropCtrl> _ctrl;
    engine::Subscription _subscription;
};

}  // namespace Lurix
