// The lottery wheel component.
#include "game/rewards/panels/MLotteryTurnTable.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/device/Analytics.h"
#include "engine/object/SceneObject.h"
#include "framework/core/V.h"
#include "framework/core/VRequiredModule.h"
#include "framework/core/VTools.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VAudioModule.h"
#include "framework/ui/VEventTriggerListener.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/MTools.h"
#include "game/base/SoundKey.h"
#include "game/base/tables/ItemSheetData.h"
#include "game/rewards/MLotteryModule.h"
#include "game/rewards/panels/MLotteryPanel.h"
#include "game/rewards/tables/LotterySheetData.h"
#include "game/shell/panels/MNormalPopupPanel.h"
#include "game/shell/panels/PanelTools.h"

namespace Lurix {

// Runs one spin from tap to payout. modifyButton caches whether a ticket is held, and that decides
// if a tap starts a spin or flips to the help side. StartMove looks up the prize before the wheel
// turns, so the rotation only leads to a result already fixed; endMove looks the row up again,
// pays it, spends the ticket and moves the sequence on. isMoving stays true past the stop, until
// the pop-up's callback or a failed spin calls Release. Delayed callbacks hold a weak pointer
// because the panel may destroy the wheel in the meantime.
ENGINE_TYPE_DEFINE(LotteryTurnTableView, "Lurix.LotteryTurnTableView")
ENGINE_TYPE_DEFINE(MLotteryTurnTable, "Lurix.MLotteryTurnTable")

void LotteryTurnTableView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(close_button, turn_table_animator_animator, turn_table_rect, help_button, turn_rect,
                shadow_image, spin_button, spin_image, spin_rect, spin_gray_text_label,
                spin_watch_ad_text_label, spin_text_label, spin_num_text_label, title_turn_image,
                help_panel_rect, back_button, use_card_text_label, chance_text_label, title_help_image);
}

namespace {

using Click = engine::Delegate<void()>;

// The items a spin adds to the store; any other prize is shown and reported only.
constexpr EItem kGranted[] = {EItem::GOLD, EItem::WILD_POKER, EItem::UNDO_PROP, EItem::TICKET,
                              EItem::ADD_FIVE_POKER};

using PanelTools::Archive;
using PanelTools::Play;
using PanelTools::Show;

std::shared_ptr<ItemRowData> ItemRow(int32_t key) {
    const auto pool = V::Pool<VSheetDataPool>();
    const auto items = pool ? pool->GetSheet<ItemSheetData>({}) : nullptr;
    return items ? items->GetRowData(key, true) : nullptr;
}

}  // namespace

// _panel is set in the initializer list, ahead of InitItem, which takes its sprites from the
// panel. Without a view the constructor stops early and no button is bound.
MLotteryTurnTable::MLotteryTurnTable(engine::SceneObject* parent, MLotteryPanel* panel)
    : MPoolUIComponent(kTemplateName, parent), _panel(panel) {
    if (sceneobject() != nullptr) sceneobject()->setName(kTemplateName);
    LotteryTurnTableView* v = view();
    if (v == nullptr) return;
    InitItem();
    _clickSubscriptions.clear();
    if (v->help_button)
        _clickSubscriptions.emplace_back(v->help_button->weak_from_this().lock(), v->help_button->onClick,
                                         Click::Bind(this, &MLotteryTurnTable::OnClickHelp));
    if (v->back_button)
        _clickSubscriptions.emplace_back(v->back_button->weak_from_this().lock(), v->back_button->onClick,
                                         Click::Bind(this, &MLotteryTurnTable::OnClickBack));
    // This click goes to the panel, not to the wheel, so it is bound only when there is a panel;
    // StartMove hides the button for the length of a spin.
    if (v->close_button && _panel)
        _clickSubscriptions.emplace_back(v->close_button->weak_from_this().lock(), v->close_button->onClick,
                                         Click::Bind(_panel, &MLotteryPanel::OnClickCloseButton));
    if (v->spin_button)
        _clickSubscriptions.emplace_back(v->spin_button->weak_from_this().lock(), v->spin_button->onClick,
                                         Click::Bind(this, &MLotteryTurnTable::OnClickSpinButton));
    const std::string spin = VTools::GetLanguageText(kSpinText);
    if (v->spin_text_label) v->spin_text_label->setText(spin);
    if (v->spin_gray_text_label) v->spin_gray_text_label->setText(spin);
    if (v->spin_watch_ad_text_label)
        v->spin_watch_ad_text_label->setText(VTools::GetLanguageText(kWatchAdText));
    if (v->use_card_text_label) v->use_card_text_label->setText(VTools::GetLanguageText(kUseCardText));
    if (v->chance_text_label) v->chance_text_label->setText(VTools::GetLanguageText(kChanceText));
    ShowTicketCount();
    if (v->spin_button && v->spin_image)
        VEventTriggerListener::AddPressScale(v->spin_button->sceneObject(), 0.9f,
                                             v->spin_image->sceneObject());
}

