// An increase card: while face up and not played it climbs one rank with every hand change and
// every discarded desk card (the play counts the climbs and steps them back on undo). Its number
// shows while it is face up and hides when it is played.
#pragma once

#include "game/play/MUIPoker.h"

namespace Lurix {

class MUIIncreaseDeskPoker : public MUIDeskPoker {
    ENGINE_TYPE(MUIIncreaseDeskPoker, MUIDeskPoker)

    using MUIDeskPoker::MUIDeskPoker;

    void OnOpened() override;
    void OnClosed() override;
    void DoDespel() override;
    void UnDespel() override;
};

}  // namespace Lurix
