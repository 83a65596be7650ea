// The super lottery's screen, its wheel and slots.
#include "game/rewards/panels/MSuperLotteryPanel.h"

#include <algorithm>
#include <locale>
#include <map>
#include <sstream>
#include <utility>

#include "engine/anim/Tweens.h"
#include "engine/object/SceneObject.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VAudioModule.h"
#include "framework/resources/VLoadingState.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/base/SoundKey.h"
#include "game/base/tables/ItemSheetData.h"
#include "game/base/tables/ProductSheetData.h"
#include "game/monetisation/HalcyAndroidSDK.h"
#include "game/monetisation/HalcySdk.h"
#include "game/monetisation/HalcySingleton.h"
#include "game/rewards/MSuperLotteryModule.h"
#include "game/rewards/tables/Super_lotterySheetData.h"
#include "game/shell/DisplayItem.h"
#include "game/shell/panels/MNormalPopupPanel.h"
#include "game/shell/panels/PanelTools.h"

namespace Lurix {

// Runs the super lottery: the panel handles buttons, purchases and tickets, the wheel turns, and
// its slots show the prizes. A click either asks the store for a ticket or goes to DoLottery,
// where the module draws the rewards and one ticket is spent. The wheel then turns once for each
// drawn reward; its onEndMove event returns control to OnTableEndMove, which starts the next turn
// or, after the last, ShowResult. The drawn rewards stay in the module's unclaimed list until
// ShowResult has added them up. From the draw until then _isMoving blocks further draws and the
// close button.
ENGINE_TYPE_DEFINE(SuperLotteryView, "Lurix.SuperLotteryView")
ENGINE_TYPE_DEFINE(SuperLotteryTurnTableView, "Lurix.SuperLotteryTurnTableView")
ENGINE_TYPE_DEFINE(SuperLotteryItemView, "Lurix.SuperLotteryItemView")
ENGINE_TYPE_DEFINE(MSuperLotteryItem, "Lurix.MSuperLotteryItem")
ENGINE_TYPE_DEFINE(MSuperLotteryTurnTable, "Lurix.MSuperLotteryTurnTable")
ENGINE_TYPE_DEFINE(MSuperLotteryPanel, "Lurix.MSuperLotteryPanel")

void SuperLotteryView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, bg_button, price_five_label, five_turn_button, five_text_label, off_Num_label,
                off_label, price_one_label, one_turn_button, one_text_label, close_button,
                effect_yanhua_rect);
}

void SuperLotteryTurnTableView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(table_animator, table_roll_rect, items_rect, shadow_image);
}

void SuperLotteryItemView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(item0_image, item0_transform, item0_num_label, item1_image, item1_transform, item1_num_label,
                item2_image, item2_transform, item2_num_label);
}

namespace {

using Click = engine::Delegate<void()>;
using Result = engine::Delegate<void(const std::string&, int32_t)>;
using Quality = ESuperLotteryRewardQuality;

using PanelTools::Play;

void SetActive(engine::SceneObject* object, bool on) {
    if (object != nullptr) object->SetActive(on);
}

// Accepts a handle of whatever widget type and ignores an empty one, so callers need no check of
// their own.
template <class W>
void Show(const engine::Handle<W>& widget, bool on) {
    if (widget) SetActive(widget->sceneObject(), on);
}

// Gives null when the pool, the sheet or the row is not there; callers must test the result.
std::shared_ptr<ItemRowData> ItemRow(int32_t key) {
    const auto pool = V::Pool<VSheetDataPool>();
    const auto items = pool ? pool->GetSheet<ItemSheetData>({}) : nullptr;
    return items ? items->GetRowData(key, true) : nullptr;
}

std::string PriceText(float price) {
    std::ostringstream digits;
    // The classic locale keeps the decimal point whatever language is set. Trailing zeros are not
    // written: 4.99 reads "$ 4.99", 4.5 reads "$ 4.5" and 5 reads "$ 5".
    digits.imbue(std::locale::classic());
    digits << price;
    return "<font=\"english\" material=\"english-white\">$ " + digits.str() + "</font>";
}

HalcyAndroidSDK& Receiver() {
    return HalcySingleton<HalcyAndroidSDK>::Instance();
}

}  // namespace

// --- slots ---

