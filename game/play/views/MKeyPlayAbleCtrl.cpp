// Key effect steps.
#include "game/play/views/MKeyPlayAbleCtrl.h"

#include "game/play/MPlayScreen.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MKeyPlayAbleCtrl, "Lurix.MKeyPlayAbleCtrl")

namespace {

[[maybe_unused]] const bool kProperties = MPlayAbleCtrl::RegisterFrameIndex<MKeyPlayAbleCtrl>(
    "_freezeFrameIndex", &MKeyPlayAbleCtrl::_freezeFrameIndex);

}  // namespace

namespace {

void SetUndoAllowed(bool allowed) {
    if (auto* const screen = MPlayScreen::Current()) screen->SetUndoAllowed(allowed);
}

}  // namespace

void MKeyPlayAbleCtrl::ToShowKey() {
    // A flight turned back before it landed lets undo go as well.
    LetUndoGo();
    // Nothing waits for the key to show.
    Play2Frame(_freezeFrameIndex, false, [] {});
}

void MKeyPlayAbleCtrl::LetUndoGo() {
    if (!_hiding) return;
    _hiding = false;
    SetUndoAllowed(true);
}

void MKeyPlayAbleCtrl::ToHideKey(engine::SceneObject* keyCard) {
    if (keyCard != nullptr) _keyCard = keyCard;
    _hiding = true;
    SetUndoAllowed(false);
    if (director() == nullptr) {
        // Nothing to fly: it lands at once.
        HideCallBack();
        return;
    }
    Play2Frame(kHideFrame, false, [this] { HideCallBack(); });
}

void MKeyPlayAbleCtrl::HideCallBack() {
    LetUndoGo();
    // Back to rest as soon as an undo shows the key again.
    ToShowKey();
    SetShown(false);
    if (_keyCard) _keyCard->SetActive(false);
}

void MKeyPlayAbleCtrl::CloneInto(engine::Component& copy, const engine::CloneMap& map) const {
    MPlayAbleCtrl::CloneInto(copy, map);
    static_cast<MKeyPlayAbleCtrl&>(copy)._freezeFrameIndex = _freezeFrameIndex;
}

}  // namespace Lurix
