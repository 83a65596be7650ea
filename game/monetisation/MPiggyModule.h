// The piggy bank.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class MPiggyModule : public VModule {
    ENGINE_TYPE(MPiggyModule, VModule)

    // Unlocked; closed until the piggy bank comes.
    virtual bool PiggyIsOpen() { return false; }
};

}  // namespace Lurix
