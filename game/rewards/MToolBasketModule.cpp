// The tool basket.
#include "game/rewards/MToolBasketModule.h"

#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "game/levels/MLevelModule.h"
#include "game/rewards/tables/Tool_basketSheetData.h"
#include "game/shell/MArchiveModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MToolBasketModule, "Lurix.MToolBasketModule")
ENGINE_TYPE_DEFINE(Tool_basketRowData, "Lurix.Tool_basketRowData")
ENGINE_TYPE_DEFINE(Tool_basketSheetData, "Lurix.Tool_basketSheetData")

std::shared_ptr<Tool_basketRowData> MToolBasketModule::GetToolBasketData() const {
    const auto pool = V::Pool<VSheetDataPool>();
    const auto table = pool ? pool->GetSheet<Tool_basketSheetData>({}) : nullptr;
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!table || !archive) return nullptr;
    for (const auto& row : table->rows()) {
        if (row->level == archive->toolBasketLevel()) return row;
    }
    return nullptr;
}

bool MToolBasketModule::ToolBasketIsOpen() const {
    if (!IsScheduleOpen()) return false;
    const auto levels = V::Module<MLevelModule>();
    const ELevel ladder = levels ? levels->e_level : ELevel::AllLevels;
    return ladder == ELevel::AllLevels || ladder == ELevel::ExpertLevels;
}

}  // namespace Lurix
