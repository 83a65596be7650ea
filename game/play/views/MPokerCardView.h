// A card on screen: a pooled "poker_def" copy under the play's card parent that shows the card's
// face or back from the play panel's atlas, turns over through its flip timeline, animates every
// move of the card (deal, open, to the hand, back to face down), keeps its own sort order and
// that of every canvas and particle renderer inside it in step, and drives its shadow while it
// moves. The window form of the card picture the rules move.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/base/MPoolUIComponent.h"
#include "game/base/tables/LayoutSheetData.h"
#include "game/play/MPokerView.h"
#include "game/play/views/MPokerDefView.h"

namespace Lurix {

class EffectFlyPoker;
class MPokerShadow;
class VPanel;

class MPokerCardView : public MPoolUIComponent, public MPokerView {
    ENGINE_TYPE(MPokerCardView, MPoolUIComponent)

    static constexpr const char* component_name = "poker_def";
    static constexpr float kDeskToHandSeconds = 0.6f;
    static constexpr float kStockToHandSeconds = 0.4f;
    static constexpr float kJumpPower = 400;
    // The template's size: a copy parked in the pool as a root had its canvas sized to the screen.
    static constexpr float kWidth = 84;
    static constexpr float kHeight = 118;
    // Frames past the flip timeline's end: the end.
    static constexpr int32_t kFaceFrame = 9999;
    static constexpr float kBalanceFade = 0.4f;

    // playPanel gives the sprites (none: values are kept, no sprite is set) and the camera the
    // face is tested against.
    MPokerCardView(engine::SceneObject* parent, VPanel* playPanel);

    // --- the card picture ---
    void Attach(MUIPoker* card) override;
    void Deal(const engine::Vector3& localPos, float eulerZ, float delay, float duration) override;
    float Open(int32_t value, float delay) override;
    float ToHand(int32_t value, const engine::Vector3& localPos, bool fromDesk) override;
    float ToBack() override;
    void SetSortingOrder(int32_t order) override;
    void SetHighLight(bool on) override;
    float DoBalance(int32_t showGold) override;
    void SetSunLocked(bool locked) override;
    void MoveTo(const engine::Vector3& localPos, float duration, float delay,
                engine::Ease ease = engine::Ease::InOutSine) override;
    void FadeTo(float alpha, float duration, float delay) override;
    void RotateTo(float eulerZ, float duration, float delay) override;
    void ScaleTo(float scale, float duration, float delay) override;
    // Hidden until delay has passed, the card flies with its glow along the curve through the
    // three points, then gives the glow back.
    void FlyCurve(const std::array<engine::Vector3, 3>& points, float delay, float duration) override;
    void KillTweens(bool complete) override;
    void ResetRotation() override;
    float RunIntoGrass(const engine::Vector3& grassLocalPos) override;
    float RunBackFromGrass(const engine::Vector3& handLocalPos) override;
    static constexpr float kGrassRunSeconds = 0.8f;
    static constexpr float kGrassBackSeconds = 0.5f;
    bool ranIntoGrass() const { return _grassRun != nullptr; }
    // A special card's cue goes to its kind's effect (the stepper of its function object).
    void PlayCue(EKindCue cue) override;
    // The number changes under the increase card's mask, and the face follows it.
    void ChangeNumber(std::function<void()> atChange) override;
    static constexpr float kRewardRise = 200;
    static constexpr float kRewardFade = 0.5f;
    // The point at t of the curve from a through b to c.
    static engine::Vector3 CurvePoint(const std::array<engine::Vector3, 3>& points, float t);
    // The bonus label's rich text for a stock card's showGold (a wild card shows half, doubled).
    static std::string BonusText(int32_t showGold, bool wild);
    void Release() override;