LotteryTurnTableView* MLotteryTurnTable::view() const {
    return GetView<LotteryTurnTableView>();
}

void MLotteryTurnTable::ShowTicketCount() {
    LotteryTurnTableView* v = view();
    const auto archive = Archive();
    if (v == nullptr || !v->spin_num_text_label || !archive) return;
    v->spin_num_text_label->setText("<font=\"english\" material=\"english-golden\">×" +
                                    std::to_string(archive->GetItemNum(EItem::LOTTERY)) + "</font>");
}

void MLotteryTurnTable::InitItem() {
    LotteryTurnTableView* v = view();
    const auto pool = V::Pool<VSheetDataPool>();
    const auto table = pool ? pool->GetSheet<Lottery_reward_poolSheetData>({}) : nullptr;
    if (v == nullptr || !v->turn_rect || !table) return;
    // The rows are copied, so sorting leaves the sheet's own order alone. The sort is stable: of
    // two rows with the same index, the later one in the sheet is written last and stays on the
    // slot.
    std::vector<std::shared_ptr<Lottery_reward_poolRowData>> rows = table->rows();
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->index < b->index; });
    for (const auto& row : rows) {
        // The slot is found by name, so index 3 fills the child item3. A row without a matching
        // child, or with fewer than two reward values (item, then amount), is passed over and the
        // slot keeps what it had.
        engine::SceneObject* slot =
            v->turn_rect->sceneObject()->FindChild("item" + std::to_string(row->index));
        if (slot == nullptr || row->reward.size() < 2) continue;
        if (engine::SceneObject* picture = slot->FindChild("reward_image")) {
            auto* image = picture->GetComponent<engine::Image>();
            const auto item = ItemRow(row->reward[0]);
            engine::Sprite* sprite = item && _panel ? _panel->GetSprite(item->spriteNameSmall) : nullptr;
            if (image != nullptr && sprite != nullptr) {
                image->setSprite(sprite->uiSprite());
                image->SetNativeSize();
            }
        }
        if (engine::SceneObject* amount = slot->FindChild("reward_num")) {
            if (auto* label = amount->GetComponent<engine::Text>())
                label->setText("<font=\"english\" material=\"english-white\">×" +
                               MTools::CoinTextConversion(row->reward[1]) + "</font>");
        }
    }
    modifyButton();
}

// OnClickSpinButton reads the cached _hasTicket without asking the archive, so this has to run
// after a change of the ticket count. With no ticket the button still takes taps: it gets the gray
// sprites and leads to the help side.
void MLotteryTurnTable::modifyButton() {
    LotteryTurnTableView* v = view();
    const auto archive = Archive();
    if (v == nullptr || !archive) return;
    if (v->spin_button) v->spin_button->setInteractable(true);
    _hasTicket = archive->GetItemNum(EItem::LOTTERY) >= 1;
    Show(v->spin_text_label, _hasTicket);
    Show(v->spin_num_text_label, _hasTicket);
    Show(v->spin_gray_text_label, !_hasTicket);
    Show(v->spin_watch_ad_text_label, false);
    if (v->spin_image && _panel) {
        engine::Sprite* normal = _panel->GetSprite(_hasTicket ? "btn_spin" : "btn_spin_gray");
        engine::Sprite* pressed = _panel->GetSprite(_hasTicket ? "btn_spin_press" : "btn_spin_gray_press");
        if (normal != nullptr) v->spin_image->setSprite(normal->uiSprite());
        if (v->spin_button && pressed != nullptr) v->spin_button->setPressedSprite(pressed->uiSprite());
    }
}