MSuperLotteryItem::MSuperLotteryItem(engine::SceneObject* slot, MSuperLotteryPanel* panel)
    : VUIComponent(slot), _panel(panel) {
    // All three places start hidden and SetItemData shows the ones it fills, so a slot without a
    // reward row stays blank.
    if (auto* v = GetView<SuperLotteryItemView>()) {
        SetActive(v->item0_transform.get(), false);
        SetActive(v->item1_transform.get(), false);
        SetActive(v->item2_transform.get(), false);
    }
}

// Scales to the given height and keeps the proportions: 200 by 100 at height 150 becomes 300 by
// 150. A rect without height gives width 0 instead of a division by zero.
engine::Vector2 MSuperLotteryItem::GetAdaptationSize(const engine::RectTransform& rect, float height) {
    const engine::Vector2 size = rect.rect().size();
    if (size.y <= 0) return {0, height};
    return {size.x * height / size.y, height};
}

// One reward takes the single place at height 150; two rewards share the other two places at
// height 85.
void MSuperLotteryItem::SetItemData(const Super_lottery_rewardRowData& data) {
    auto* v = GetView<SuperLotteryItemView>();
    if (v == nullptr) return;
    // The quality changes only the material of the amount text.
    const bool best = data.quality == static_cast<int32_t>(Quality::Best);
    const auto fill = [&](size_t at, engine::Image* image, engine::Text* label, float height) {
        // The caller must make sure that the index is within rewardList. An entry without both
        // item key and amount leaves its place unfilled.
        const auto& entry = data.rewardList[at].list;
        if (entry.size() < 2) return;
        // The reward row's own icon comes first. If iconList is shorter than the rewards or the
        // name is empty, the item's small sprite is used.
        std::string icon = at < data.iconList.size() ? data.iconList[at] : std::string{};
        if (icon.empty()) {
            const auto item = ItemRow(entry[0]);
            icon = item ? item->spriteNameSmall : std::string{};
        }
        // Picture names are keys of the panel's atlas: a name it lacks leaves the picture empty.
        engine::Sprite* sprite = icon.empty() || !_panel ? nullptr : _panel->GetSprite(icon);
        if (image != nullptr) {
            image->setSprite(sprite ? sprite->uiSprite() : nullptr);
            // The native size must be set first, because GetAdaptationSize takes the proportions
            // from the rect as it is at that moment.
            image->SetNativeSize();
            if (auto* rect = image->sceneObject()->rectTransform())
                rect->setSizeDelta(GetAdaptationSize(*rect, height));
        }
        if (label != nullptr) {
            const std::string material = best ? "english-golden" : "english-white-outline-golden";
            label->setText("<font=\"english\" material=\"" + material + "\">x" +
                           MTools::CoinTextConversion(entry[1]) + "</font>");
        }
    };
    if (data.rewardList.empty()) {
        V::LogError("空的奖励？");
        return;
    }
    if (data.rewardList.size() == 1) {
        SetActive(v->item0_transform.get(), true);
        fill(0, v->item0_image.get(), v->item0_num_label.get(), 150);
        return;
    }
    SetActive(v->item1_transform.get(), true);
    SetActive(v->item2_transform.get(), true);
    fill(0, v->item1_image.get(), v->item1_num_label.get(), 85);
    fill(1, v->item2_image.get(), v->item2_num_label.get(), 85);
    // There are only two places, so each further reward is logged and not drawn: four rewards give
    // two log entries.
    for (size_t i = 2; i < data.rewardList.size(); ++i) V::LogError("奖励数量超出显示数量！");
}

// --- the wheel ---

MSuperLotteryTurnTable::MSuperLotteryTurnTable(engine::SceneObject* wheel, MSuperLotteryPanel* panel)
    : VUIComponent(wheel), _panel(panel) {}

// Destroys the slots before letting go of them, and passes over those already destroyed.
void MSuperLotteryTurnTable::ClearItems() {
    for (const auto& item : _items) {
        if (!item->isDestroyed()) item->DoDestroy();
    }
    _items.clear();
}

