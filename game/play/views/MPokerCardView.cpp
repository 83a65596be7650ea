// The card on screen.
#include "game/play/views/MPokerCardView.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/assets/AssetTypes.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/resources/VAudioModule.h"
#include "framework/ui/VPanel.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/MLevelModule.h"
#include "game/base/SoundKey.h"
#include "game/base/records/EventRecords.h"
#include "game/events/MActivityModule.h"
#include "game/play/MUIPoker.h"
#include "game/play/effects/EffectFlyPoker.h"
#include "game/play/views/MGrassPlayAbleCtrl.h"
#include "game/play/views/MIncreasePlayAbleCtrl.h"
#include "game/play/views/MKeyPlayAbleCtrl.h"
#include "game/play/views/MLockByWaterPlayAbleCtrl.h"
#include "game/play/views/MLockSetPlayAbleCtrl.h"
#include "game/play/views/MPokerDefView.h"
#include "game/play/views/MPokerShadow.h"
#include "game/play/views/MSpecialPokerView.h"
#include "game/play/views/MSunPlayAbleCtrl.h"
#include "game/play/views/MWaterPlayAbleCtrl.h"

namespace Lurix {

// Draws one card from a pooled template and plays its moves, flips and effects, while the MUIPoker
// given to Attach keeps the game state and receives the taps. The constructor puts the pooled copy
// into a face-down start state; Attach then copies the card's type, side and value and hangs the
// kind's own effect object on it. Movement methods start tweens and put the main ones in
// _tweenList, which DoUpdate reads to show the shadow while the card moves. Several methods return
// the seconds their motion takes, so a caller can time what follows. DoDestroy restores sorting
// orders and faded images before the copy is given up.
ENGINE_TYPE_DEFINE(MPokerCardView, "Lurix.MPokerCardView")

namespace {

// Peak scales of the pulse made by DoScaleAnimation: this one for a deal and a flip open, the next
// for desk to hand, the third for stock to hand, turning back and the run into the grass.
constexpr float kDealPulse = 1.15f;
constexpr float kDeskHandPulse = 1.25f;
constexpr float kStockPulse = 1.35f;
// Far past the flip's last frame on purpose: Play2Frame takes a frame beyond the end as the end,
// so the flip runs out whatever its length.
constexpr int32_t kOpenFrame = 999;
// Also the fallback in BackStyleForLadder when the module that would name a back is not there.
constexpr int32_t kEventBackStyle = 1000;
constexpr int32_t kFestivalBackStyle = 1003;
constexpr int32_t kMonthlyBackStyle = 1004;

// The same factor on x, y and z, so a pulse never distorts the card.
engine::Vector3 Uniform(float s) {
    return engine::Vector3(s, s, s);
}

// Kinds that start face up whatever they are dealt as: the key and the reward cards.
bool AlwaysFront(EPokerType type) {
    return type == EPokerType::Key || IsRewardCard(type);
}

constexpr const char* kMonthlyEventIcon = "2300";

}  // namespace

// The scene object comes from a pool and may carry the state of its last use, so the parts are set
// explicitly here instead of relying on the template. Without a scene object the view stays empty,
// and the later methods test for that.
MPokerCardView::MPokerCardView(engine::SceneObject* parent, VPanel* playPanel)
    : MPoolUIComponent(component_name, parent), _playPanel(playPanel) {
    // _playPanel is a raw pointer; this weak reference tells whether the panel still exists and is
    // tested before the panel's atlas, sprites or camera are used.
    if (playPanel != nullptr) _panelAlive = playPanel->weak_from_this();
    engine::SceneObject* root = sceneobject();
    if (root == nullptr) return;
    if (recttransform() != nullptr) recttransform()->setSizeDelta(engine::Vector2(kWidth, kHeight));
    _view = GetView<MPokerDefView>();
    _topCanvas = root->GetComponent<engine::Canvas>();
    // The order the copy came with. Differences of child canvases and particles are measured from
    // it, and RecoverOrderinLayer returns to it.
    _originSortingOrder = _topCanvas ? _topCanvas->sortingOrder() : 0;
    _opacityGroup = root->GetComponent<engine::CanvasGroup>();
    // FadeTo or a reward's fade may have left this group transparent in an earlier use.
    if (_opacityGroup) _opacityGroup->setAlpha(1);
    // Taken before any order is changed, while the children still stand at their template
    // distances from the root canvas.
    RecordOrderinLayer();
    if (_view) {
        if (_view->bonus_text) {
            // Text component and object are both switched off; DoBalance enables the component
            // first and activates the object when its rise starts.
            _view->bonus_text->setEnabled(false);
            _view->bonus_text->sceneObject()->SetActive(false);
        }
        if (_view->poker_button) {
            _view->poker_button->onClick += engine::Delegate<void()>::Bind(this, &MPokerCardView::OnClick);
        }
        if (_view->lock_by_sun_image) _view->lock_by_sun_image->sceneObject()->SetActive(false);
        if (_view->hint_image) _view->hint_image->sceneObject()->SetActive(false);
        if (_view->back_image) _view->back_image->sceneObject()->SetActive(true);
        if (_view->front_image) _view->front_image->sceneObject()->SetActive(false);
        // Frame 0 is the back. The immediate form shows it at once, with no turn to be seen.
        if (_view->front2back_ctrl_mplayablectrl)
            _view->front2back_ctrl_mplayablectrl->Play2Frame(0, true, nullptr);
    }
    // Drawn last among its siblings, so it is hit first.
    if (_view && _view->poker_button) _view->poker_button->transform()->SetAsLastSibling();
    _shadow = std::make_shared<MPokerShadow>(*this, parent);
    // Passing the current order is not a wasted call: while the shadow's order is still 0,
    // SetSortingOrder does not return early, so the shadow gets its place below the card.
    SetSortingOrder(sortingOrder());
}

// The type must be set before the value, because ApplySprites chooses the wild picture by type.
// The card is not owned; Release and DoDestroy clear the pointer. A null card detaches and leaves
// the picture as it was.
void MPokerCardView::Attach(MUIPoker* card) {
    _card = card;
    if (card == nullptr) return;
    _pokerType = card->pokerType();
    _isFront = card->isFront() || AlwaysFront(_pokerType);
    if (_isFront && _view && _view->front2back_ctrl_mplayablectrl) {
        // A card that starts face up is put on its face frame at once; one that starts face down
        // already rests on frame 0 from the constructor.
        _view->front2back_ctrl_mplayablectrl->Play2Frame(kFaceFrame, true, nullptr);
    }
    setValue(card->pokerValue());
    AttachKind();
}

// Names the template whose copy is laid on the card for a kind. Reward types share one template,
// and null means that the card has no extra object.
const char* MPokerCardView::KindTemplate(EPokerType type) {
    switch (type) {
        case EPokerType::Grass:
            return MGrassPlayAbleCtrl::component_name;
        case EPokerType::Lockset:
            return MLockSetPlayAbleCtrl::component_name;
        case EPokerType::Key:
            return MKeyPlayAbleCtrl::component_name;
        case EPokerType::Water:
            return MWaterPlayAbleCtrl::component_name;
        case EPokerType::LockedByWater:
            return MLockByWaterPlayAbleCtrl::component_name;
        case EPokerType::Sun:
            return MSunPlayAbleCtrl::component_name;
        case EPokerType::Increase:
            return MIncreasePlayAbleCtrl::component_name;
        default:
            return IsRewardCard(type) ? MSpecialPokerView::component_name : nullptr;
    }
}

// Replaces the kind's object with a fresh one from its template. The earlier one is released
// first, so calling this again does not leave two on the card. When the template gives no scene
// object the card simply goes on without a kind.
void MPokerCardView::AttachKind() {
    ReleaseKind();
    const char* name = KindTemplate(_pokerType);
    if (name == nullptr || !_view || sceneobject() == nullptr) return;
    // Grass lies on the face, a reward's picture on the card itself, the others turn with the flip.
    engine::SceneObject* parent = sceneobject();
    // The parent decides what the object moves with: under the face image it is shown and hidden
    // with the face, under the flip node it turns with the card, and on the root it does neither.
    if (_pokerType == EPokerType::Grass && _view->front_image) {
        parent = _view->front_image->sceneObject();
    } else if (!IsRewardCard(_pokerType) && _view->front2back_ctrl_mplayablectrl) {
        parent = _view->front2back_ctrl_mplayablectrl->sceneObject();
    }
    _kind = std::make_shared<MPoolUIComponent>(name, parent);
    engine::SceneObject* kind = _kind->sceneobject();
    if (kind == nullptr) {
        _kind.reset();
        return;
    }
    kind->SetActive(true);
    if (_playPanel != nullptr && !_panelAlive.expired()) _kind->RecoverSprites(_playPanel->spriteAtlas());
    if (engine::RectTransform* rect = _kind->recttransform()) {
        // Over the whole card, at its origin.
        rect->setAnchorMin(engine::Vector2(0, 0));
        rect->setAnchorMax(engine::Vector2(1, 1));
        rect->setSizeDelta(engine::Vector2(0, 0));
        rect->setAnchoredPosition(engine::Vector2(0, 0));
        rect->setLocalRotation(engine::Quaternion::identity());
        rect->setLocalScale(engine::Vector3::one());
    }
    if (IsRewardCard(_pokerType)) {
        // Its layout row is known once the card is built: the picture is filled at its deal. The
        // picture lies on the card itself, over the flip, so a sun's lock goes over the picture or
        // a locked reward card would show no lock; the click target stays on top of both.
        if (_view->lock_by_sun_image) _view->lock_by_sun_image->transform()->SetAsLastSibling();
        if (_view->poker_button) _view->poker_button->transform()->SetAsLastSibling();
        return;
    }
    // Rewards have returned above, so they have no controller and the cues that need one pass them
    // by.
    _kindCtrl = kind->GetComponent<MPlayAbleCtrl>();
    if (_kindCtrl) {
        _kindCtrl->SetShown(true);
        // Puts the timeline on frame 0 at once, before the kind's own start state is set below.
        _kindCtrl->ReSet(true);
    }
    // A copy used before starts again as a new card's: the sun on its back, no glow.
    if (auto* sun = kindCtrl<MSunPlayAbleCtrl>()) sun->ChangeState(false);
    if (auto* increase = kindCtrl<MIncreasePlayAbleCtrl>()) increase->OnClose();
    // A key is face up from the start: its key comes in at once.
    if (auto* key = kindCtrl<MKeyPlayAbleCtrl>()) key->ToShowKey();
    // Its particles follow the card's sort order.
    RecordOrderinLayer();
    const int32_t order = sortingOrder();
    // Moves the canvas off its order for a moment. SetSortingOrder returns early when the order is
    // unchanged, and the kind's particles and canvases would then keep their template orders.
    if (_topCanvas) _topCanvas->setSortingOrder(order + 1);
    SetSortingOrder(order);
}

// Chooses the picture from the reward's parameters. Three or more give the third, exactly two give
// the second, fewer give an empty name: {5, 2, 31} gives "31" and {5, 2} gives "2". The monthly
// ladder's festival item is tested first, so its own parameters do not decide the icon.
std::string MPokerCardView::RewardIconName(EPokerType type, const std::vector<int32_t>& params,
                                           bool monthly) {
    if (type == EPokerType::GetItems && !params.empty() &&
        params[0] == static_cast<int32_t>(EItem::FESTIVAL_ITEM) && monthly)
        return kMonthlyEventIcon;
    if (params.size() >= 3) return std::to_string(params[2]);
    if (params.size() == 2) return std::to_string(params[1]);
    return {};
}

// Parameters are the item and then its number. For a card that adds stock cards, a count of 3
// gives "+3"; a single wild card, another reward type or a short list gives an empty text, which
// FillReward takes as a sign to hide the label.
std::string MPokerCardView::RewardCountText(EPokerType type, const std::vector<int32_t>& params) {
    if (params.size() < 2) return {};
    const int32_t count = params[1];
    // Only a card that adds stock cards shows its count, and one wild card shows none: the
    // other rewards say what they give by their picture.
    if (type != EPokerType::GetPokers) return {};
    if (params[0] == static_cast<int32_t>(EItem::WILD_POKER) && count < 2) return {};
    return "+" + std::to_string(count);
}

// Does nothing until the card is a desk card with its layout row, and leaves _rewardFilled false
// in that case, so the next Deal tries again.
void MPokerCardView::FillReward() {
    auto* reward = _kind ? _kind->GetView<MSpecialPokerView>() : nullptr;
    const auto* desk = dynamic_cast<const MUIDeskPoker*>(_card);
    if (reward == nullptr || desk == nullptr || !desk->layoutRowData()) return;
    const auto& params = desk->layoutRowData()->typeParams;
    const auto levels = V::Module<MLevelModule>();
    const bool monthly = levels && levels->e_level == ELevel::MonthlyLevels;
    _rewardFilled = true;
    if (reward->front_image && _playPanel != nullptr && !_panelAlive.expired()) {
        // With no picture named the card keeps the template's default one.
        const std::string icon = RewardIconName(_pokerType, params, monthly);
        // An empty name or a sprite the panel does not find leaves the image untouched.
        if (engine::Sprite* sprite = icon.empty() ? nullptr : _playPanel->GetSprite(icon))
            reward->front_image->setSprite(sprite->uiSprite());
    }
    if (reward->count_text) {
        const std::string count = RewardCountText(_pokerType, params);
        reward->count_text->setText(count);
        reward->count_text->sceneObject()->SetActive(!count.empty());
    }
}

// Ends the kind's effects while its controller can still be reached, then gives its object up.
// Safe to call with no kind attached, as AttachKind does on a new card.
void MPokerCardView::ReleaseKind() {
    // A flight that will not land must not leave undo refused.
    if (auto* key = kindCtrl<MKeyPlayAbleCtrl>()) key->LetUndoGo();
    if (auto* increase = kindCtrl<MIncreasePlayAbleCtrl>()) increase->OnClose();
    // Dropped before the object that holds the controller is destroyed.
    _kindCtrl = nullptr;
    if (_kind && !_kind->isDestroyed()) _kind->DoDestroy();
    _kind.reset();
    // The next reward object needs its own picture and count.
    _rewardFilled = false;
}

// The name is the sum of style and value written as a number: style 200 with a listed value of 7
// gives "207". A value missing from the list, such as that of a card without a number, gives an
// empty name and so no face.
std::string MPokerCardView::FaceSpriteName(int32_t pokerStyle, int32_t value) {
    const auto& all = MDefine::allPokerValue();
    if (std::find(all.begin(), all.end(), value) == all.end()) return {};
    return std::to_string(pokerStyle + value);
}

// The event ladders come first and override the player's own choice of back, which is used for the
// other ladders. With no level module the ladder counts as the ordinary one.
int32_t MPokerCardView::BackStyleForLadder() {
    const auto levels = V::Module<MLevelModule>();
    const ELevel ladder = levels ? levels->e_level : ELevel::AllLevels;
    if (ladder == ELevel::FestivalLevels) return kFestivalBackStyle;
    if (ladder == ELevel::MonthlyLevels) return kMonthlyBackStyle;
    if (ladder == ELevel::ActivityLevels) {
        // The event ladder's own back: the Christmas one, the Valentine one, else the plain one.
        const auto events = V::Module<MActivityModule>();
        return events ? static_cast<int32_t>(events->GetActivityPokerBackStyle()) : kEventBackStyle;
    }
    const auto archive = V::ArchiveModule<MArchiveModule>();
    return archive ? static_cast<int32_t>(archive->currentPokerBackStyle) : kEventBackStyle;
}

void MPokerCardView::setValue(int32_t value) {
    // Saves looking up the sprites again, so a change of type or style alone does not redraw the
    // card through this method.
    if (value == _value) return;
    // Stored even when the panel is gone, so the value stays right though no sprite can be
    // fetched.
    _value = value;
    if (_panelAlive.expired() || _playPanel == nullptr) return;
    ApplySprites();
}

// Expects a living panel: setValue tests that before calling, and the lookup below uses _playPanel
// directly.
void MPokerCardView::ApplySprites() {
    if (!_view) return;
    const auto sprite = [this](const std::string& name) -> engine::UiSpritePtr {
        if (name.empty()) return nullptr;
        engine::Sprite* found = _playPanel->GetSprite(name);
        return found != nullptr ? found->uiSprite() : nullptr;
    };
    engine::UiSpritePtr face, back;
    if (_pokerType == EPokerType::Wild) {
        // A wild card has the same picture on both sides, so neither the ladder nor the chosen
        // style matters.
        face = back = sprite(std::string(MDefine::WILD_SPRITE));
    } else {
        back = sprite(std::to_string(BackStyleForLadder()));
        const auto archive = V::ArchiveModule<MArchiveModule>();
        const int32_t style = archive ? static_cast<int32_t>(archive->currentPokerStyle)
                                      : static_cast<int32_t>(EPokerStyle::StyleA);
        face = sprite(FaceSpriteName(style, _value));
    }
    if (_view->back_image) {
        _view->back_image->setSprite(back);
        _view->back_image->transform()->setLocalScale(engine::Vector3::one());
    }
    if (_view->front_image) {
        _view->front_image->setSprite(face);
        // An image with no sprite would be drawn as a plain block, so it is switched off until a
        // face is known.
        _view->front_image->setEnabled(face != nullptr);
    }
}

int32_t MPokerCardView::sortingOrder() const {
    return _topCanvas ? _topCanvas->sortingOrder() : 0;
}

// Stores how far each child canvas and particle renderer lies from the original order. With an
// origin of 5, a canvas at 7 is stored as 2, and a later order of 40 puts it at 42. try_emplace
// keeps the first entry, which matters on the second call: the card may have moved by then, and a
// new measurement of its old children would be wrong.
void MPokerCardView::RecordOrderinLayer() {
    engine::SceneObject* root = sceneobject();
    if (root == nullptr) return;
    for (engine::Canvas* canvas : root->GetComponentsInChildren<engine::Canvas>(true)) {
        _otherCanvasRelationDict.try_emplace(canvas, canvas->sortingOrder() - _originSortingOrder);
    }
    for (auto* particles : root->GetComponentsInChildren<engine::ParticleSystemRenderer>(true)) {
        _particleSystemRendersRelationDict.try_emplace(particles,
                                                       particles->sortingOrder() - _originSortingOrder);
    }
}

// Undoes SetSortingOrder for a copy going back to its pool. It has to run while the recorded
// children exist, and it clears the records so that none outlive them.
void MPokerCardView::RecoverOrderinLayer() {
    if (_topCanvas) _topCanvas->setSortingOrder(_originSortingOrder);
    for (auto& [canvas, difference] : _otherCanvasRelationDict)
        canvas->setSortingOrder(_originSortingOrder + difference);
    for (auto& [particles, difference] : _particleSystemRendersRelationDict)
        particles->setSortingOrder(_originSortingOrder + difference);
    _otherCanvasRelationDict.clear();
    _particleSystemRendersRelationDict.clear();
}

// Moves the card with everything on it to a new order, keeping the distances, and puts the shadow
// one below the lowest part. For order 10 with differences 0, 2 and -1 the parts go to 10, 12 and
// 9, and the shadow to 8.
void MPokerCardView::SetSortingOrder(int32_t order) {
    if (!_topCanvas) return;
    // A shadow order of 0 counts as not yet placed, so the pass still runs then even for an
    // unchanged order.
    if (_topCanvas->sortingOrder() == order && _shadow && _shadow->orderInLayer() != 0) return;
    _topCanvas->setSortingOrder(order);
    int32_t lowest = order;
    for (auto& [canvas, difference] : _otherCanvasRelationDict) {
        canvas->setSortingOrder(order + difference);
        lowest = std::min(lowest, order + difference);
    }
    for (auto& [particles, difference] : _particleSystemRendersRelationDict) {
        particles->setSortingOrder(order + difference);
        lowest = std::min(lowest, order + difference);
    }
    if (_shadow) _shadow->setOrderInLayer(lowest - 1);
}

void MPokerCardView::SetHighLight(bool on) {
    if (_view && _view->hint_image) _view->hint_image->sceneObject()->SetActive(on);
}

// The flip timeline's length in seconds. Without one, the headless view's constant is used, so the
// game's timing still has a flip to wait for.
float MPokerCardView::flipDuration() const {
    return _view && _view->front2back_ctrl_mplayablectrl ? _view->front2back_ctrl_mplayablectrl->duration()
                                                         : MHeadlessPokerView::kFlipDuration;
}

// For a turn about y alone, the quaternion holds the sine and cosine of half the angle in y and w.
// With both at 0.7071, atan2 gives 45 degrees and doubling gives 90. 57.29578 turns radians into
// degrees.
float MPokerCardView::flipAngle() const {
    if (!_view || !_view->front2back_ctrl_mplayablectrl) return 0;
    const engine::Quaternion q = _view->front2back_ctrl_mplayablectrl->transform()->localRotation();
    // The flip turns about y only.
    return 2 * std::atan2(q.y, q.w) * 57.29578f;
}

// Drops tweens that no longer play from the front and stops at the first that does. Finished ones
// behind it wait in the list until it ends, which does not change the answer. This is a query that
// alters the list, so do not call it while walking _tweenList.
bool MPokerCardView::inTweening() {
    while (!_tweenList.empty()) {
        if (_tweenList.front() && _tweenList.front()->isPlaying()) return true;
        _tweenList.erase(_tweenList.begin());
    }
    return false;
}

// Registers a tween for inTweening, KillTweens and DoDestroy. Clearing out inactive ones first
// keeps the list from growing on a card that moves often.
void MPokerCardView::Keep(const engine::TweenPtr& tween) {
    std::erase_if(_tweenList, [](const engine::TweenPtr& t) { return !t || !t->isActive(); });
    _tweenList.push_back(tween);
}

// Scales to the middle value in the first 0.4 of the duration and to the end value in the other
// 0.6; a duration of 0.5 gives 0.2 and 0.3 seconds. The delay comes on top. The sequence is held
// in _scaleSequence and not in _tweenList, so KillTweens does not stop it.
engine::SequencePtr MPokerCardView::DoScaleAnimation(const engine::Vector3& endValue,
                                                     const engine::Vector3& middleValue, float duration,
                                                     float delay) {
    // The old pulse is completed, not just stopped, so the new one starts from its end scale and
    // not from a half-grown card.
    if (_scaleSequence && _scaleSequence->isActive()) _scaleSequence->Kill(true);
    _scaleSequence.reset();
    engine::Transform* t = transform();
    if (t == nullptr) return nullptr;
    auto sequence = engine::Tweens::NewSequence();
    sequence->AppendInterval(delay);
    sequence->Append(engine::Tweens::Scale(t, middleValue, 0.4f * duration));
    sequence->Append(engine::Tweens::Scale(t, endValue, 0.6f * duration));
    // The tween may outlive the view. The weak pointer is tested before any member is touched,
    // since this alone would then point to freed memory; the same pattern guards the other
    // callbacks here.
    std::weak_ptr<VLogic> weak = weak_from_this();
    sequence->OnUpdate([this, weak] {
        if (!weak.expired() && !isDestroyed() && _shadow) _shadow->Track();
    });
    sequence->OnComplete([this, weak] {
        if (!weak.expired()) _scaleSequence.reset();
    });
    _scaleSequence = sequence;
    return sequence;
}

// Moves, turns and pulses the card to its place after the delay, then gives it its sorting order
// on landing. With neither duration nor delay it is put there at once, with no sound, pulse or
// change of order.
void MPokerCardView::Deal(const engine::Vector3& localPos, float eulerZ, float delay, float duration) {
    engine::Transform* t = transform();
    if (t == nullptr) return;
    // By now the desk card has its layout row, which it did not have when AttachKind ran.
    if (_kind && IsRewardCard(_pokerType) && !_rewardFilled) FillReward();
    // Stops earlier tweens on this transform, which would otherwise pull against the new move.
    engine::Tweens::Kill(t);
    const auto* desk = dynamic_cast<const MUIDeskPoker*>(_card);
    // The layer comes from the row's z rounded down: a z of 2.7 gives the start order plus 2
    // intervals. Cards outside the desk get 0, but it is not applied to them.
    const int32_t deskOrder =
        desk != nullptr && desk->layoutRowData()
            ? MDefine::deskPokerOrderStart +
                  static_cast<int32_t>(std::floor(desk->layoutRowData()->z())) * MDefine::sortingOrderInterval
            : 0;
    const engine::Vector3 to(localPos.x, localPos.y, 0);
    if (duration <= 0 && delay <= 0) {
        // Placed, not dealt: where the deal will start from.
        t->setLocalPosition(to);
        t->setLocalEulerAngles(engine::Vector3(0, 0, eulerZ));
        if (_shadow) _shadow->Track();
        return;
    }
    auto move = engine::Tweens::LocalMove(t, to, duration);
    move->SetDelay(delay).SetEase(engine::Ease::OutQuad).OnStart([] {
        if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kCardFlip);
    });
    Keep(move);
    DoScaleAnimation(engine::Vector3::one(), Uniform(kDealPulse), duration, delay);
    engine::Tweens::Rotate(t, engine::Vector3(0, 0, eulerZ), duration)->SetDelay(delay);
    if (desk != nullptr) {
        std::weak_ptr<VLogic> weak = weak_from_this();
        // The order changes when the move ends, so the card keeps its present order in flight and
        // takes its layer on the desk as it lands.
        auto settle = engine::Tweens::DelayedCall(
            delay + duration,
            [this, weak, deskOrder] {
                if (!weak.expired() && !isDestroyed()) SetSortingOrder(deskOrder);
            },
            true);
        Keep(settle);
    }
}

