// The rows of the Festival and Monthly lists and their flying currency.
#include "game/events/panels/MEventItem.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/assets/AssetTypes.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/resources/VAudioModule.h"
#include "framework/resources/VPools.h"
#include "framework/resources/VSpriteAtlasPool.h"
#include "framework/ui/VPanel.h"
#include "framework/ui/VUIModule.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/MUIModule.h"
#include "game/base/SoundKey.h"
#include "game/base/records/EventMissions.h"
#include "game/monetisation/panels/MAnimatorClips.h"
#include "game/shell/panels/MNormalPopupPanel.h"

namespace Lurix {

// Builds one pooled row as either a mission or a shop offer and carries out what its buttons do.
// Build picks the layout, then InitTaskItem or InitShopItem fills the widgets from _mission or
// _shop and wires, through Listen, the buttons that the row's state allows. A claim or a purchase
// changes the archive, reports to statistics and then answers the panel through the Panel
// virtuals. The handlers stay until DoDestroy drops them, before the copy goes back. The flying
// currency shares a small Flight record with its arrival callback, so that arrival and destruction
// agree on who returns the copy.
ENGINE_TYPE_DEFINE(FestivalItemView, "Lurix.FestivalItemView")
ENGINE_TYPE_DEFINE(MonthlyItemView, "Lurix.MonthlyItemView")
ENGINE_TYPE_DEFINE(MEventItem, "Lurix.MEventItem")
ENGINE_TYPE_DEFINE(MEventFlyItem, "Lurix.MEventFlyItem")

namespace {
constexpr const char* kMissionEvent = "festival_mission";
constexpr const char* kShopEvent = "festival_shop";

void SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

std::string Times(int32_t n) {
    return "\u00d7" + std::to_string(n);
}

// The count is signed: goods and rewards go in as positive numbers, a price as a negative one.
// Without the statistics module the event is dropped and the claim or purchase goes on.
void Report(const char* kind, const std::string& source, int32_t item, int32_t count) {
    if (const auto statistics = V::Module<MStatisticsModule>())
        statistics->SendResourceEvent(kind, source, item, count, {});
}

}  // namespace

std::string MEventItem::ChangePokerValue(int32_t p_num) {
    switch (p_num) {
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            return std::to_string(p_num);
    }
}

std::string MEventItem::MissionIcon(int32_t kind, const std::vector<int32_t>& param) {
    // These kinds have one picture for each first parameter: kind 5 with {3, 10} gives "task_5_3".
    // With an empty list they fall back to the plain "task_5".
    const bool byParameter = kind == static_cast<int32_t>(EFestivalTaskType::CollectPoker) ||
                             kind == static_cast<int32_t>(EFestivalTaskType::UseItemNum) ||
                             kind == static_cast<int32_t>(EFestivalTaskType::LevelBuyItemNum);
    if (byParameter && !param.empty()) return "task_" + std::to_string(kind) + "_" + std::to_string(param[0]);
    return "task_" + std::to_string(kind);
}

std::string MEventItem::GoodsSprite(int32_t item) {
    switch (static_cast<EItem>(item)) {
        case EItem::GOLD:
            return "img_coins_more";
        case EItem::WILD_POKER:
        case EItem::ADD_FIVE_POKER:
        case EItem::UNDO_PROP:
            // Boosters borrow the mission icon, so this must spell the name just as MissionIcon
            // does for kind 8.
            return "task_8_" + std::to_string(item);
        case EItem::TICKET:
            return "img_ticket_egg_shop";
        case EItem::ENERGY:
            return "img_energy";
        default:
            // FindSprite turns the empty name into null, and SetSprite then keeps the picture
            // already there.
            return {};
    }
}

int32_t MEventItem::CardNameText(int32_t code) {
    switch (code) {
        case 1:
            return 100232;
        case 3:
            return 100233;
        case 4:
            return 100234;
        case 6:
            return 100235;
        default:
            // Codes between the named ones, such as 2 and 5, end here too; InitDescription takes 0
            // as a sign to leave the description alone.
            return 0;
    }
}

int32_t MEventItem::BoosterNameText(int32_t item) {
    switch (static_cast<EItem>(item)) {
        case EItem::WILD_POKER:
            return 100236;
        case EItem::ADD_FIVE_POKER:
            return 100237;
        case EItem::UNDO_PROP:
            return 100238;
        default:
            return 0;
    }
}

MEventItem::MEventItem(const std::string& templateName, engine::SceneObject* parent)
    : MPoolUIComponent(templateName, parent) {
    _view = GetView<FestivalItemView>();
    // A bare pointer that the row does not own. It may be null, so the methods test it before use.
    _archive = V::ArchiveModule<MArchiveModule>().get();
}

void MEventItem::Show(engine::Component* widget, bool on) {
    if (widget != nullptr && widget->sceneObject() != nullptr) widget->sceneObject()->SetActive(on);
}

engine::UiSpritePtr MEventItem::FindSprite(const std::string& name) const {
    // An empty name is how GoodsSprite says that it has no picture, so it is not looked up.
    if (name.empty()) return nullptr;
    if (const VPanel* owner = panel()) {
        if (engine::Sprite* sprite = owner->GetSprite(name)) return sprite->uiSprite();
    }
    // Without its panel's sheet (a row built before the panel took it): the sheet, once loaded.
    const auto atlases = V::Pool<VSpriteAtlasPool>();
    const std::string path = MUIModule::GetUIAssetShortPath(kAtlas, EUIAsset::Atlas);
    if (!atlases || !atlases->IsAssetExists(path)) return nullptr;
    engine::UiSpritePtr found;
    if (auto* atlas = atlases->GetAsset<engine::SpriteAtlas>(path)) {
        if (engine::Sprite* sprite = atlases->GetSprite(atlas, name)) found = sprite->uiSprite();
        // Gives back what GetAsset took, on a miss as well; returning early when the sprite is not
        // found would leave the sheet held.
        atlases->RetrieveAsset(atlas);
    }
    return found;
}

void MEventItem::SetSprite(engine::Image* image, const std::string& name) const {
    // A name the sheet lacks leaves the template's picture.
    if (image == nullptr) return;
    if (engine::UiSpritePtr sprite = FindSprite(name)) image->setSprite(std::move(sprite));
}

void MEventItem::Listen(const engine::Handle<engine::Button>& button, void (MEventItem::*handler)()) {
    if (!button) return;
    // Keeps the subscription instead of adding a bare handler to onClick, so that Forget can take
    // it off again. Each call adds one more handler, even on a button that already has one.
    _listening.emplace_back(button->weak_from_this().lock(), button->onClick, Click::Bind(this, handler));
}

void MEventItem::Forget() {
    _listening.clear();
}

void MEventItem::Build(bool isShop, std::shared_ptr<MEventMissionDynamicData> record) {
    _isShop = isShop;
    _record = std::move(record);
    // Without a view the mode and the record are still stored, but nothing is drawn or wired.
    // InitTaskItem and InitShopItem rely on this test and use the view unchecked.
    if (!_view) return;
    // A pooled copy may come back risen, faded or hidden from its last offer.
    if (_view->canvas_group) _view->canvas_group->setAlpha(1);
    Show(_view->task_layout_rect.get(), !isShop);
    Show(_view->shop_layout_rect.get(), isShop);
    if (isShop) {
        InitShopItem();
    } else {
        InitTaskItem();
    }
}

void MEventItem::InitTaskItem() {
    FestivalItemView& v = *_view;
    Show(v.help_layout_rect.get(), true);
    Show(v.help_button.get(), true);
    if (v.state_button) v.state_button->setInteractable(true);
    // The front shows, whichever side the copy was left on.
    if (v.task_layout_animator) {
        // DoDestroy switches the animator off before the copy is pooled, so it has to be switched
        // on before Play.
        v.task_layout_animator->setEnabled(true);
        // Time 1 enters the state at its end, so the front stands there at once; RestartAndPlay
        // passes 0 to show the whole turn.
        v.task_layout_animator->Play(kTurnToFront, -1, 1);
        if (auto* clips = v.task_layout_animator->GetComponent<MAnimatorClips>()) clips->Apply();
    }
    if (v.icon_image) {
        SetSprite(v.icon_image.get(), MissionIcon(_mission.type, _mission.param));
        // Has to follow SetSprite, as the size is taken from the picture the image holds at that
        // moment.
        v.icon_image->SetNativeSize();
    }
    // The reward is an item followed by its count. A list without a count shows zero here, and
    // OnClickObtain refuses to claim it.
    SetText(v.reward_num_label, Times(_mission.reward.size() > 1 ? _mission.reward[1] : 0));
    // The order matters: this sets the bar, CheckTaskComplete reads the bar and may complete the
    // record, and the branches below read the record. A mission that has just reached its goal
    // therefore shows the claim button straight away.
    InitTaskProgress();
    InitDescription();
    CheckTaskComplete();
    // Without a record the icon, reward and texts are filled in, but no button is wired.
    if (!_record) return;
    const auto look = [&](const char* normal, const char* pressed, bool interactable, const char* tick) {
        if (v.state_button) {
            v.state_button->setInteractable(interactable);
            v.state_button->setTransition(engine::Transition::SpriteSwap);
            // A null name clears the pressed picture, so that a pooled copy does not keep the one
            // from an earlier state.
            v.state_button->setPressedSprite(pressed != nullptr ? FindSprite(pressed) : nullptr);
        }
        SetSprite(v.state_image.get(), normal);
        SetSprite(v.tick_image.get(), tick);
    };
    if (_record->isDoing()) {
        look("btn_green_list", "btn_green_list_press", true, "img_tick_bg");
        SetText(v.state_label, VTools::GetLanguageText(kGoText));
        Listen(v.state_button, &MEventItem::OnClickToDo);
    } else if (_record->isCompleted()) {
        look("btn_orange_complete", "btn_orange_complete_press", true, "img_tick");
        SetText(v.state_label, VTools::GetLanguageText(kClaimText));
        // The record decides here and not the counter: the bar is full even where Progress gave
        // less than 1.
        if (v.progress_image) v.progress_image->setFillAmount(1);
        Listen(v.state_button, &MEventItem::OnClickObtain);
    } else if (_record->isFinished()) {
        // A finished mission keeps its row, with a disabled state button and no handler on it.
        look("btn_green_list", nullptr, false, "img_tick");
        if (v.progress_image) v.progress_image->setFillAmount(1);
    } else {
        // A record in none of the three states leaves before the wiring below, so such a row does
        // not turn either.
        return;
    }
    Listen(v.help_button, &MEventItem::OnClickHelpButton);
    Listen(v.task_button, &MEventItem::OnClickTaskButton);
}

void MEventItem::InitTaskProgress() {
    if (!_view || !_view->progress_image) return;
    // The value goes straight into the bar, where 1 is full. Without a record or an archive the
    // bar stands empty, and CheckTaskComplete then completes nothing.
    const float fill = _record && _archive
                           ? EventMissionKinds::Progress(_mission.type, _mission.param, *_archive, *_record)
                           : 0;
    _view->progress_image->setFillAmount(fill);
}

void MEventItem::InitDescription() {
    if (!_view) return;
    SetText(_view->title_label, VTools::GetLanguageText(_mission.title));
    const auto& p = _mission.param;
    const auto kind = static_cast<EFestivalTaskType>(_mission.type);
    // A code or key without a name text, or a parameter list too short for its kind, leaves the
    // description as it was.
    if (kind == EFestivalTaskType::PokerCombo) {
        std::string ranks;
        // Each rank is followed by a comma, the last one included: {11, 12, 5} becomes "J,Q,5,".
        for (const int32_t rank : p) ranks += ChangePokerValue(rank) + ",";
        SetText(_view->desc_label, VTools::GetLanguageText(_mission.desc, ranks));
    } else if (kind == EFestivalTaskType::CollectPoker || kind == EFestivalTaskType::UseItemNum ||
               kind == EFestivalTaskType::LevelBuyItemNum) {
        // These kinds need both numbers: p[0] picks the name and p[1] is the amount.
        if (p.size() < 2) return;
        const int32_t name =
            kind == EFestivalTaskType::CollectPoker ? CardNameText(p[0]) : BoosterNameText(p[0]);
        if (name == 0) return;
        // The amount goes in before the name, so the text's placeholders must come in that order.
        // For kind 5 with {3, 10} they receive 10 and the text 100233.
        SetText(_view->desc_label,
                VTools::GetLanguageText(_mission.desc, p[1], VTools::GetLanguageText(name)));
    } else if (!p.empty()) {
        SetText(_view->desc_label, VTools::GetLanguageText(_mission.desc, p[0]));
    }
}

void MEventItem::CheckTaskComplete() {
    // Completion is read off the widget, so InitTaskProgress must have run first. A row without a
    // progress bar completes nothing here.
    if (_record && _view && _view->progress_image && _view->progress_image->fillAmount() >= 1)
        _record->Complete();
}

void MEventItem::OnClickToDo() {
    if (playsClickSound()) {
        if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kButtonClick);
    }
    PanelShowLevels();
}

