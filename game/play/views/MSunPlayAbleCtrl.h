// The sun card's effect: its back-side node while the card lies face down, its face-side node
// once it is face up.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "game/play/views/MPlayAbleCtrl.h"

namespace Lurix {

class MSunPlayAbleCtrl : public MPlayAbleCtrl {
    ENGINE_TYPE(MSunPlayAbleCtrl, MPlayAbleCtrl)
    MSunPlayAbleCtrl() = default;

    static constexpr const char* component_name = "poker_sun";

    // Shows the face-side node and hides the back-side one when isFront, the reverse otherwise.
    void ChangeState(bool isFront);

    // The template's children "back" and "front", found at set-up.
    engine::Handle<engine::SceneObject> _backTf;
    engine::Handle<engine::SceneObject> _frontTf;

  protected:
    void SetUpKind() override;
};

}  // namespace Lurix
