// The piggy bank.
#include "game/monetisation/MPiggyModule.h"

#include <algorithm>

#include "engine/time/LocalZone.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/resources/VAudioModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MOpenModule.h"
#include "game/base/SoundKey.h"
#include "game/base/tables/Piggy_bankSheetData.h"
#include "game/monetisation/HalcySdk.h"
#include "game/monetisation/HalcySingleton.h"
#include "game/monetisation/panels/MPiggyAwardPanel.h"
#include "game/monetisation/panels/MPiggyBankPanel.h"

namespace Lurix {

// Runs the bank from saving to payout, with the coin amount, stage, clear time and waiting coins
// all kept in the archive. SaveMoney fills the bank and may start the period, DoUpdate empties it
// when the period ends, and DrawMoney only starts a purchase. A purchase event then swaps the
// panels, and PayOut credits the waiting coins and moves to the next stage. Limits, price and
// duration come from the row currentData finds, so a changed stage takes effect at the next call.
ENGINE_TYPE_DEFINE(MPiggyModule, "Lurix.MPiggyModule")

void MPiggyModule::Initialize() {
    VModule::Initialize();
    _archive = V::ArchiveModule<MArchiveModule>();
    _purchaseSubscription = engine::Subscription(
        onPurchaseSuccess, engine::Event<>::Handler::Bind(this, &MPiggyModule::OnPurchaseSuccess));
}

void MPiggyModule::DoDestroy() {
    // The handler is bound to this object, so it goes before the base teardown and cannot be
    // called on a half-destroyed module.
    _purchaseSubscription.Reset();
    VModule::DoDestroy();
}

bool MPiggyModule::PiggyIsOpen() {
    const auto open = V::Module<MOpenModule>();
    return open && open->IsOpen(EOpenFunc::PiggyBank) && currentData() != nullptr;
}

std::shared_ptr<Piggy_bankRowData> MPiggyModule::currentData() const {
    const auto table = V::SheetData<Piggy_bankSheetData>();
    if (!table || !_archive) return nullptr;
    const int32_t stage = _archive->PiggyCurrentStage();
    for (const auto& row : table->rows()) {
        if (row && row->stage == stage) return row;
    }
    return nullptr;
}

EPiggyState MPiggyModule::StateOf(int32_t saved, const Piggy_bankRowData& row) {
    // With a minimum of 100 and a maximum of 500, 99 is NotReady, 100 to 499 is Ready and 500 is
    // Full.
    if (saved < row.minimum()) return EPiggyState::NotReady;
    return saved >= row.maximum() ? EPiggyState::Full : EPiggyState::Ready;
}

EPiggyState MPiggyModule::State() const {
    const auto row = currentData();
    return row && _archive ? StateOf(_archive->PiggyCoinAmount(), *row) : EPiggyState::NotReady;
}

const char* MPiggyModule::StateWord(EPiggyState state) {
    switch (state) {
        case EPiggyState::Ready:
            return "Piggy_Bank_Ready";
        case EPiggyState::Full:
            return "Piggy_Bank_Full";
        default:
            return "Piggy_Bank_Not_Ready";
    }
}

bool MPiggyModule::PeriodRuns() const {
    // A clear time of zero ticks stands for "no period"; DoUpdate and PayOut write it to end one.
    return _archive && _archive->CurrentCoinClearTime().ticks() != 0;
}

int64_t MPiggyModule::SecondsLeft() const {
    if (!PeriodRuns()) return 0;
    // Real time: the bank's period spanning a daylight-saving change lasts as long as it says.
    const int64_t left =
        engine::LocalZone::TicksBetween(_archive->currentLocalDT(), _archive->CurrentCoinClearTime());
    // The division drops part seconds, so 0 can show just before the end. The clamp covers the
    // frames between the end and the next check in DoUpdate.
    return std::max<int64_t>(0, left / engine::DateTime::TicksPerSecond);
}

void MPiggyModule::SaveMoney(int32_t num, bool doScale) {
    if (!_archive || !PiggyIsOpen()) return;
    const auto row = currentData();
    // The cast cuts the fraction: 25 coins at a scale of 0.5 save 12.
    if (doScale) num = static_cast<int32_t>(static_cast<float>(num) * row->scale);
    // Summed in 64 bits so that a large win cannot overflow before the cap; coins above the
    // maximum are lost.
    const int64_t sum = int64_t{_archive->PiggyCoinAmount()} + num;
    _archive->setPiggyCoinAmount(static_cast<int32_t>(std::min<int64_t>(sum, row->maximum())));
    // Tests the amount just stored, so the save that reaches the minimum starts the period itself.
    if (!PeriodRuns() && _archive->PiggyCoinAmount() >= row->minimum()) {
        _archive->setCurrentCoinClearTime(engine::LocalZone::AddTicks(
            _archive->currentLocalDT(), int64_t{row->time} * engine::DateTime::TicksPerSecond));
    }
}

void MPiggyModule::DoUpdate() {
    VModule::DoUpdate();
    // Looks at the clock on one frame in kCheckFrames; PeriodRuns also proves that the archive is
    // there for the lines below.
    if (engine::Time::frameCount() % kCheckFrames != 0 || !PeriodRuns()) return;
    if (engine::LocalZone::TicksBetween(_archive->currentLocalDT(), _archive->CurrentCoinClearTime()) > 0)
        return;
    // The bank is emptied before the event, so listeners see the new state, and the zeroed time
    // keeps the next check from firing again.
    _archive->setPiggyCoinAmount(0);
    _archive->setCurrentCoinClearTime(engine::DateTime(0));
    onCountDownIsOver.Invoke();
}

void MPiggyModule::DrawMoney() {
    // The click sounds even when there is no row to buy.
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kButtonClick);
    const auto row = currentData();
    if (!row || !_archive) return;
    HalcySingleton<HalcySdk>::Instance().pay(row->productID);
}

void MPiggyModule::OnPurchaseSuccess() {
    const auto ui = V::UIModule();
    if (!ui) return;
    ui->ClosePanel<MPiggyBankPanel>();
    ui->OpenPanel<MPiggyAwardPanel>();
}

bool MPiggyModule::PayOut() {
    // PayOut zeroes the waiting coins, so a second call stops here.
    if (!_archive || _archive->WaitToObtainPiggyCoin() <= 0) return false;
    // Pays the waiting amount, not the saved one, and must read it before the next line zeroes it.
    _archive->ModifyItemNum(EItem::GOLD, _archive->WaitToObtainPiggyCoin(), false);
    _archive->setWaitToObtainPiggyCoin(0);
    // Past the table's last stage currentData finds no row, and PiggyIsOpen then reports the bank
    // as closed.
    _archive->setPiggyCurrentStage(_archive->PiggyCurrentStage() + 1);
    _archive->setPiggyCoinAmount(0);
    _archive->setCurrentCoinClearTime(engine::DateTime(0));
    return true;
}

}  // namespace Lurix