void MLotteryTurnTable::OnClickSpinButton() {
    if (_hasTicket) {
        StartMove();
    } else {
        OnClickSpinEmpty();
    }
}

void MLotteryTurnTable::RestartAnimator(const char* state) {
    LotteryTurnTableView* v = view();
    if (v == nullptr || !v->turn_table_animator_animator) return;
    v->turn_table_animator_animator->setEnabled(false);
    v->turn_table_animator_animator->setEnabled(true);
    v->turn_table_animator_animator->Play(state);
}

void MLotteryTurnTable::OnClickHelp() {
    Play(SoundKey::kButtonClick);
    // The click sound is played even during a spin; only the flip and the report are held back, so
    // the help side does not cover a turning wheel.
    if (isMoving) return;
    RestartAnimator(kHelpState);
    engine::Analytics::DesignEvent("Operation_Event:WildCarnival_Lottery:Help_Clicked");
}

void MLotteryTurnTable::OnClickBack() {
    Play(SoundKey::kButtonClick);
    RestartAnimator(kWheelState);
}

// Goes through OnClickHelp, so one tap plays both sounds and, when the wheel is at rest, sends
// both the help event and this one.
void MLotteryTurnTable::OnClickSpinEmpty() {
    Play(SoundKey::kLotterySpin);
    OnClickHelp();
    engine::Analytics::DesignEvent("Operation_Event:WildCarnival_Lottery:SpinEmpty_Clicked");
}

void MLotteryTurnTable::StartMove() {
    LotteryTurnTableView* v = view();
    const auto lottery = RequiredModule<MLotteryModule>();
    if (isMoving || v == nullptr || !lottery) return;
    // From here a second tap returns at the guard above. A way out of this method that reached
    // neither Release nor endMove would leave the wheel locked.
    isMoving = true;
    if (v->spin_button) v->spin_button->setInteractable(false);
    Play(SoundKey::kLotterySpin);
    Play(SoundKey::kLotteryStart);
    engine::Analytics::DesignEvent("Operation_Event:WildCarnival_Lottery:Spin_Clicked");
    speed = kTurns;
    if (_panel) _panel->hideFireEffect();
    Show(v->close_button, false);
    // No row leads to a new random group and one more lookup; a second miss ends in the error path
    // below.
    auto row = lottery->GetLotteryRowData();
    if (!row) {
        lottery->AddRandomGroup();
        row = lottery->GetLotteryRowData();
    }
    if (!row || !lottery->GetLotteryRewardPoolData(row->reward_index)) {
        // The tables name no prize for this spin: nothing is paid and no ticket is spent, and
        // the wheel stays usable instead of holding the screen for good.
        V::LogError("lottery: no reward for group " +
                    std::to_string(Archive() ? Archive()->lotteryRandomGroup() : 0) + " index " +
                    std::to_string(Archive() ? Archive()->lotteryIndex() : 0));
        Release();
        return;
    }
    Show(v->shadow_image, false);
    if (!v->turn_rect) {
        endMove();
        return;
    }
    // The wheel is put back to zero first because the target angle is counted from there, not from
    // where the last spin stopped.
    v->turn_rect->setLocalEulerAngles({0, 0, 0});
    // Slots are 45 degrees apart and slot 1 is the zero position. For reward_index 3, endAngle is
    // 45 * 3 - 45 = 90, and with speed at 10 the wheel turns to -(90 + 3600) = -3690 degrees: ten
    // full rounds and two slots.
    endAngle = kSlotDegrees * static_cast<float>(row->reward_index) - kSlotDegrees;
    const std::weak_ptr<VLogic> alive = weak_from_this();
    engine::Tweens::LocalRotate(v->turn_rect.get(), {0, 0, -(endAngle + speed * 360)}, kTurnSeconds,
                                engine::RotateMode::Beyond360)
        ->OnComplete([this, alive] {
            // The weak pointer is tested first: isDestroyed reads the wheel's own memory, which
            // may be gone once alive has expired.
            if (!alive.expired() && !isDestroyed()) endMove();
        });
}

// Also ends a paid spin, once the pop-up calls back. Apart from DoDestroy, only this clears
// isMoving, and it does so before the view check, so a wheel without a view is not left locked.
// modifyButton comes last and reads the ticket count afresh.
void MLotteryTurnTable::Release() {
    LotteryTurnTableView* v = view();
    speed = 0;
    isMoving = false;
    if (v == nullptr) return;
    Show(v->shadow_image, false);
    Show(v->close_button, true);
    if (v->spin_button) v->spin_button->setInteractable(true);
    modifyButton();
}