void MEventItem::OnClickObtain() {
    if (playsClickSound()) {
        if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kButtonClick);
    }
    // Tested before anything changes: a reward without a count leaves both the archive and the
    // record as they were.
    if (!_archive || !_record || _mission.reward.size() < 2) return;
    _archive->ModifyItemNum(_mission.reward[0], _mission.reward[1], false);
    Report(kMissionEvent, std::to_string(_mission.key), currencyItem(), _mission.reward[1]);
    _record->Finish();
    // Switched off at once, because the row stays on screen for a while and a second tap would pay
    // the reward again.
    if (_view && _view->state_button) _view->state_button->setInteractable(false);
    // A world position, which the panel has to convert for itself. Without the icon's rect it is
    // the default vector.
    const engine::Vector3 from =
        _view && _view->reward_icon_rect ? _view->reward_icon_rect->position() : engine::Vector3();
    PanelFlyCurrency(from);
    ResetTaskParam();
    // Comes last, so that the badges are worked out from the finished record and the counters
    // after their reset.
    PanelRefreshBadges();
}

void MEventItem::ResetTaskParam() {
    if (_archive) EventMissionKinds::ClaimReset(_mission.type, _mission.param, *_archive);
}

void MEventItem::InitShopItem() {
    FestivalItemView& v = *_view;
    const bool cardBack = _shop.itemType == 2;
    // Type 1 sells an item, listed as item and count; type 2 sells a card back, listed by its key
    // alone.
    if (_shop.itemType == 1 && _shop.item.size() >= 2) {
        SetText(v.goods_num_label, Times(_shop.item[1]));
        if (v.goods_image) {
            const bool energy = _shop.item[0] == static_cast<int32_t>(EItem::ENERGY) && scalesEveryGoods();
            // Set for each item offer, since a pooled copy still carries the scale of its last
            // one. Energy gets 2 where scalesEveryGoods holds; the other items, and energy
            // elsewhere, get 0.8.
            v.goods_image->transform()->setLocalScale(engine::Vector3::one() * (energy ? 2.0f : kGoodsScale));
            // Energy has its picture only in the Monthly shop.
            if (energy || _shop.item[0] != static_cast<int32_t>(EItem::ENERGY))
                SetSprite(v.goods_image.get(), GoodsSprite(_shop.item[0]));
        }
    } else if (cardBack && !_shop.item.empty()) {
        // A card back has no count in its list, so the label is fixed at one.
        SetText(v.goods_num_label, "\u00d7 1");
        if (v.goods_image) {
            v.goods_image->transform()->setLocalScale(engine::Vector3::one() *
                                                      (scalesEveryGoods() ? kGoodsScale : 1.0f));
            // The sheet names a card back's picture by its key, written as a plain number.
            SetSprite(v.goods_image.get(), std::to_string(_shop.item[0]));
        }
    }
    // Runs after both branches, once the new picture is in place.
    if (v.goods_image) v.goods_image->SetNativeSize();
    // The cost is an item followed by its amount. A list without an amount gives a price of 0, and
    // OnClickExchange then refuses the purchase.
    const int32_t price = _shop.needItem.size() >= 2 ? _shop.needItem[1] : 0;
    SetText(v.price_label, Times(price));
    const bool owned =
        cardBack && !_shop.item.empty() && _archive && _archive->GetPokerBackStyleIsHave(_shop.item[0]);
    // Owning exactly the price is enough: 50 against a price of 50 can buy, 49 cannot. Without an
    // archive the row counts as too poor.
    const bool short_ = !_archive || _archive->GetItemNum(currencyItem()) < price;
    if (short_ || owned) {
        if (v.buy_button) v.buy_button->setInteractable(false);
        Show(v.buy_flash_rect.get(), false);
    } else {
        if (v.buy_button) v.buy_button->setInteractable(true);
        // The handler is added only on an offer that can be bought, so a row built as too
        // expensive or owned does not react even if its button is enabled later.
        Listen(v.buy_button, &MEventItem::OnClickExchange);
        Show(v.buy_flash_rect.get(), true);
    }
}

