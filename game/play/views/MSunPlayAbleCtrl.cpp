// Sun effect sides.
#include "game/play/views/MSunPlayAbleCtrl.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MSunPlayAbleCtrl, "Lurix.MSunPlayAbleCtrl")

void MSunPlayAbleCtrl::SetUpKind() {
    if (engine::SceneObject* root = sceneObject()) {
        if (!_backTf) _backTf = root->FindChild("back");
        if (!_frontTf) _frontTf = root->FindChild("front");
    }
    ChangeState(false);
}

void MSunPlayAbleCtrl::ChangeState(bool isFront) {
    // The set-up shows the back first; a side asked for before the first frame then still holds.
    SetUp();
    if (!_backTf && !_frontTf && sceneObject() != nullptr) {
        _backTf = sceneObject()->FindChild("back");
        _frontTf = sceneObject()->FindChild("front");
    }
    if (_frontTf) _frontTf->SetActive(isFront);
    if (_backTf) _backTf->SetActive(!isFront);
}

}  // namespace Lurix
