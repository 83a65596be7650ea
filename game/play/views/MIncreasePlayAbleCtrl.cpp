// Increase effect glows and mask.
#include "game/play/views/MIncreasePlayAbleCtrl.h"

#include "engine/anim/Tweens.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/UiTweens.h"

namespace Lurix {

// Runs two independent tweens over the card's face: one scrolls the texture of the glow, the other
// fades the mask. OnOpen and OnClose own the scroll; ToChangeNum and ChangeOver share the mask
// tween, each killing the one before it.
ENGINE_TYPE_DEFINE(MIncreasePlayAbleCtrl, "Lurix.MIncreasePlayAbleCtrl")

namespace {

[[maybe_unused]] const bool kProperties = MPlayAbleCtrl::RegisterFrameIndex<MIncreasePlayAbleCtrl>(
    "_freezeFrameIndex", &MIncreasePlayAbleCtrl::_freezeFrameIndex);

template <class W>
void Show(const engine::Handle<W>& widget, bool shown) {
    if (widget) widget->sceneObject()->SetActive(shown);
}

}  // namespace

void MIncreasePlayAbleCtrl::FindWidgets() {
    engine::SceneObject* root = sceneObject();
    if (root == nullptr) return;
    const auto find = [root]<class W>(const char* name, engine::Handle<W>& out) {
        // Handles already found are kept; one still empty is looked for again at each call, which
        // is why the steps call this after SetUp, itself run once.
        if (out) return;
        if (engine::SceneObject* o = root->FindChild(name)) out = o->GetComponent<W>();
    };
    find("face/red_effect", redEffect);
    find("face/blue_effect", blueEffect);
    find("face/mask", mask);
}

void MIncreasePlayAbleCtrl::SetUpKind() {
    FindWidgets();
    Show(redEffect, false);
    Show(blueEffect, false);
    if (mask) {
        // Clear as well as hidden, so that the first fade in starts from nothing.
        mask->setColor(engine::Color(1, 1, 1, 0));
        Show(mask, false);
    }
}

void MIncreasePlayAbleCtrl::OnOpen(int32_t value) {
    SetUp();
    FindWidgets();
    if (tween) tween->Kill();
    tween.reset();
    const int32_t v = value % 1000;
    // The last three digits choose the colour: 1305 gives 305, which is blue, while 215 and 412
    // give red. The bounds are strict, so 300 and 400 are red.
    const bool blue = v < 200 || (v > 300 && v < 400);
    engine::Handle<engine::RawImage> shown = blue ? blueEffect : redEffect;
    if (!shown) return;
    Show(shown, true);
    // The callback holds the glow's handle and not this object, and tests it on each update in
    // case the widget is gone. One loop moves the texture by its full height.
    tween = engine::Tweens::Virtual(0, -1, kScrollSeconds, [shown](float y) {
        if (shown) shown->setUvRect(engine::Rect(0, y, 1, 1));
    });
    tween->SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart);
}

void MIncreasePlayAbleCtrl::OnClose() {
    SetUp();
    FindWidgets();
    Show(redEffect, false);
    Show(blueEffect, false);
    if (tween) tween->Kill();
    tween.reset();
}

void MIncreasePlayAbleCtrl::ToChangeNum(CallBack cb) {
    SetUp();
    FindWidgets();
    // Stops a fade out still running, which would pull the same alpha the other way.
    if (_maskTween) _maskTween->Kill();
    if (!mask) {
        // Without a mask the number still changes, a mask's fade later.
        _maskTween = engine::Tweens::DelayedCall(kMaskSeconds, std::move(cb));
        return;
    }
    Show(mask, true);
    _maskTween = engine::UiTweens::Fade(mask.get(), 1, kMaskSeconds);
    _maskTween->OnComplete(std::move(cb));
}

void MIncreasePlayAbleCtrl::ChangeOver(CallBack cb) {
    if (_maskTween) _maskTween->Kill();
    _maskTween.reset();
    if (!mask) {
        // With nothing to fade the callback runs at once, inside this call.
        if (cb) cb();
        return;
    }
    engine::Handle<engine::Image> m = mask;
    _maskTween = engine::UiTweens::Fade(mask.get(), 0, kMaskSeconds);
    _maskTween->OnComplete([m, cb = std::move(cb)] {
        if (m) m->sceneObject()->SetActive(false);
        if (cb) cb();
    });
}

void MIncreasePlayAbleCtrl::Destroyed() {
    // Both tweens are stopped before the base teardown; the scroll loops without end and would not
    // finish by itself.
    if (tween) tween->Kill();
    if (_maskTween) _maskTween->Kill();
    MPlayAbleCtrl::Destroyed();
}

void MIncreasePlayAbleCtrl::CloneInto(engine::Component& copy, const engine::CloneMap& map) const {
    MPlayAbleCtrl::CloneInto(copy, map);
    static_cast<MIncreasePlayAbleCtrl&>(copy)._freezeFrameIndex = _freezeFrameIndex;
}

}  // namespace Lurix