void MEventItem::OnClickExchange() {
    if (playsClickSound()) {
        if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kButtonClick);
    }
    // Both lists are tested before the payment, so that nothing is taken for an offer that names
    // no goods.
    if (!_archive || _shop.needItem.size() < 2 || _shop.item.empty()) return;
    // Must come before the first archive change, as the stock is handled before paying.
    BeforePay();
    const int32_t price = _shop.needItem[1];
    _archive->ModifyItemNum(_shop.needItem[0], -price, false);
    // Called between payment and goods, when the currency is already lower but the goods are not
    // yet there. PanelAfterGoods follows once both have changed.
    PanelAfterPay();
    Report(kShopEvent, shopSource(), currencyItem(), -price);
    if (_shop.itemType == 1 && _shop.item.size() >= 2) {
        _archive->ModifyItemNum(_shop.item[0], _shop.item[1], false);
        Report(kShopEvent, shopSource(), _shop.item[0], _shop.item[1]);
        AfterItemGoods();
    } else if (_shop.itemType == 2) {
        _archive->ModifyPokerBackStyle(_shop.item[0], true);
        Report(kShopEvent, shopSource(), _shop.item[0], 1);
        _archive->setIsGetNewCardBack(true);
        if (fadesBoughtCardBack()) FadeOutBought();
    }
    PanelAfterGoods();
    const auto ui = V::UIModule();
    // The box only confirms. Without the popup panel the purchase stands as it is.
    if (const auto popup = ui ? ui->GetPanel<MNormalPopupPanel>() : nullptr) {
        popup->ShowMsg(NormalPopupParm(VTools::GetLanguageText(kBoughtTitleText),
                                       VTools::GetLanguageText(kBoughtText), VTools::GetLanguageText(kOkText),
                                       nullptr, {}, nullptr, true));
    }
}

