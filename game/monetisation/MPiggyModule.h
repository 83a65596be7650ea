// The piggy bank: the row of the current stage and the coins won levels save into it.
// The entry registers it in its place; its panels and purchase come with its feature.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "framework/core/VModule.h"

namespace Lurix {

class Piggy_bankRowData;

class MPiggyModule : public VModule {
    ENGINE_TYPE(MPiggyModule, VModule)

    // A piggy bank was bought; the coins waiting in the archive are to be paid out.
    engine::Event<> onPurchaseSuccess;
    // Unlocked; closed until the piggy bank comes.
    virtual bool PiggyIsOpen() { return false; }
    // The Piggy_bank row of the archive's current stage; null when none.
    virtual std::shared_ptr<Piggy_bankRowData> currentData() const;
    // While the bank is open: adds num (times the row's scale with doScale) to the saved coins,
    // capped at the row's maximum; the first time the minimum is reached the clear time is set.
    virtual void SaveMoney(int32_t num, bool doScale);
};

}  // namespace Lurix