// Turns the card face up after the delay and returns when the flip will be over. For a card
// already face up the same time is returned and nothing moves, so a caller's timing does not
// depend on the side. A value of 0 means that the known value stays.
float MPokerCardView::Open(int32_t value, float delay) {
    const float flip = flipDuration();
    if (_isFront) return flip + delay;
    if (value != 0) setValue(value);
    // Set now and not when the turn starts, so a second call during the delay does not start
    // another flip.
    _isFront = true;
    std::weak_ptr<VLogic> weak = weak_from_this();
    auto turn = engine::Tweens::DelayedCall(
        delay,
        [this, weak] {
            if (weak.expired() || isDestroyed() || !_view || !_view->front2back_ctrl_mplayablectrl) return;
            _view->front2back_ctrl_mplayablectrl->Play2Frame(kOpenFrame, false, nullptr);
        },
        true);
    Keep(turn);
    DoScaleAnimation(engine::Vector3::one(), Uniform(kDealPulse), flip, delay);
    return flip + delay;
}

// Brings the card to the hand from the desk in a spinning jump, or from the stock in a tilted
// slide, and returns the seconds needed. It turns face up on the way if it was not. The time is
// returned even without a transform, so the play goes on at its normal pace.
float MPokerCardView::ToHand(int32_t value, const engine::Vector3& localPos, bool fromDesk) {
    SetHighLight(false);
    if (!_isFront) {
        _isFront = true;
        if (_view && _view->front2back_ctrl_mplayablectrl)
            _view->front2back_ctrl_mplayablectrl->Play2Frame(kFaceFrame, false, nullptr);
    }
    if (value != 0) setValue(value);
    engine::Transform* t = transform();
    if (t == nullptr) return fromDesk ? kDeskToHandSeconds : kStockToHandSeconds;
    engine::Tweens::Kill(t);
    const engine::Vector3 to(localPos.x, localPos.y, 0);
    if (fromDesk) {
        engine::Transform* parent = t->parent();
        // The jump works in world space, so both the target and the height are converted from the
        // parent's space. Under a parent scaled by 0.01, a height of 300 becomes 3.
        const engine::Vector3 world = parent != nullptr ? parent->TransformPoint(to) : to;
        const float worldPower =
            parent != nullptr ? (parent->TransformVector(engine::Vector3(0, kJumpPower, 0))).y : kJumpPower;
        Keep(engine::Tweens::Jump(t, world, worldPower, 1, kDeskToHandSeconds));
        // Desk cards may lie at an angle; starting from zero makes the full turn end upright.
        t->setLocalEulerAngles(engine::Vector3::zero());
        // One full turn whose direction follows the flight: from x 200 to x -100 it is +360, the
        // other way -360.
        const float turn = to.x < t->localPosition().x ? 360.0f : -360.0f;
        // Beyond360 is needed because the shortest way to 360 degrees is no turn at all.
        Keep(engine::Tweens::LocalRotate(t, engine::Vector3(0, 0, turn), kDeskToHandSeconds,
                                         engine::RotateMode::Beyond360));
        DoScaleAnimation(engine::Vector3::one(), Uniform(kDeskHandPulse), kDeskToHandSeconds, 0);
        return kDeskToHandSeconds;
    }
    Keep(engine::Tweens::LocalMove(t, to, kStockToHandSeconds));
    auto tilt = engine::Tweens::NewSequence();
    // Tips back by 20 degrees in 0.16 seconds and levels out in 0.24, 0.4 seconds in all.
    tilt->Append(engine::Tweens::Rotate(t, engine::Vector3(-20, 0, 0), 0.16f));
    tilt->Append(engine::Tweens::Rotate(t, engine::Vector3::zero(), 0.24f));
    Keep(tilt);
    DoScaleAnimation(engine::Vector3::one(), Uniform(kStockPulse), kStockToHandSeconds, 0);
    return kStockToHandSeconds;
}