// Rebuilds the slots from the reward sheet and sets the wheel to its starting position. The panel
// calls it on each open, so it must cope with slots left from the time before.
void MSuperLotteryTurnTable::Ready() {
    SuperLotteryTurnTableView* v = view();
    if (v == nullptr) return;
    ClearItems();
    const auto pool = V::Pool<VSheetDataPool>();
    const auto rewards = pool ? pool->GetSheet<Super_lottery_rewardSheetData>({}) : nullptr;
    if (v->items_rect && rewards) {
        engine::SceneObject* holder = v->items_rect->sceneObject();
        for (int32_t i = 0; i < holder->childCount(); ++i) {
            auto item = std::make_shared<MSuperLotteryItem>(holder->GetChild(i), _panel);
            for (const auto& row : rewards->rows()) {
                // Child i shows the first row whose index is i. StartMove turns by that same
                // index, so the order of the children must match their places around the wheel.
                if (row->index != i) continue;
                item->SetItemData(*row);
                break;
            }
            // A child without a row still gets its slot object, which stays blank.
            _items.push_back(std::move(item));
        }
    }
    Show(v->shadow_image, false);
    if (v->table_animator) v->table_animator->setEnabled(true);
    // Angle 0 has slot 0 at the stopping point, the position from which StartMove's target angles
    // are measured.
    if (v->table_roll_rect) v->table_roll_rect->setLocalEulerAngles({0, 0, 0});
}

// Turns the wheel to the slot with this index and reports the end through endMove. The target is
// an absolute angle, not one added to the last stop.
void MSuperLotteryTurnTable::StartMove(int32_t index) {
    SuperLotteryTurnTableView* v = view();
    if (v == nullptr) return;
    Play(SoundKey::kLotteryStart);
    Show(v->shadow_image, false);
    if (v->table_animator) {
        v->table_animator->SetBool("isGet", false);
        v->table_animator->SetBool("isMoving", true);
    }
    // Counted in full turns, not in degrees per second; the duration is fixed by kTurnSeconds.
    speed = 10;
    // Each slot takes 45 degrees. Index 3 gives 135, and with ten full turns the target is -(135 +
    // 3600) = -3735 degrees.
    endAngle = static_cast<float>(index) * 45;
    if (!v->table_roll_rect) {
        // With nothing to turn, the move ends at once, so that the panel still gets its event and
        // does not wait for a turn that never runs.
        endMove();
        return;
    }
    const std::weak_ptr<VLogic> alive = weak_from_this();
    engine::Tweens::LocalRotate(v->table_roll_rect.get(), {0, 0, -(endAngle + speed * 360)}, kTurnSeconds,
                                engine::RotateMode::Beyond360)
        ->SetEase(engine::Ease::InOutQuad)
        .OnComplete([this, alive] {
            if (!alive.expired() && !isDestroyed()) endMove();
        });
}

// Shows the shadow and switches the animator to the winning state. The event is sent last, when
// the wheel's own state is settled, and even without a view, because the panel's sequence depends
// on it.
void MSuperLotteryTurnTable::endMove() {
    SuperLotteryTurnTableView* v = view();
    if (v != nullptr) {
        Show(v->shadow_image, true);
        if (v->table_animator) {
            v->table_animator->SetBool("isMoving", false);
            v->table_animator->SetBool("isGet", true);
        }
    }
    onEndMove.Invoke();
}

// Returns the wheel to rest once the result has been dealt with; the winning state set by endMove
// would otherwise stay on.
void MSuperLotteryTurnTable::Done() {
    SuperLotteryTurnTableView* v = view();
    if (v == nullptr) return;
    if (v->table_animator) {
        v->table_animator->SetBool("isGet", false);
        v->table_animator->SetBool("isMoving", false);
    }
    Show(v->shadow_image, false);
}

// Stops a turn under way and the animator. The slots are kept, and the next Ready enables the
// animator and resets the angle.
void MSuperLotteryTurnTable::Hide() {
    SuperLotteryTurnTableView* v = view();
    if (v == nullptr) return;
    if (v->table_roll_rect) engine::Tweens::Kill(v->table_roll_rect.get());
    if (v->table_animator) v->table_animator->setEnabled(false);
}

void MSuperLotteryTurnTable::DoDestroy() {
    if (isDestroyed()) return;
    // The tween must be stopped before the component it turns is destroyed.
    Hide();
    ClearItems();
    VUIComponent::DoDestroy();
}

// --- the panel ---

std::vector<std::string> MSuperLotteryPanel::PreLoadComponents(const VArgs& args) {
    std::vector<std::string> list = MPanel::PreLoadComponents(args);
    list.push_back(MUIModule::GetUIAssetShortPath(DisplayItem::kTemplateName, EUIAsset::Component));
    return list;
}

