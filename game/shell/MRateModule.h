// The rating flow.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class MRateModule : public VModule {
    ENGINE_TYPE(MRateModule, VModule)

    // Launch step: the rating flow's saved state; the rating flow fills it.
    virtual void InitData() {}

    // Each true once per run when its condition holds; the rating flow fills them.
    virtual bool CheckPopWithLevel() { return false; }
    virtual bool CheckPopWithWinNotStop() { return false; }
    virtual bool CheckPopWithPay() { return false; }
};

}  // namespace Lurix
