#include "game/play/cards/MUISpecialDeskPoker.h"

#include <utility>

#include "game/play/MPlayGame.h"
#include "game/play/MPlayScreen.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MUISpecialDeskPoker, "Lurix.MUISpecialDeskPoker")

bool MUISpecialDeskPoker::showsInDrawer() const {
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

void MUISpecialDeskPoker::DoDespel() {
    const auto game = lockPlay();
    _disCardAble = true;
    _view->PlayCue(EKindCue::RewardOut);
    if (game) {
        game->GetSpecialPokerReward(this);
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
            auto icons = std::exchange(_drawerIcons, {});
            if (auto* const screen = MPlayScreen::Current()) screen->RemoveItemOrSalesFromDrawer(icons, this);
        }
    }
}

}  // namespace Lurix