// Returns 0 when there is nothing to turn: the card is already face down, or it is a key, which
// stays face up. Otherwise it returns the length of the flip.
float MPokerCardView::ToBack() {
    if (!_isFront || _pokerType == EPokerType::Key) return 0;
    _isFront = false;
    const float flip = flipDuration();
    if (_view && _view->front2back_ctrl_mplayablectrl)
        _view->front2back_ctrl_mplayablectrl->Play2Frame(0, false, nullptr);
    DoScaleAnimation(engine::Vector3::one(), Uniform(kStockPulse), flip, 0);
    return flip;
}

// A wild card shows half the amount with "x2" behind it, so 25 reads "12.5x2" and 40 reads "20x2".
// to_chars writes the shortest form, without the trailing zeros std::to_string would add to a
// float.
std::string MPokerCardView::BonusText(int32_t showGold, bool wild) {
    std::string number = std::to_string(showGold);
    if (wild) {
        char buffer[32];
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(showGold) * 0.5f);
        number.assign(buffer, result.ptr);
    }
    return R"(<font="english" material="english-golden">)" + number + (wild ? "x2</font>" : "</font>");
}

// Shows the bonus while the card rises by 100, then fades the back image and the text and switches
// the card off. The returned time covers the rise; the fade of kBalanceFade seconds comes after
// it.
float MPokerCardView::DoBalance(int32_t showGold) {
    SetHighLight(false);
    if (!_view || !_view->bonus_text || recttransform() == nullptr) return kBalanceRise;
    engine::Text* label = _view->bonus_text.get();
    label->setEnabled(true);
    label->setText(BonusText(showGold, _pokerType == EPokerType::Wild));
    // Handles let the callbacks see whether the text, and later the card's object, still exist
    // when they run.
    engine::Handle<engine::Text> text(label);
    std::weak_ptr<VLogic> weak = weak_from_this();
    auto rise = engine::Tweens::AnchorPosY(recttransform(), recttransform()->anchoredPosition().y + 100,
                                           kBalanceRise);
    rise->OnStart([text] {
        if (text) text->sceneObject()->SetActive(true);
    });
    rise->OnComplete([this, weak, text] {
        if (weak.expired() || isDestroyed() || !_view) return;
        if (_view->back_image) {
            engine::Handle<engine::SceneObject> card(sceneobject());
            engine::UiTweens::Fade(_view->back_image.get(), 0, kBalanceFade)->OnComplete([card] {
                if (card) card->SetActive(false);
            });
        }
        if (text) engine::UiTweens::Fade(text.get(), 0, kBalanceFade);
    });
    Keep(rise);
    return kBalanceRise;
}

