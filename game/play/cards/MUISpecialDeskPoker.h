// A reward card (items, stock cards, a sale or piggy-bank coins): face up from the start, it plays
// on any hand card once uncovered, pays its reward through the play and goes to the discard pile;
// undo takes the reward back.
#pragma once

#include "game/play/MUIPoker.h"

namespace Lurix {

class MUISpecialDeskPoker : public MUIDeskPoker {
    ENGINE_TYPE(MUISpecialDeskPoker, MUIDeskPoker)

    using MUIDeskPoker::MUIDeskPoker;

    void DoDespel() override;
    void UnDespel() override;
};

}  // namespace Lurix