void MEventItem::FadeOutBought() {
    engine::RectTransform* rect = recttransform();
    if (rect == nullptr) return;
    // The rise and the fade take the same half second. Without a canvas group the row only rises
    // and is not hidden at the end.
    engine::Tweens::LocalMoveY(rect, rect->localPosition().y + kRiseDistance, kRiseSeconds);
    if (!_view || !_view->canvas_group) return;
    // The tween can outlast the row, so the callback holds a weak pointer and locks it before it
    // touches any member.
    const std::weak_ptr<VLogic> alive = weak_from_this();
    engine::UiTweens::Fade(_view->canvas_group.get(), 0, kRiseSeconds)->OnComplete([this, alive] {
        const auto self = alive.lock();
        if (self && !self->isDestroyed() && sceneobject() != nullptr) sceneobject()->SetActive(false);
    });
}

void MEventItem::RestartAndPlay(const char* state) {
    if (!_view || !_view->task_layout_animator) return;
    engine::Animator* animator = _view->task_layout_animator.get();
    animator->setEnabled(false);
    animator->setEnabled(true);
    // Time 0 plays the turn from its beginning, even if the animator is already in that state.
    animator->Play(state, -1, 0);
}

void MEventItem::OnClickHelpButton() {
    RestartAndPlay(kTurnToDescription);
}