void MPokerCardView::SetSunLocked(bool locked) {
    if (_view && _view->lock_by_sun_image) _view->lock_by_sun_image->sceneObject()->SetActive(locked);
}

// Switches between face and back image by which side is turned to the camera, so the change falls
// where the card is seen edge on, at any flip speed.
void MPokerCardView::CheckShownSide() {
    if (!_view) return;
    // Every card asks every frame, and a card at rest has not turned: that answer comes first.
    const float angle = flipAngle();
    // The stored angle is left alone on this path, so very small turns add up until they pass the
    // threshold.
    if (std::fabs(angle - _preEulerAngleY) < 1e-3f) return;
    if (!_view->front_image || !_view->front2back_ctrl_mplayablectrl) return;
    _preEulerAngleY = angle;
    // The face image is turned half round on the flip node, so it faces the viewer (its forward
    // pointing away from the camera, as a UI image does) once the flip has run.
    const engine::Vector3 forward = _view->front_image->transform()->forward();
    const engine::Vector3 cardPos = transform()->position();
    // Stands in when the panel has no camera or the camera is not in front of the card on the z
    // axis: straight towards the viewer.
    engine::Vector3 toCamera(0, 0, -1);
    if (_playPanel != nullptr && !_panelAlive.expired() && _playPanel->camera() != nullptr) {
        const engine::Vector3 c = _playPanel->camera()->transform()->position() - cardPos;
        if (c.z < 0) toCamera = c;
    }
    // Opposite directions mean the face is seen: forward (0, 0, 1) with (0, 0, -1) gives -1, so
    // the front shows. Before the flip forward is (0, 0, -1), the product is 1 and the back shows.
    const bool showFront = engine::Vector3::Dot(forward, toCamera) < 0;
    if (showFront == _crtState) return;
    _crtState = showFront;
    _view->front_image->sceneObject()->SetActive(showFront);
    if (_view->back_image) _view->back_image->sceneObject()->SetActive(!showFront);
}

