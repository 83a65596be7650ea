// A crop in the farm scene.
#include "game/home/MCrop.h"

#include "engine/object/SceneObject.h"
#include "framework/core/V.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MCrop, "Lurix.MCrop")

MCrop::MCrop(std::shared_ptr<CropsRowData> row, engine::SceneObject* model)
    : VSyncSceneObject(model), _row(std::move(row)) {}

void MCrop::Constructed() {
    VSyncSceneObject::Constructed();
    engine::SceneObject* model = sceneobject();
    _ctrl = model != nullptr ? model->GetComponentInChildren<MCropCtrl>(true) : nullptr;
    // Each crop object takes a number, given back when it goes, whether or not it has a look.
    const int32_t queue = nextQueue();
    const auto crops = V::Module<MCropModule>();
    if (MCropCtrl* ctrl = _ctrl.get()) {
        ctrl->renderQueue = queue;
        if (crops) ctrl->Grow(crops->currenCropPhase(), false);
    }
    if (crops) {
        _subscription =
            engine::Subscription(crops, crops->onCropPhaseUpdate,
                                 engine::Event<ECropPhase>::Handler::Bind(this, &MCrop::OnCropPhaseUpdate));
    }
}

void MCrop::OnCropPhaseUpdate(ECropPhase phase) {
    if (MCropCtrl* ctrl = _ctrl.get()) ctrl->Grow(phase, false);
}

void MCrop::DoDestroy() {
    --_nextQueue;
    _subscription.Reset();
    VSyncSceneObject::DoDestroy();
}

}  // namespace Lurix
