/*
 * Keeps one shut-or-open flag in step with the desk's keys: a key dealt to the board in play sets
 * it, a discarded desk key clears it.
 */
#include "game/play/cards/MUILocksetDeskPoker.h"

#include "game/play/MPlayGame.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MUILocksetDeskPoker, "Lurix.MUILocksetDeskPoker")

void MUILocksetDeskPoker::DoDeal(const engine::Vector3& localPos, float eulerZ, float delay, float duration) {
    MUIDeskPoker::DoDeal(localPos, eulerZ, delay, duration);
    if (_waitUnlock) _view->PlayCue(EKindCue::Lock);
}

void MUILocksetDeskPoker::Lock() {
    _waitUnlock = true;
    _view->PlayCue(EKindCue::Lock);
}

void MUILocksetDeskPoker::PlayScene_onPokerDeal(MUIPoker* card) {
    if (!onDesk() || card == nullptr || card->pokerType() != EPokerType::Key || !card->isDeskCard()) return;
    const auto game = lockPlay();
    // With layout 2 in play, a dealt key leaves a lockset of layout 3 as it was.
    if (game && layoutRowData()->layoutID == game->curLayoutId()) Lock();
}

void MUILocksetDeskPoker::PlayScene_onPokerDisCard(MUIPoker* card) {
    // An open lockset returns here, so a second key does not repeat the unchain cue.
    if (!_waitUnlock || card == nullptr || card->pokerType() != EPokerType::Key || !card->isDeskCard())
        return;
    _waitUnlock = false;
    _view->PlayCue(EKindCue::Unchain);
}

}  // namespace Lurix