void MPokerCardView::DoUpdate() {
    MPoolUIComponent::DoUpdate();
    // The base update may have ended this view.
    if (isDestroyed()) return;
    CheckShownSide();
    if (!_shadow) return;
    // The shadow is shown while a kept tween plays and hidden at rest. Tweens not passed to Keep,
    // such as the scale pulse, do not count here.
    const bool moving = inTweening();
    if (moving) {
        _shadow->SetShown(true);
        _shadow->Track();
    } else if (_shadow->shown()) {
        _shadow->SetShown(false);
    }
}

void MPokerCardView::OnClick() {
    if (isDestroyed()) return;
    // The card decides what the tap means (a match, a miss, a stock draw) through its play.
    if (_card) _card->Click();
}

bool MPokerCardView::destroyInstance() const {
    // Goes by the type copied in Attach and not by _card, so the answer still holds after _card
    // has been cleared.
    return _pokerType == EPokerType::Water || _pokerType == EPokerType::Lockset ||
           _pokerType == EPokerType::LockedByWater;
}

void MPokerCardView::Release() {
    // Cut first, so nothing that runs during the teardown can reach the game's card.
    _card = nullptr;
    if (!isDestroyed()) DoDestroy();
}

// Takes the view apart in a fixed order and then hands over to the base, which must come last
// because the steps before it still use the scene object. A second call returns at once.
void MPokerCardView::DoDestroy() {
    if (isDestroyed()) return;
    // Must come before ReleaseKind: the records include the kind's own canvases and particles.
    RecoverOrderinLayer();
    // Back to its pool before the card, which may be destroyed with its children.
    ReleaseKind();
    // The bonus display faded these; a pooled copy goes back whole.
    if (_view && _view->back_image) _view->back_image->setAlpha(1);
    if (_view && _view->bonus_text) _view->bonus_text->setAlpha(1);
    if (_shadow && !_shadow->isDestroyed()) _shadow->DoDestroy();
    _shadow.reset();
    // The button belongs to the pooled copy; left bound, it would call a view that is gone.
    if (_view && _view->poker_button)
        _view->poker_button->onClick -= engine::Delegate<void()>::Bind(this, &MPokerCardView::OnClick);
    if (transform() != nullptr) engine::Tweens::Kill(transform());
    // Not in _tweenList, so it has to be stopped separately.
    if (_scaleSequence) _scaleSequence->Kill();
    for (const auto& tween : _tweenList) {
        if (tween) tween->Kill();
    }
    _tweenList.clear();
    _card = nullptr;
    MPoolUIComponent::DoDestroy();
}

