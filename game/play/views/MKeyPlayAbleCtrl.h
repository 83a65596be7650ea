// The key card's effect: the key shows at its freeze frame; played, it flies off to frame 71,
// where the effect and the key card hide and undo, held while it flew, is allowed again.
#pragma once

#include <cstdint>

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "game/play/views/MPlayAbleCtrl.h"

namespace Lurix {

class MKeyPlayAbleCtrl : public MPlayAbleCtrl {
    ENGINE_TYPE(MKeyPlayAbleCtrl, MPlayAbleCtrl)
    MKeyPlayAbleCtrl() = default;

    static constexpr const char* component_name = "poker_key";
    static constexpr int32_t kHideFrame = 71;

    void ToShowKey();
    // keyCard (when given) is kept and hidden with the effect when the flight lands; the in-play
    // screen refuses undo until then.
    void ToHideKey(engine::SceneObject* keyCard);
    // Ends the hold of a flight that will not land (its card goes, or undo brings it back).
    void LetUndoGo();
    // True from ToHideKey until its flight lands.
    bool hiding() const { return _hiding; }

    // Set by the template's "_freezeFrameIndex".
    int32_t _freezeFrameIndex = 20;

  protected:
    void CloneInto(engine::Component& copy, const engine::CloneMap& map) const override;

  private:
    void HideCallBack();

    engine::Handle<engine::SceneObject> _keyCard;
    bool _hiding = false;
};

}  // namespace Lurix
