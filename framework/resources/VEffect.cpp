// Timed effects by Effect row.
#include "framework/resources/VEffect.h"

#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"

namespace Lurix {

// Runs an effect from load to end: the constructor requests the row's template, InitSceneObject
// hides the loaded copy and starts the delay, and DoUpdate shows it, counts its time and stops it.
// Play and Stop may come before the copy has loaded, because _needPlay remembers the last wish
// until then.
ENGINE_TYPE_DEFINE(VEffect, "Lurix.VEffect")

VEffect::VEffect(int32_t key_, bool autoDestroy_, engine::SceneObject* parent,
                 std::shared_ptr<VMultInstancePool> pool_)
    : VAsyncSceneObject(parent, std::move(pool_)), _autoDestroy(autoDestroy_) {
    _rowData = V::SheetData<EffectSheetData>("")->GetRowData(key_);
    if (_rowData) LoadSceneObject(_rowData->resPath, false);
}

void VEffect::InitSceneObject() {
    VAsyncSceneObject::InitSceneObject();
    engine::SceneObject* content = asyncSceneObject();
    if (!content) return;
    content->transform()->setLocalPosition(engine::Vector3::forward() * 1e-7f);
    content->SetActive(false);
    if (_needPlay) Play();
}

void VEffect::Play() {
    if (isDestroyed()) return;
    _needPlay = true;
    // Before the copy is there only the wish is kept, and InitSceneObject calls Play again. A
    // running timer is left alone, so a second Play does not restart the delay.
    if (_rowData && asyncSceneObject() && !_delayTimer) _delayTimer.emplace(_rowData->delayTime);
}

void VEffect::DoUpdate() {
    VAsyncSceneObject::DoUpdate();
    if (!_rowData || isDestroyed()) return;
    // The check comes before this frame's time is added: with lastTime 1 and frames of 0.5 s the
    // effect plays two frames and stops in the third.
    if (_rowData->lastTime != -1 && _playingTime >= _rowData->lastTime) {
        Stop();
        // Stop may have destroyed the effect and released _rowData, so nothing below may run then.
        if (isDestroyed()) return;
    }
    if (_delayTimer && _delayTimer->IsExpired(false)) {
        engine::SceneObject* content = asyncSceneObject();
        if (content && !content->activeSelf()) content->SetActive(true);
        _playingTime += engine::Time::deltaTime();
    }
}

void VEffect::Stop() {
    if (isDestroyed()) return;
    _needPlay = false;
    if (!_rowData) return;
    _delayTimer.reset();
    if (_autoDestroy) {
        DoDestroy();
    } else if (engine::SceneObject* content = asyncSceneObject()) {
        content->SetActive(false);
    }
    _playingTime = 0;
}

void VEffect::DoDestroy() {
    _rowData.reset();
    _delayTimer.reset();
    VAsyncSceneObject::DoDestroy();
}

}  // namespace Lurix