// Slides the card without touching turn, scale or order. Unlike Deal and ToHand it leaves earlier
// tweens running. A zero duration with a delay still goes through the tween, so the jump waits for
// its delay; FadeTo, RotateTo and ScaleTo work alike.
void MPokerCardView::MoveTo(const engine::Vector3& localPos, float duration, float delay, engine::Ease ease) {
    engine::Transform* t = transform();
    if (t == nullptr) return;
    const engine::Vector3 to(localPos.x, localPos.y, 0);
    if (duration <= 0 && delay <= 0) {
        t->setLocalPosition(to);
        return;
    }
    auto move = engine::Tweens::LocalMove(t, to, duration);
    move->SetDelay(delay).SetEase(ease);
    Keep(move);
}

// Fades the whole card through its canvas group, the same group that the reward cues fade.
void MPokerCardView::FadeTo(float alpha, float duration, float delay) {
    if (!_opacityGroup) return;
    if (duration <= 0 && delay <= 0) {
        _opacityGroup->setAlpha(alpha);
        return;
    }
    auto fade = engine::UiTweens::Fade(_opacityGroup.get(), alpha, duration);
    fade->SetDelay(delay);
    Keep(fade);
}

void MPokerCardView::RotateTo(float eulerZ, float duration, float delay) {
    engine::Transform* t = transform();
    if (t == nullptr) return;
    if (duration <= 0 && delay <= 0) {
        t->setLocalEulerAngles(engine::Vector3(0, 0, eulerZ));
        return;
    }
    auto turn = engine::Tweens::LocalRotate(t, engine::Vector3(0, 0, eulerZ), duration);
    turn->SetDelay(delay).SetEase(engine::Ease::InOutSine);
    Keep(turn);
}

