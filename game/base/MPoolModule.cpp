// Game pool module and table pool.
#include "game/base/MPoolModule.h"

#include "framework/core/V.h"
#include "game/base/MDefine.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/base/tables/ProductSheetData.h"
#include "game/events/MMonthlyModule.h"
#include "game/levels/MLevelModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MSheetDataPool, "Lurix.MSheetDataPool")
ENGINE_TYPE_DEFINE(MPoolModule, "Lurix.MPoolModule")

std::shared_ptr<VSheetDataBase> MSheetDataPool::GetSheet(const engine::TypeInfo& type,
                                                         std::string_view sheetName) {
    if (sheetName.empty() && type.Is(LevelSheetData::StaticType())) {
        const auto levels = V::Module<MLevelModule>();
        switch (levels ? levels->e_level : ELevel::AllLevels) {
            case ELevel::ActivityLevels:
                sheetName = MDefine::CHRISTMAS_LEVELS;
                break;
            case ELevel::FestivalLevels:
                sheetName = MDefine::FESTIVAL_LEVELS;
                break;
            case ELevel::MonthlyLevels:
                sheetName = MDefine::MONTHLY_LEVELS;
                break;
            case ELevel::ExpertLevels:
                sheetName = MDefine::EXPERT_LEVELS;
                break;
            case ELevel::AllLevels:
                sheetName = MDefine::ALL_LEVELS;
                break;
        }
    } else if (sheetName.empty() && type.Is(ProductSheetData::StaticType())) {
        const auto monthly = V::Module<MMonthlyModule>();
        sheetName = monthly && monthly->monthlyIsOpen() ? "product_A" : "product_B";
    }
    return VSheetDataPool::GetSheet(type, sheetName);
}

void MPoolModule::Initialize() {
    VPoolModule::Initialize();
    // Replaces (and destroys) the framework's table pool.
    AddLogic(std::make_shared<MSheetDataPool>(), true);
}

}  // namespace Lurix