void MSuperLotteryPanel::DoStart() {
    MPanel::DoStart();
    SuperLotteryView* built = GetView<SuperLotteryView>();
    // Open calls this method as well, so a view that is already bound must return here or its
    // buttons would be subscribed twice.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    _archiveModule = V::ArchiveModule<MArchiveModule>();
    _lotteryModule = V::Module<MSuperLotteryModule>();
    // The buttons of the view before went with it.
    _viewSubscriptions.clear();
    if (auto* button = _view->one_turn_button.get())
        _viewSubscriptions.emplace_back(button->weak_from_this().lock(), button->onClick,
                                        Click::Bind(this, &MSuperLotteryPanel::OnClickOneTurn));
    if (auto* button = _view->five_turn_button.get())
        _viewSubscriptions.emplace_back(button->weak_from_this().lock(), button->onClick,
                                        Click::Bind(this, &MSuperLotteryPanel::OnClickFiveTurn));
    if (auto* button = _view->close_button.get())
        _viewSubscriptions.emplace_back(button->weak_from_this().lock(), button->onClick,
                                        Click::Bind(this, &MSuperLotteryPanel::OnClickClose));
    if (_view->one_text_label) _view->one_text_label->setText(VTools::GetLanguageText(kOneText));
    if (_view->five_text_label) _view->five_text_label->setText(VTools::GetLanguageText(kFiveText));
    if (_view->off_label) _view->off_label->setText(VTools::GetLanguageText(kOffText));
}

void MSuperLotteryPanel::Open(bool direct, const VArgs& args) {
    // Makes sure that the view is bound before the wheel is looked for in it; with the same view
    // the call has no further effect.
    DoStart();
    // The wheel is made on the first open and kept until DoDestroy, so its end event is subscribed
    // only once.
    if (!_turnTable && _view) {
        if (engine::SceneObject* wheel = _view->sceneObject()->FindChild(kWheelPath)) {
            _turnTable = std::make_shared<MSuperLotteryTurnTable>(wheel, this);
            _turnTableSubscription = engine::Subscription(
                _turnTable, _turnTable->onEndMove, Click::Bind(this, &MSuperLotteryPanel::OnTableEndMove));
        }
    }
    // The slots are filled before the base class opens the panel.
    if (_turnTable) _turnTable->Ready();
    MPanel::Open(direct, args);
    if (const auto ui = V::UIModule()) ui->ClosePanel(MHomeScreen::PanelType());
    // The store bridge lives as long as the process.
    if (!_purchaseSubscription.active())
        _purchaseSubscription = engine::Subscription(
            Receiver().CallBack, Result::Bind(this, &MSuperLotteryPanel::OnPurchaseResult));
    // Zero means that no purchase is awaited, so an answer to an earlier request does not start a
    // draw now.
    _pendingProduct = 0;
    if (_view && _view->close_button) _view->close_button->setInteractable(true);
    Show(_view ? _view->effect_yanhua_rect : engine::Handle<engine::RectTransform>{}, false);
    modifyButton();
}

void MSuperLotteryPanel::Closed() {
    MPanel::Closed();
    // A result that arrives after closing no longer starts a draw. The bought ticket can still be
    // used, as OnClickTurn looks for tickets first.
    _purchaseSubscription.Reset();
    _pendingProduct = 0;
    if (_turnTable) _turnTable->Hide();
    const auto machine = V::GameMachine();
    const bool loading =
        machine && std::dynamic_pointer_cast<VLoadingState>(machine->trunkState()) != nullptr;
    // The home screen is opened again unless the game is in its loading state.
    if (!loading) {
        if (const auto ui = V::UIModule()) ui->OpenPanel(MHomeScreen::PanelType());
    }
}

void MSuperLotteryPanel::DoDestroy() {
    MPanel::DoDestroy();
    _viewSubscriptions.clear();
    _purchaseSubscription.Reset();
    // The end event is dropped before the wheel goes, so that its destruction cannot call back
    // into the panel.
    _turnTableSubscription.Reset();
    if (_turnTable) {
        if (!_turnTable->isDestroyed()) _turnTable->DoDestroy();
        _turnTable.reset();
    }
}

