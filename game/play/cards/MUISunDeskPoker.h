// A sun card: while it lies face up on the desk its target cards stay face down (the play applies
// and lifts the locks). Its own animation runs while it is face up and hides when it is played.
#pragma once

#include "game/play/MUIPoker.h"

namespace Lurix {

class MUISunDeskPoker : public MUIDeskPoker {
    ENGINE_TYPE(MUISunDeskPoker, MUIDeskPoker)

    using MUIDeskPoker::MUIDeskPoker;

    void OnOpened() override;
    void OnClosed() override;
    void DoDespel() override;
    void UnDespel() override;
};

}  // namespace Lurix
