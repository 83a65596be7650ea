// Game pool module and table pool.
#include "game/base/MPoolModule.h"

#include "framework/core/V.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MSheetDataPool, "Lurix.MSheetDataPool")
ENGINE_TYPE_DEFINE(MPoolModule, "Lurix.MPoolModule")

std::shared_ptr<VSheetDataBase> MSheetDataPool::GetSheet(const engine::TypeInfo& type,
                                                         std::string_view sheetName) {
    if (sheetName.empty() && defaultSheetName != nullptr) sheetName = defaultSheetName(type);
    return VSheetDataPool::GetSheet(type, sheetName);
}

void MPoolModule::Initialize() {
    VPoolModule::Initialize();
    // Replaces (and destroys) the framework's table pool.
    AddLogic(std::make_shared<MSheetDataPool>(), true);
}

}  // namespace Lurix