// Sets the discount and both prices. The key of the five-spin offer comes from the module and can
// differ from one call to the next, so this runs on each open and again after each result.
void MSuperLotteryPanel::modifyButton() {
    if (!_view || !_lotteryModule) return;
    const auto spins = V::SheetData<Super_lotterySheetData>();
    const auto products = V::SheetData<ProductSheetData>();
    const int32_t five = _lotteryModule->fiveLotteryKey();
    const auto fiveRow = spins ? spins->GetRowData(five, true) : nullptr;
    if (_view->off_Num_label)
        _view->off_Num_label->setText(std::to_string(fiveRow ? fiveRow->offers : 0) + "%");
    const auto price = [&](int32_t lotteryKey, const engine::Handle<engine::Text>& label) {
        const auto product =
            products ? products->GetRowData(_lotteryModule->GetProductKey(lotteryKey), true) : nullptr;
        if (label) label->setText(product ? PriceText(product->price) : std::string{});
    };
    price(static_cast<int32_t>(ESuperLotteryKey::One), _view->price_one_label);
    price(five, _view->price_five_label);
}

// A ticket in hand is used first, and only without one is the store asked. The purchase path
// reaches DoLottery later, through OnPurchaseResult. Presses during a spin are ignored.
void MSuperLotteryPanel::OnClickTurn(int32_t lotteryKey, int32_t ticket) {
    if (_isMoving || !_lotteryModule || !_archiveModule) return;
    const int32_t productKey = _lotteryModule->GetProductKey(lotteryKey);
    if (_archiveModule->GetItemNum(ticket) <= 0) {
        const auto products = V::SheetData<ProductSheetData>();
        // Without a product row nothing is requested and the press has no effect.
        if (const auto product = products ? products->GetRowData(productKey, false) : nullptr)
            DoIAPRequest(*product);
        return;
    }
    // DoLottery takes the product key, because a store result also carries that key; both paths
    // can thus share it.
    DoLottery(productKey);
}

void MSuperLotteryPanel::OnClickOneTurn() {
    OnClickTurn(static_cast<int32_t>(ESuperLotteryKey::One), static_cast<int32_t>(EItem::SUPER_LOTTERY_ONE));
}

void MSuperLotteryPanel::OnClickFiveTurn() {
    if (!_lotteryModule) return;
    OnClickTurn(_lotteryModule->fiveLotteryKey(), static_cast<int32_t>(EItem::SUPER_LOTTERY_FIVE));
}

void MSuperLotteryPanel::OnClickClose() {
    // Closing in mid-spin would stop the wheel before the result is shown.
    if (_isMoving) return;
    Play(SoundKey::kButtonClick);
    if (const auto ui = V::UIModule()) ui->ClosePanel<MSuperLotteryPanel>();
}

void MSuperLotteryPanel::DoIAPRequest(const ProductRowData& product) {
    // The panel has to stay open to hear the store's answer, since closing drops the subscription.
    // OnPurchaseResult enables the button again.
    if (_view && _view->close_button) _view->close_button->setInteractable(false);
    // Set before pay() is called, so that an answer arriving during that call is already
    // recognised.
    _pendingProduct = product.key;
    HalcySingleton<HalcySdk>::Instance().pay(product.key);
    // Counts the request itself, whether or not the purchase succeeds.
    if (_archiveModule) _archiveModule->setClickPurchaseButton(_archiveModule->ClickPurchaseButton() + 1);
}

void MSuperLotteryPanel::OnPurchaseResult(const std::string& result, int32_t key) {
    // Only the result of the spin this panel asked for draws, and only once; the store's other
    // results (another panel's purchase, a repeat) leave the wheel alone.
    if (_pendingProduct == 0 || key != _pendingProduct) return;
    _pendingProduct = 0;
    // A failed purchase must free the close button too, so this comes before the result is looked
    // at.
    if (_view && _view->close_button) _view->close_button->setInteractable(true);
    // The bridge has granted the bought ticket already, so the draw spends it.
    if (result == "true") DoLottery(key);
}