void MPokerCardView::ScaleTo(float scale, float duration, float delay) {
    engine::Transform* t = transform();
    if (t == nullptr) return;
    if (duration <= 0 && delay <= 0) {
        t->setLocalScale(Uniform(scale));
        return;
    }
    auto grow = engine::Tweens::Scale(t, Uniform(scale), duration);
    grow->SetDelay(delay);
    Keep(grow);
}

engine::Vector3 MPokerCardView::CurvePoint(const std::array<engine::Vector3, 3>& points, float t) {
    // A quadratic curve bent so that it passes through the middle point halfway.
    const engine::Vector3 control = points[1] * 2.0f - (points[0] + points[2]) * 0.5f;
    const float u = 1 - t;
    return points[0] * (u * u) + control * (2 * u * t) + points[2] * (t * t);
}

// Flies the card along the curve through the three points with a glow that lasts as long as the
// flight. With a delay the card is hidden until it sets off.
void MPokerCardView::FlyCurve(const std::array<engine::Vector3, 3>& points, float delay, float duration) {
    engine::Transform* t = transform();
    if (t == nullptr) return;
    // A glow from an earlier flight is ended before its pointer is replaced.
    if (_flyEffect && !_flyEffect->isDestroyed()) _flyEffect->DoDestroy();
    if (delay > 0 && sceneobject() != nullptr) sceneobject()->SetActive(false);
    _flyEffect = std::make_shared<EffectFlyPoker>(*this, _playPanel, delay);
    std::weak_ptr<VLogic> weak = weak_from_this();
    auto flight = engine::Tweens::Virtual(0, 1, duration, [this, weak, points](float at) {
        if (weak.expired() || isDestroyed() || transform() == nullptr) return;
        const engine::Vector3 p = CurvePoint(points, at);
        transform()->setLocalPosition(engine::Vector3(p.x, p.y, 0));
    });
    // Shown when it sets off, also when the glow's template is missing.
    flight->SetDelay(delay).SetEase(engine::Ease::InOutQuad).OnStart([this, weak] {
        if (!weak.expired() && !isDestroyed() && sceneobject() != nullptr) sceneobject()->SetActive(true);
    });
    flight->OnComplete([this, weak] {
        if (weak.expired() || isDestroyed()) return;
        // Repeated at the end, so the card is visible after landing even if something hid it on
        // the way.
        if (sceneobject() != nullptr) sceneobject()->SetActive(true);
        if (_flyEffect && !_flyEffect->isDestroyed()) _flyEffect->DoDestroy();
        _flyEffect.reset();
    });
    Keep(flight);
}

void MPokerCardView::KillTweens(bool complete) {
    // The list is moved out first because completing a tween can run callbacks that call Keep,
    // which would change the list during the loop. With complete set, the tweens jump to their
    // end; otherwise they stop where they are.
    auto running = std::move(_tweenList);
    _tweenList.clear();
    for (const auto& tween : running) {
        if (tween && tween->isActive()) tween->Kill(complete);
    }
}

// One position of the grass run, used in both directions: RunIntoGrass drives it from 0 to 1,
// RunBackFromGrass from 1 to 0.
void MPokerCardView::GrassStep(float at) {
    engine::Transform* t = transform();
    if (t == nullptr) return;
    const engine::Vector3 p = CurvePoint(_grassCurve, at);
    t->setLocalPosition(engine::Vector3(p.x, p.y, 0));
    // Turned over by half-way.
    t->setLocalEulerAngles(engine::Vector3(0, 0, 180.0f * std::min(1.0f, 2 * at)));
}

float MPokerCardView::RunIntoGrass(const engine::Vector3& grassLocalPos) {
    engine::Transform* t = transform();
    if (t == nullptr) return 0;
    engine::Tweens::Kill(t);
    // The run animates a plain number and not the transform, and is not removed on finishing, so
    // it is stopped through its own pointer.
    if (_grassRun) _grassRun->Kill();
    // Out to the right and up, then down into the lower part of the grass card. The bend is
    // fixed, not drawn at random: the game's random stream is the cards', and a picture must not
    // change what a seeded game deals.
    const engine::Vector3 from = t->localPosition();
    const engine::RectTransform* face =
        _view && _view->front_image ? _view->front_image->sceneObject()->rectTransform() : nullptr;
    // Without a face the height is 0 and the card aims at the centre of the grass card.
    const float faceHeight = face != nullptr ? face->rect().height : 0;
    // With the grass at (100, 50) and a face 200 high, the curve passes (750, 300) and ends at
    // (100, 0). It is kept in a member for the way back.
    _grassCurve = {engine::Vector3(from.x, from.y, 0),
                   engine::Vector3(grassLocalPos.x + 650, grassLocalPos.y + 250, 0),
                   engine::Vector3(grassLocalPos.x, grassLocalPos.y - 0.25f * faceHeight, 0)};
    std::weak_ptr<VLogic> weak = weak_from_this();
    _grassRun = engine::Tweens::Virtual(0, 1, kGrassRunSeconds, [this, weak](float at) {
        if (!weak.expired() && !isDestroyed()) GrassStep(at);
    });
    // Kept alive after it ends. _grassRun also tells RunBackFromGrass that there is a run to take
    // back.
    _grassRun->SetEase(engine::Ease::InCirc).SetAutoKill(false).OnComplete([this, weak] {
        if (weak.expired() || isDestroyed() || transform() == nullptr) return;
        // Scaled to nothing and not switched off; RunBackFromGrass sets the scale to one again.
        transform()->setLocalScale(engine::Vector3::zero());
        if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kGrass);
    });
    Keep(_grassRun);
    // Ends 0.1 seconds before the run. A pulse still going at the end would scale the card up
    // again after it had vanished.
    DoScaleAnimation(engine::Vector3::one(), Uniform(kStockPulse), kGrassRunSeconds - 0.1f, 0);
    return kGrassRunSeconds;
}

