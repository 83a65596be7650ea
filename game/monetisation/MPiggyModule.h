// The piggy bank.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "engine/core/Event.h"
#include "framework/core/VModule.h"

namespace Lurix {

class MPiggyModule : public VModule {
    ENGINE_TYPE(MPiggyModule, VModule)

    // A piggy bank was bought; the coins waiting in the archive are to be paid out.
    engine::Event<> onPurchaseSuccess;
    // Unlocked; closed until the piggy bank comes.
    virtual bool PiggyIsOpen() { return false; }
};

}  // namespace Lurix