void MSuperLotteryPanel::DoLottery(int32_t productKey) {
    if (!_lotteryModule || !_archiveModule || _isMoving) return;
    // Maps the product back to its lottery key. The keys from Five to Five_2 are treated as one
    // range of five-spin offers; any other key except One ends here, before anything is spent.
    const int32_t turnType = _lotteryModule->ProductKey2LotteryKey(productKey);
    const bool five = turnType >= static_cast<int32_t>(ESuperLotteryKey::Five) &&
                      turnType <= static_cast<int32_t>(ESuperLotteryKey::Five_2);
    const bool one = turnType == static_cast<int32_t>(ESuperLotteryKey::One);
    if (!five && !one) return;
    // GetReward fills the unclaimed list that the turns and the result read. If it fails or leaves
    // the list empty, no ticket is spent and the wheel stays still.
    if (!_lotteryModule->GetReward(turnType) || _lotteryModule->unclaimedRewardList().empty()) return;
    // Counts the finished turns, and so is also the index of the next reward to turn to.
    _moveCount = 0;
    Show(_view ? _view->effect_yanhua_rect : engine::Handle<engine::RectTransform>{}, false);
    // Set before StartMove, which can report its end within the call when there is nothing to
    // turn.
    _isMoving = true;
    if (_turnTable) _turnTable->StartMove(_lotteryModule->unclaimedRewardList().front()->index);
    if (five) {
        // One ticket pays for the whole five-spin draw, not one for each turn.
        _archiveModule->ModifyItemNum(EItem::SUPER_LOTTERY_FIVE, -1, false);
        _archiveModule->setSuperLotteryTurnFiveCount(_archiveModule->superLotteryTurnFiveCount() + 1);
    } else {
        _archiveModule->ModifyItemNum(EItem::SUPER_LOTTERY_ONE, -1, false);
        _archiveModule->setSuperLotteryTurnOneCount(_archiveModule->superLotteryTurnOneCount() + 1);
    }
    if (!_turnTable) OnTableEndMove();
}

void MSuperLotteryPanel::OnTableEndMove() {
    if (!_lotteryModule) return;
    ++_moveCount;
    const std::weak_ptr<VLogic> alive = weak_from_this();
    const auto& list = _lotteryModule->unclaimedRewardList();
    // With five rewards the first end gives a count of 1 and the wheel goes on to list[1]; the
    // fifth gives 5, which equals the size, and the result follows.
    if (_moveCount < static_cast<int32_t>(list.size())) {
        // The index is copied now, so the delayed call does not depend on the list still being the
        // same.
        const int32_t index = list[static_cast<size_t>(_moveCount)]->index;
        engine::Tweens::DelayedCall(
            kNextSpinDelay,
            [this, alive, index] {
                if (alive.expired() || isDestroyed() || !_turnTable) return;
                _turnTable->StartMove(index);
            },
            true);
        return;
    }
    // Leaves the wheel on the last prize for a moment before the result covers it.
    engine::Tweens::DelayedCall(
        kResultDelay,
        [this, alive] {
            if (!alive.expired() && !isDestroyed()) ShowResult();
        },
        true);
}

void MSuperLotteryPanel::ShowResult() {
    Play(SoundKey::kLotteryStop);
    Show(_view ? _view->effect_yanhua_rect : engine::Handle<engine::RectTransform>{}, true);
    // Draws and the close button work again from here, before the popup is dismissed.
    _isMoving = false;
    // Adds up equal items in the order of their first appearance. Rewards of 100 of A, 1 of B and
    // 50 of A become A 150 and B 1. A vector keeps that order, which a map sorted by key would
    // not.
    std::vector<std::pair<EItem, int32_t>> sums;
    if (_lotteryModule) {
        for (const auto& reward : _lotteryModule->unclaimedRewardList()) {
            for (const auto& entry : reward->rewardList) {
                if (entry.list.size() < 2) continue;
                const auto item = static_cast<EItem>(entry.list[0]);
                auto found =
                    std::find_if(sums.begin(), sums.end(), [item](const auto& s) { return s.first == item; });
                if (found == sums.end()) {
                    sums.emplace_back(item, entry.list[1]);
                } else {
                    found->second += entry.list[1];
                }
            }
        }
        // The list may be cleared only after the totals are taken, as the loop reads the rewards
        // from it.
        _lotteryModule->ClearUnclaimedRewards();
    }
    const auto ui = V::UIModule();
    const auto popup = ui ? ui->GetPanel<MNormalPopupPanel>() : nullptr;
    const std::weak_ptr<VLogic> alive = weak_from_this();
    // Shared by both ways out: the popup gets it as a callback, and without a popup it runs at
    // once. The panel may be gone by the time the popup calls it, hence the check.
    const auto done = [this, alive] {
        if (alive.expired() || isDestroyed()) return;
        if (_turnTable) _turnTable->Done();
        modifyButton();
    };
    // Without a popup the wheel must still leave its winning state and the prices must still be
    // refreshed.
    if (!popup) return done();
    NormalPopupParm parm({}, {}, VTools::GetLanguageText(kPopupButtonText), nullptr, {}, nullptr, false,
                         done);
    parm.itemKey2NumDic = std::move(sums);
    popup->ShowMsg(std::move(parm));
}

}  // namespace Lurix
