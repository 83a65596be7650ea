// A grass card: the first hit only removes the grass (the hand card is eaten, the card stays on
// the desk); the second plays it like a plain card. Undo walks back one hit at a time.
#pragma once

#include "game/play/MUIPoker.h"

namespace Lurix {

class MUIGrassDeskPoker : public MUIDeskPoker {
    ENGINE_TYPE(MUIGrassDeskPoker, MUIDeskPoker)

    using MUIDeskPoker::MUIDeskPoker;

    int32_t grassDespelCount() const { return _grassDespelCount; }
    void OnOpened() override;
    void DoDespel() override;
    void UnDespel() override;

  protected:
    bool KindGrassHit() const override { return _grassDespelCount > 0; }

  private:
    // Hits so far: 0, 1 (the grass is gone) or 2 (played).
    int32_t _grassDespelCount = 0;
};

}  // namespace Lurix
