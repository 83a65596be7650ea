// A UI mask that also clips the particle effects below it: it keeps its rectangle's world bounds
// (bottom-left and top-right corners) up to date, after its start and whenever its rectangle
// changes size, and writes them into the particle renderers below it, which clip against them.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/Mask.h"

namespace Lurix {

class MPatricleMask : public engine::Mask {
    ENGINE_TYPE(MPatricleMask, engine::Mask)

    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;

    void UpdateClipRect();

  protected:
    void Started() override;
    void RectChanged() override;

  private:
    engine::Vector2 _size;
};

}  // namespace Lurix