// Takes the last run back along its curve to the hand and returns the seconds needed, or 0 when
// there was no run. The run is forgotten here, so a second call does nothing.
float MPokerCardView::RunBackFromGrass(const engine::Vector3& handLocalPos) {
    engine::Transform* t = transform();
    if (!_grassRun || t == nullptr) return 0;
    _grassRun->Kill();
    _grassRun.reset();
    engine::Tweens::Kill(t);
    t->setLocalScale(engine::Vector3::one());
    // The card's place in the hand may have changed since it left, so the start is replaced; the
    // middle and the grass end stay.
    _grassCurve[0] = engine::Vector3(handLocalPos.x, handLocalPos.y, 0);
    std::weak_ptr<VLogic> weak = weak_from_this();
    auto back = engine::Tweens::Virtual(1, 0, kGrassBackSeconds, [this, weak](float at) {
        if (!weak.expired() && !isDestroyed()) GrassStep(at);
    });
    // OutCirc mirrors the InCirc of the way in: fast out of the grass and slow into the hand.
    back->SetEase(engine::Ease::OutCirc).OnComplete([this, weak] {
        if (weak.expired() || isDestroyed() || transform() == nullptr) return;
        transform()->setLocalEulerAngles(engine::Vector3::zero());
    });
    Keep(back);
    return kGrassBackSeconds;
}

void MPokerCardView::ResetRotation() {
    if (engine::Transform* t = transform()) t->setLocalRotation(engine::Quaternion::identity());
}

// Passes a cue from the game to the effect of the attached kind. A cue meant for another kind
// finds no matching controller and does nothing, so callers need not test the kind first.
void MPokerCardView::PlayCue(EKindCue cue) {
    engine::Transform* t = transform();
    if (t == nullptr || !_opacityGroup) return;
    std::weak_ptr<VLogic> weak = weak_from_this();
    switch (cue) {
        case EKindCue::GrassGrow:
        case EKindCue::GrassQuit:
            if (auto* grass = kindCtrl<MGrassPlayAbleCtrl>())
                cue == EKindCue::GrassGrow ? grass->ToGrow(nullptr) : grass->ToQuit(nullptr);
            break;
        case EKindCue::Lock:
            // Two kinds share the lock cues; whichever controller is attached answers.
            if (auto* lockset = kindCtrl<MLockSetPlayAbleCtrl>()) lockset->ToLock();
            if (auto* lock = kindCtrl<MLockByWaterPlayAbleCtrl>()) lock->ToLock(nullptr);
            break;
        case EKindCue::Unchain:
            if (auto* lockset = kindCtrl<MLockSetPlayAbleCtrl>()) lockset->ToUnchain();
            if (auto* lock = kindCtrl<MLockByWaterPlayAbleCtrl>()) lock->ToUnchain(nullptr);
            break;
        case EKindCue::KeyHide:
            // Undo waits while the key flies off.
            if (auto* key = kindCtrl<MKeyPlayAbleCtrl>()) key->ToHideKey(sceneobject());
            break;
        case EKindCue::KeyShow:
            if (sceneobject() != nullptr) sceneobject()->SetActive(true);
            if (auto* key = kindCtrl<MKeyPlayAbleCtrl>()) {
                key->SetShown(true);
                key->ToShowKey();
            }
            break;
        case EKindCue::WaterShow:
        case EKindCue::WaterExplode:
            if (auto* water = kindCtrl<MWaterPlayAbleCtrl>())
                cue == EKindCue::WaterShow ? water->ToWaterShow(nullptr) : water->ToWaterExplode(nullptr);
            break;
        case EKindCue::SunFront:
        case EKindCue::SunBack:
            if (auto* sun = kindCtrl<MSunPlayAbleCtrl>()) sun->ChangeState(cue == EKindCue::SunFront);
            break;
        case EKindCue::IncreaseOpen:
            if (auto* increase = kindCtrl<MIncreasePlayAbleCtrl>())
                increase->OnOpen(_card ? _card->pokerValue() : _value);
            break;
        case EKindCue::IncreaseClose:
            if (auto* increase = kindCtrl<MIncreasePlayAbleCtrl>()) increase->OnClose();
            break;
        case EKindCue::KindHide:
        case EKindCue::KindShow:
            if (_kindCtrl) _kindCtrl->SetShown(cue == EKindCue::KindShow);
            break;
        case EKindCue::RewardOut: {
            // Stops an opposite fade still running, so the two do not work on the same opacity.
            if (_rewardFade) _rewardFade->Kill();
            engine::Tweens::LocalMoveY(t, t->localPosition().y + kRewardRise, kRewardFade);
            _rewardFade = engine::UiTweens::Fade(_opacityGroup.get(), 0, kRewardFade);
            _rewardFade->OnComplete([this, weak] {
                if (!weak.expired() && !isDestroyed() && sceneobject() != nullptr)
                    sceneobject()->SetActive(false);
            });
            break;
        }
        case EKindCue::RewardIn:
            // Stopping the fade out also keeps its completion from switching the card off after it
            // has been shown again.
            if (_rewardFade) _rewardFade->Kill();
            if (sceneobject() != nullptr) sceneobject()->SetActive(true);
            _rewardFade = engine::UiTweens::Fade(_opacityGroup.get(), 1, kRewardFade);
            break;
    }
}

// Runs atChange at the moment the effect calls for it and then shows the card's new value. Kinds
// without the increase effect use the base's way with the same callback.
void MPokerCardView::ChangeNumber(std::function<void()> atChange) {
    std::weak_ptr<VLogic> weak = weak_from_this();
    auto change = [this, weak, atChange = std::move(atChange)] {
        // Comes first because it updates the card that is read on the next line. It runs even if
        // the view is gone, so the game's change is not lost with the picture; the view is tested
        // afterwards, as the call may end it.
        if (atChange) atChange();
        if (!weak.expired() && !isDestroyed() && _card != nullptr) setValue(_card->pokerValue());
    };
    auto* increase = kindCtrl<MIncreasePlayAbleCtrl>();
    if (increase == nullptr) {
        MPokerView::ChangeNumber(std::move(change));
        return;
    }
    // The change may destroy the controller, so the closing part is reached through a handle and
    // skipped if it is gone.
    engine::Handle<MIncreasePlayAbleCtrl> ctrl(increase);
    increase->ToChangeNum([ctrl, change = std::move(change)] {
        change();
        if (ctrl) ctrl->ChangeOver(nullptr);
    });
}

}  // namespace Lurix