    // --- state read by the panels and tests ---
    EPokerType pokerType() const { return _pokerType; }
    int32_t value() const { return _value; }
    // Refreshes the sprites when the value changes (nothing when it is the same).
    void setValue(int32_t value);
    int32_t sortingOrder() const;
    bool isFront() const { return _isFront; }
    // The side shown now, following the flip frame by frame.
    bool showsFace() const { return _crtState; }
    bool inTweening();
    MPokerDefView* pokerView() const { return _view.get(); }
    MPokerShadow* shadow() const { return _shadow.get(); }
    engine::CanvasGroup* opacityGroup() const { return _opacityGroup.get(); }
    // The flip node's local y rotation.
    float flipAngle() const;
    float flipDuration() const;
    // The special card's function object ("poker_grass" ... "poker_special"); null for a plain
    // card or when its template is not loaded.
    MPoolUIComponent* kindObject() const { return _kind.get(); }
    // Its effect stepper of that class, or null.
    template <class Ctrl>
    Ctrl* kindCtrl() const {
        return dynamic_cast<Ctrl*>(_kindCtrl.get());
    }
    // The template of a kind's function object; null for kinds without one.
    static const char* KindTemplate(EPokerType type);
    // A reward card's picture name and count label from its layout row's typeParams; monthly is
    // the Monthly ladder (its event item shows "2300").
    static std::string RewardIconName(EPokerType type, const std::vector<int32_t>& params, bool monthly);
    static std::string RewardCountText(EPokerType type, const std::vector<int32_t>& params);
    // The last scale pulse; null once it completed.
    const engine::SequencePtr& scalePulse() const { return _scaleSequence; }

    // The scale pulse: to middle in 0.4 x duration, then to end in 0.6 x duration, after delay;
    // an earlier pulse still running jumps to its end first.
    engine::SequencePtr DoScaleAnimation(const engine::Vector3& endValue, const engine::Vector3& middleValue,
                                         float duration, float delay);
    void RecordOrderinLayer();
    void RecoverOrderinLayer();

    // Each frame: the shown side follows the flip; the shadow shows while the card moves.
    void DoUpdate() override;
    void DoDestroy() override;
    bool destroyInstance() const override;

    // The sprite names: the face of a card value in a style, and a back style.
    static std::string FaceSpriteName(int32_t pokerStyle, int32_t value);
    static int32_t BackStyleForLadder();

  private:
    void AttachKind();
    void FillReward();
    void ReleaseKind();
    void ApplySprites();
    void CheckShownSide();
    void Keep(const engine::TweenPtr& tween);
    void OnClick();

    EPokerType _pokerType = EPokerType::Normal;
    int32_t _value = -1;
    MUIPoker* _card = nullptr;
    VPanel* _playPanel = nullptr;
    std::weak_ptr<VLogic> _panelAlive;
    engine::Handle<MPokerDefView> _view;
    engine::Handle<engine::Canvas> _topCanvas;
    engine::Handle<engine::CanvasGroup> _opacityGroup;
    int32_t _originSortingOrder = 0;
    std::map<engine::Canvas*, int32_t> _otherCanvasRelationDict;
    std::map<engine::ParticleSystemRenderer*, int32_t> _particleSystemRendersRelationDict;
    std::shared_ptr<MPokerShadow> _shadow;
    std::vector<engine::TweenPtr> _tweenList;
    // The curve into the grass card and its run, kept after it ends for the undo's run back.
    std::array<engine::Vector3, 3> _grassCurve{};
    engine::TweenPtr _grassRun;
    void GrassStep(float at);
    float _preEulerAngleY = -1e30f;
    bool _crtState = false;
    bool _isFront = false;
    engine::SequencePtr _scaleSequence;
    std::shared_ptr<EffectFlyPoker> _flyEffect;
    engine::TweenPtr _rewardFade;
    std::shared_ptr<MPoolUIComponent> _kind;
    engine::Handle<MPlayAbleCtrl> _kindCtrl;
    bool _rewardFilled = false;
};

}  // namespace Lurix