void MEventItem::OnClickTaskButton() {
    RestartAndPlay(kTurnToFront);
}

void MEventItem::SetButtonUnEnable() {
    // The handler and the flash stay as they are; only the button stops taking taps.
    if (_view && _view->buy_button) _view->buy_button->setInteractable(false);
}

void MEventItem::OnClickDownPerformance(engine::SceneObject* obj) {
    if (obj != nullptr) obj->transform()->setLocalScale(engine::Vector3::one() * 0.9f);
}

void MEventItem::OnClickUpPerformance(engine::SceneObject* obj) {
    if (obj != nullptr) obj->transform()->setLocalScale(engine::Vector3::one());
}

void MEventItem::DoDestroy() {
    // All of this runs before the base class lets go of the copy: a handler or tween left on it
    // would act on the next row that uses it.
    Forget();
    if (_view) {
        if (_view->task_layout_animator) _view->task_layout_animator->setEnabled(false);
        // FadeOutBought starts one tween on the canvas group and one on the rect, so both targets
        // have to be killed.
        if (_view->canvas_group) engine::Tweens::Kill(_view->canvas_group.get());
    }
    if (engine::RectTransform* rect = recttransform()) engine::Tweens::Kill(rect);
    _view = nullptr;
    _record = nullptr;
    MPoolUIComponent::DoDestroy();
}

