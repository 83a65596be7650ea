/*
 * Plays a key by marking it discardable and sending it to the discard pile itself, without the
 * base class's play; undo clears the mark and shows the key again.
 */
#include "game/play/cards/MUIKeyDeskPoker.h"

#include "game/base/MDefine.h"
#include "game/play/MPlayGame.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MUIKeyDeskPoker, "Lurix.MUIKeyDeskPoker")

void MUIKeyDeskPoker::DoDespel() {
    const auto game = lockPlay();
    _disCardAble = true;
    // It flies off above every card.
    setSortingOrder(MDefine::topPokerOrder);
    _view->PlayCue(EKindCue::KeyHide);
    DiscardSelf(game.get());
}

void MUIKeyDeskPoker::UnDespel() {
    _disCardAble = false;
    _view->PlayCue(EKindCue::KeyShow);
}

}  // namespace Lurix