void MLotteryTurnTable::endMove() {
    LotteryTurnTableView* v = view();
    const auto lottery = RequiredModule<MLotteryModule>();
    const auto archive = Archive();
    if (v == nullptr || !lottery || !archive) return;
    speed = 0;
    Play(SoundKey::kLotteryStop);
    if (_panel) _panel->playFireEffect();
    Show(v->shadow_image, true);
    // This must still be the row the wheel was turned to, so the lottery index is moved on only
    // further down, after this lookup.
    const auto row = lottery->GetLotteryRowData();
    const auto prize = row ? lottery->GetLotteryRewardPoolData(row->reward_index) : nullptr;
    if (!prize || prize->reward.size() < 2) {
        V::LogError("lottery: the spin stopped on a slot with no reward");
        Release();
        return;
    }
    const int32_t item = prize->reward[0];
    const int32_t amount = prize->reward[1];
    const auto itemRow = ItemRow(item);
    if (std::find(std::begin(kGranted), std::end(kGranted), static_cast<EItem>(item)) != std::end(kGranted))
        archive->ModifyItemNum(item, amount, false);
    const auto statistics = V::Module<MStatisticsModule>();
    if (statistics) statistics->SendResourceEvent(MLotteryModule::kReward, {}, item, amount, {});
    engine::Analytics::ResourceEvent(engine::ResourceFlow::Source, itemRow ? itemRow->gaTag : std::string{},
                                     static_cast<float>(amount), "Quest", "LevelQuest");
    // Sequence and ticket move together and only for a spin that has a prize: the error return
    // above leaves both as they were.
    archive->setLotteryIndex(archive->lotteryIndex() + 1);
    archive->ModifyItemNum(EItem::LOTTERY, -1, false);
    if (statistics)
        statistics->SendResourceEvent(MLotteryModule::kUse, {}, static_cast<int32_t>(EItem::LOTTERY), -1, {});
    ShowTicketCount();
    MTools::AdjustLottery(archive->GetItemNum(EItem::LOTTERY));
    const std::weak_ptr<VLogic> alive = weak_from_this();
    engine::Tweens::DelayedCall(
        kPopupDelay,
        [this, alive, item, amount] {
            const auto ui = V::UIModule();
            const auto popup = ui ? ui->GetPanel<MNormalPopupPanel>() : nullptr;
            // Without a pop-up nothing would call back to free the wheel, so a living wheel is
            // released at once.
            if (alive.expired() || isDestroyed() || !popup) {
                if (!alive.expired() && !isDestroyed()) Release();
                return;
            }
            // The last argument frees the wheel when the pop-up calls it; until then isMoving
            // stays true and the close button stays hidden.
            NormalPopupParm parm({}, {}, VTools::GetLanguageText(kPopupButtonText), nullptr, {}, nullptr,
                                 false, [this, alive] {
                                     if (!alive.expired() && !isDestroyed()) Release();
                                 });
            parm.itemKey2NumDic = std::vector<std::pair<EItem, int32_t>>{{static_cast<EItem>(item), amount}};
            popup->ShowMsg(std::move(parm));
        },
        true);
    archive->setLotteryTimes(archive->lotteryTimes() + 1);
    if (statistics) statistics->SendLotteryEvent();
    // Makes the button tappable again while isMoving is still true; the guard in StartMove is what
    // keeps a tap from starting another spin before Release.
    modifyButton();
}

void MLotteryTurnTable::DoDestroy() {
    if (isDestroyed()) return;
    if (LotteryTurnTableView* v = view()) {
        // Sends the animator back to the wheel side; this must come before the animator is
        // disabled, since RestartAnimator enables it.
        OnClickBack();
        Show(v->shadow_image, false);
        if (v->turn_table_animator_animator) v->turn_table_animator_animator->setEnabled(false);
        // A turn still running is stopped here, while the view and its rect can still be reached.
        if (v->turn_rect) engine::Tweens::Kill(v->turn_rect.get());
    }
    _clickSubscriptions.clear();
    isMoving = false;
    MPoolUIComponent::DoDestroy();
}

}  // namespace Lurix
