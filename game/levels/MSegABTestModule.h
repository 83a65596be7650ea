// Draws the player's A/B team from the Abtest rows.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class MSegABTestModule : public VModule {
    ENGINE_TYPE(MSegABTestModule, VModule)

    // Launch step: draws the A/B team; the Abtest table comes with the A/B feature, which fills it.
    virtual void JudgeABTest() {}
};

}  // namespace Lurix
