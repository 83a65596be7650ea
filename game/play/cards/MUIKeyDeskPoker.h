// A key: face up from the start, it plays on any hand card once uncovered and goes to the discard
// pile, where the locksets hear it.
#pragma once

#include "game/play/MUIPoker.h"

namespace Lurix {

class MUIKeyDeskPoker : public MUIDeskPoker {
    ENGINE_TYPE(MUIKeyDeskPoker, MUIDeskPoker)

    using MUIDeskPoker::MUIDeskPoker;

    void DoDespel() override;
    void UnDespel() override;
};

}  // namespace Lurix
