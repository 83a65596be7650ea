// A water card: plays like a plain card and keeps the cards it lies on locked by water while it
// is on the desk. Its water shows when it turns face up and bursts when it is played.
#pragma once

#include "game/play/MUIPoker.h"

namespace Lurix {

class MUIWaterDeskPoker : public MUIDeskPoker {
    ENGINE_TYPE(MUIWaterDeskPoker, MUIDeskPoker)

    using MUIDeskPoker::MUIDeskPoker;

    void OnOpened() override;
    void DoDespel() override;
    void UnDespel() override;
};

}  // namespace Lurix
