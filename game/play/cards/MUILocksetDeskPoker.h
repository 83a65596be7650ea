// A lockset: shut (it does not turn face up when uncovered) until a key from the desk is
// discarded; one key frees every lockset. A key dealt back to the desk shuts those of its board
// again. Played, it goes to the hand like a plain card.
#pragma once

#include "game/play/MUIPoker.h"

namespace Lurix {

class MUILocksetDeskPoker : public MUIDeskPoker {
    ENGINE_TYPE(MUILocksetDeskPoker, MUIDeskPoker)

    using MUIDeskPoker::MUIDeskPoker;

    // Locked, it stays face down whatever covers it; a lockset laid face up is opened by the
    // deal without asking.
    bool frontAble() const override { return !_waitUnlock && MUIDeskPoker::frontAble(); }
    // The lock shows again when its deal ends still locked.
    void DoDeal(const engine::Vector3& localPos, float eulerZ, float delay, float duration) override;
    // Shut again (a key of its board came back to the desk); one already face up stays so.
    void Lock();
    // A key dealt back to the desk (an undo) shuts the locksets of the board being played.
    void PlayScene_onPokerDeal(MUIPoker* card) override;
    // A desk key discarded lets go of the chain.
    void PlayScene_onPokerDisCard(MUIPoker* card) override;

  protected:
    bool KindWaitUnlock() const override { return _waitUnlock; }

  private:
    bool _waitUnlock = true;
};

}  // namespace Lurix