MEventFlyItem::MEventFlyItem(const std::string& templateName, engine::SceneObject* parent,
                             engine::Vector2 startPos, engine::Vector2 endPos, float flightTime,
                             std::function<void()> onArrive)
    : MPoolUIComponent(templateName, parent), _flight(std::make_shared<Flight>()) {
    engine::RectTransform* rect = recttransform();
    // Without a rect there is no flight, and onArrive is not called.
    if (rect == nullptr) return;
    _flight->copy = sceneobject();
    rect->setAnchoredPosition(startPos);
    rect->setLocalScale(engine::Vector3::one());
    engine::Tweens::Scale(rect, kFlightScale, flightTime);
    // The arrival holds what it needs itself: the panel may let go of the logic.
    engine::Tweens::AnchorPos(rect, endPos, flightTime)
        ->OnComplete([flight = _flight, onArrive = std::move(onArrive)] {
            engine::SceneObject* copy = flight->copy.get();
            // Destruction came first, or the object itself is gone: there is nothing to announce
            // or give back.
            if (flight->given || copy == nullptr) return;
            // Set before onArrive, since the panel may destroy this logic from inside that call,
            // and DoDestroy must then see that the copy is already on its way back.
            flight->given = true;
            // The flight ended at 1.2; the pool should get the copy back at its normal size.
            copy->transform()->setLocalScale(engine::Vector3::one());
            if (onArrive) onArrive();
            if (const auto pool = V::Pool<VComponentPool>()) pool->RetrieveInstance(copy, false);
        });
}

void MEventFlyItem::DoDestroy() {
    if (_flight && _flight->given) {
        // Given back on arrival already, perhaps serving another row by now: neither its tweens
        // nor the copy are this logic's any more.
        _sceneobject = nullptr;
        _recttransform = nullptr;
    } else if (engine::RectTransform* rect = recttransform()) {
        // Ends a flight still in the air, so onArrive does not run for it.
        engine::Tweens::Kill(rect);
    }
    // Marks the copy as given for an arrival that might still fire; the base class returns it
    // next.
    if (_flight) _flight->given = true;
    MPoolUIComponent::DoDestroy();
}

}  // namespace Lurix
