// What the rules ask of a card's picture: deal it to a place, turn it face up, fly it to the hand,
// set its sorting order, give it back. Each movement answers how many seconds it takes, so the
// rules can time their next step without a scene. The movements of the moves (collect, discard,
// turn back, slide, shake, highlight, the balance label, the curve flight) do nothing by default,
// which is their headless form.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/Tweens.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

namespace Lurix {

class MUIPoker;

// What a special card's own animation is asked to show.
enum class EKindCue : int32_t {
    GrassGrow,
    GrassQuit,
    Lock,
    Unchain,
    KeyHide,
    KeyShow,
    WaterShow,
    WaterExplode,
    SunFront,
    SunBack,
    IncreaseOpen,
    IncreaseClose,
    // A sun or increase card's animation hidden when it is played, shown again by its undo.
    KindHide,
    KindShow,
    // A reward card rising and fading out when played, fading in again on undo.
    RewardOut,
    RewardIn,
};

class MPokerView {
  public:
    virtual ~MPokerView() = default;

    // The card this picture shows, told once by the card's constructor; the picture reads its kind
    // and value from it until Release.
    virtual void Attach(MUIPoker* card) { (void)card; }
    // Turns a face-up card face down, keeping the value it showed; the seconds the turn takes.
    virtual float ToBack() { return 0; }
    // Shows or hides the hint marker.
    virtual void SetHighLight(bool on) { (void)on; }
    // The stock bonus at the end of a won level: the card rises showing showGold; the seconds of
    // the rise, after which the next card may follow.
    virtual float DoBalance(int32_t showGold) {
        (void)showGold;
        return kBalanceRise;
    }
    // Shows or hides the sun-lock overlay.
    virtual void SetSunLocked(bool locked) { (void)locked; }
    static constexpr float kBalanceRise = 0.2f;

    // A special card's animation; nothing headless.
    virtual void PlayCue(EKindCue cue) { (void)cue; }
    // An increase card's number change: atChange runs at the animation's change point, when the
    // number is masked (headless: after the mask's fade-in).
    virtual void ChangeNumber(std::function<void()> atChange) {
        engine::Tweens::DelayedCall(kChangePoint, std::move(atChange));
    }
    static constexpr float kChangePoint = 0.2f;

    virtual void Deal(const engine::Vector3& localPos, float eulerZ, float delay, float duration) = 0;
    // Seconds until the card shows its face: the flip after delay.
    virtual float Open(int32_t value, float delay) = 0;
    // Seconds the flight to the hand takes; a desk card jumps, a stock card slides.
    virtual float ToHand(int32_t value, const engine::Vector3& localPos, bool fromDesk) = 0;
    virtual void SetSortingOrder(int32_t order) = 0;
    virtual void Release() = 0;

    // Flies to the collect pile; the seconds it takes.
    virtual float ToCollect(int32_t sortingOrder) {
        (void)sortingOrder;
        return 0;
    }
    // Flies to the discard pile (a grass card eating the hand card, a key or reward card leaving).
    virtual float ToDiscard(int32_t sortingOrder) {
        (void)sortingOrder;
        return 0;
    }
    // The hand card eaten by a grass card lying at grassLocalPos: it runs along a curve into the
    // grass, turning over, and vanishes there; the seconds it takes.
    virtual float RunIntoGrass(const engine::Vector3& grassLocalPos) {
        (void)grassLocalPos;
        return 0;
    }
    // Its undo: a card that ran into grass runs back out along the same curve to the hand slot;
    // the seconds it takes, 0 for a card that did not run into grass (it moves as usual then).
    virtual float RunBackFromGrass(const engine::Vector3& handLocalPos) {
        (void)handLocalPos;
        return 0;
    }
    // Slides to a place in duration seconds after delay.
    virtual void MoveTo(const engine::Vector3& localPos, float duration, float delay,
                        engine::Ease ease = engine::Ease::InOutSine) {
        (void)localPos, (void)duration, (void)delay, (void)ease;
    }
    // Fades the whole card to an opacity (0 at once when duration and delay are 0).
    virtual void FadeTo(float alpha, float duration, float delay) {
        (void)alpha, (void)duration, (void)delay;
    }
    // Turns about the viewing axis to an angle, easing in and out.
    virtual void RotateTo(float eulerZ, float duration, float delay) {
        (void)eulerZ, (void)duration, (void)delay;
    }
    virtual void ScaleTo(float scale, float duration, float delay) {
        (void)scale, (void)duration, (void)delay;
    }
    // Flies along a curve through start, middle and end (the card parent's local space).
    virtual void FlyCurve(const std::array<engine::Vector3, 3>& points, float delay, float duration) {
        (void)points, (void)delay, (void)duration;
    }
    // Ends the running movements, at their end when complete, else where they are.
    virtual void KillTweens(bool complete) { (void)complete; }
    // Upright at once: the stock fan lays every card unturned.
    virtual void ResetRotation() {}
    // The refusal: a short shake.
    virtual void Shake() {}
    // The engine layer of the picture (5 shown, 2 hidden under the top of a pile).
    virtual void SetLayer(int32_t layer) { (void)layer; }
};

// The headless form: nothing is drawn; the durations are those of the card views.
class MHeadlessPokerView : public MPokerView {
  public:
    // Length of the flip timeline.
    static constexpr float kFlipDuration = 0.3f;
    static constexpr float kDeskToHand = 0.6f;
    static constexpr float kStockToHand = 0.4f;

    void Deal(const engine::Vector3&, float, float, float) override {}
    float Open(int32_t, float delay) override { return kFlipDuration + delay; }
    float ToHand(int32_t, const engine::Vector3&, bool fromDesk) override {
        return fromDesk ? kDeskToHand : kStockToHand;
    }
    void SetSortingOrder(int32_t) override {}
    void Release() override {}
    float ToBack() override { return kFlipDuration; }

    // It keeps no state, so every card shares one.
    static const std::shared_ptr<MPokerView>& Shared() {
        static const std::shared_ptr<MPokerView> view = std::make_shared<MHeadlessPokerView>();
        return view;
    }
};

}  // namespace Lurix
