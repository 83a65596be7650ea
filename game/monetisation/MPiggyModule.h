// The piggy bank: a share of won coins saved by stage, bought out at the stage's price before
// its saving period ends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "framework/core/VModule.h"

namespace Lurix {

class Piggy_bankRowData;
class MArchiveModule;

enum class EPiggyState : int32_t { NotReady = 0, Ready = 1, Full = 2 };

class MPiggyModule : public VModule {
    ENGINE_TYPE(MPiggyModule, VModule)
    static constexpr int32_t kCheckFrames = 30;

    // A piggy bank was bought; the coins waiting in the archive are to be paid out.
    engine::Event<> onPurchaseSuccess;
    // The saving period ended and the bank was emptied.
    engine::Event<> onCountDownIsOver;

    void Initialize() override;
    void DoUpdate() override;
    void DoDestroy() override;

    // Unlocked, with a row for the current stage (a stage missing from the table reads as locked).
    virtual bool PiggyIsOpen();
    // The first row whose stage is the archive's current stage; null when none.
    std::shared_ptr<Piggy_bankRowData> currentData() const;
    // The state of the saved coins against the current row (not ready without one).
    EPiggyState State() const;
    static EPiggyState StateOf(int32_t saved, const Piggy_bankRowData& row);
    // "Piggy_Bank_Not_Ready", "Piggy_Bank_Ready" or "Piggy_Bank_Full".
    static const char* StateWord(EPiggyState state);
    // A saving period runs, and its whole seconds left (at least 0).
    bool PeriodRuns() const;
    int64_t SecondsLeft() const;

    // Saves won coins (scaled by the stage with doScale), up to the maximum; reaching the minimum
    // starts the saving period, which is never extended.
    void SaveMoney(int32_t num, bool doScale);
    // Starts the purchase of the bank at the current stage's product; it pays the coins saved
    // now, even when the period ends before the store answers. Nothing while a purchase is open.
    void DrawMoney();
    // Closes the bank panel and opens the award panel.
    void OnPurchaseSuccess();
    // Pays the waiting coins once, raises the stage and empties the bank. Nothing when no coins wait.
    bool PayOut();

  private:
    std::shared_ptr<MArchiveModule> _archive;
    // This module's own handler on its purchase event, off at teardown.
    engine::Subscription _purchaseSubscription;
};

}  // namespace Lurix
