// The piggy bank.
#include "game/monetisation/MPiggyModule.h"

#include <algorithm>

#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "game/monetisation/tables/Piggy_bankSheetData.h"
#include "game/shell/MArchiveModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MPiggyModule, "Lurix.MPiggyModule")

std::shared_ptr<Piggy_bankRowData> MPiggyModule::currentData() const {
    const auto pool = V::Pool<VSheetDataPool>();
    const auto sheet = pool ? pool->GetSheet<Piggy_bankSheetData>({}) : nullptr;
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!sheet || !archive) return nullptr;
    for (const auto& row : sheet->rows()) {
        if (row->stage == archive->PiggyCurrentStage()) return row;
    }
    return nullptr;
}

void MPiggyModule::SaveMoney(int32_t num, bool doScale) {
    if (!PiggyIsOpen()) return;
    const auto row = currentData();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!row || !archive || row->amount.size() < 2) return;
    const int32_t add = doScale ? static_cast<int32_t>(row->scale * static_cast<float>(num)) : num;
    const int32_t amount = std::min(archive->PiggyCoinAmount() + add, row->amount[1]);
    archive->setPiggyCoinAmount(amount);
    if (archive->CurrentCoinClearTime().ticks() == 0 && amount >= row->amount[0])
        archive->setCurrentCoinClearTime(archive->currentLocalDT().AddSeconds(row->time));
}

}  // namespace Lurix
