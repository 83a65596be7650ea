#include "game/play/cards/MUISpecialDeskPoker.h"

#include "game/play/MPlayGame.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MUISpecialDeskPoker, "Lurix.MUISpecialDeskPoker")

void MUISpecialDeskPoker::DoDespel() {
    const auto game = lockPlay();
    _disCardAble = true;
    _view->PlayCue(EKindCue::RewardOut);
    if (game) game->GetSpecialPokerReward(this);
    DiscardSelf(game.get());
}

void MUISpecialDeskPoker::UnDespel() {
    _disCardAble = false;
    _view->PlayCue(EKindCue::RewardIn);
    if (const auto game = lockPlay()) game->RemoveSpecialPokerReward(this);
}

}  // namespace Lurix
