/*
 * Pays a reward card out when it is played and takes the payment back on undo. The card's kind and
 * the row's typeParams settle the reward, and for the kinds shown in the drawer the sheets supply
 * a picture. DoDespel pays through the play, keeps the icons the screen returns and then discards
 * the card; UnDespel reverses the payment and hands those same icons back.
 */
#include "game/play/cards/MUISpecialDeskPoker.h"

#include <string>
#include <utility>
#include <vector>

#include "framework/core/V.h"
#include "framework/data/VSheetData.h"
#include "game/base/EItem.h"
#include "game/base/tables/ItemSheetData.h"
#include "game/events/MMonthlyModule.h"
#include "game/monetisation/tables/SaleSheetData.h"
#include "game/play/MPlayGame.h"
#include "game/play/MPlayScreen.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MUISpecialDeskPoker, "Lurix.MUISpecialDeskPoker")

bool MUISpecialDeskPoker::showsInDrawer() const {
    // The kinds are listed without a default, so a compiler that checks enum switches can point
    // out a kind added later.
    switch (_pokerType) {
        case EPokerType::GetItems:
        case EPokerType::GetSales:
            return true;
        case EPokerType::GetPokers:
        case EPokerType::GetPiggyCoin:
        case EPokerType::Normal:
        case EPokerType::Grass:
        case EPokerType::Lockset:
        case EPokerType::Key:
        case EPokerType::Water:
        case EPokerType::LockedByWater:
        case EPokerType::Sun:
        case EPokerType::Wild:
        case EPokerType::Increase:
            return false;
    }
    return false;
}

namespace {

using Reward = std::optional<MUIDeskPoker::DrawerReward>;

// Rows may carry fewer parameters than a reward reads: {12} gives item 12 with a count of 0.
int32_t Param(const std::vector<int32_t>& params, size_t i) {
    return i < params.size() ? params[i] : 0;
}

// [item key, count]: the event's currency shows as the Monthly event's seed while that event is open.
Reward ItemsReward(const std::vector<int32_t>& params) {
    const int32_t item = Param(params, 0);
    int32_t shown = item;
    const auto monthly = V::Module<MMonthlyModule>();
    if (shown == static_cast<int32_t>(EItem::FESTIVAL_ITEM) && monthly && monthly->monthlyIsOpen())
        shown = static_cast<int32_t>(EItem::HALCY_SEED);
    const auto items = V::SheetData<ItemSheetData>();
    const auto row = items ? items->GetRowData(shown, true) : nullptr;
    if (!row) {
        V::LogError("找不到物品,id=" + std::to_string(shown));
        return std::nullopt;
    }
    // Only the picture follows the swapped key; the reward still carries the item key from the
    // row.
    return MUIDeskPoker::DrawerReward{row->spriteName, Param(params, 1), item};
}

// [sale key, ...]: one picture of the offer.
Reward SaleReward(const std::vector<int32_t>& params) {
    const int32_t key = Param(params, 0);
    const auto sales = V::SheetData<SaleSheetData>();
    const auto row = sales ? sales->GetRowData(key, true) : nullptr;
    // A sale without a row gives no picture and, unlike a missing item, no log line.
    if (!row) return std::nullopt;
    // The beginner's special sale shows the offer picture; any other its Sale row's icon.
    return MUIDeskPoker::DrawerReward{key == 2001 || row->icon.empty() ? "img_offer" : row->icon, 1, 0};
}

}  // namespace

std::optional<MUIDeskPoker::DrawerReward> MUISpecialDeskPoker::drawerReward() const {
    // Past this check only items and sale cards remain, which is why the choice below needs just
    // two branches.
    if (!showsInDrawer()) return std::nullopt;
    const auto& params = layoutRowData()->typeParams;
    return _pokerType == EPokerType::GetItems ? ItemsReward(params) : SaleReward(params);
}

void MUISpecialDeskPoker::DoDespel() {
    const auto game = lockPlay();
    _disCardAble = true;
    _view->PlayCue(EKindCue::RewardOut);
    if (game) {
        game->GetSpecialPokerReward(this);
        // The reward is already paid at this point, so a play without a screen still pays and
        // merely has no icons to keep.
        if (auto* const screen = MPlayScreen::Current(); screen && showsInDrawer())
            _drawerIcons = screen->GetItemOrSalesToDrawer(this);
    }
    DiscardSelf(game.get());
}

void MUISpecialDeskPoker::UnDespel() {
    _disCardAble = false;
    _view->PlayCue(EKindCue::RewardIn);
    if (const auto game = lockPlay()) {
        game->RemoveSpecialPokerReward(this);
        if (showsInDrawer()) {
            // The list is emptied before the screen is asked, so the icons are forgotten even when
            // no screen is there and a replay starts with none.
            auto icons = std::exchange(_drawerIcons, {});
            if (auto* const screen = MPlayScreen::Current()) screen->RemoveItemOrSalesFromDrawer(icons, this);
        }
    }
}

}  // namespace Lurix
