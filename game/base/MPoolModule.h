// The game's pool module: the framework's pools, with the game's table pool in place of the
// framework's, so that Level tables asked for without a name follow the ladder the game is on.
#pragma once

#include <string_view>

#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VPoolModule.h"

namespace Lurix {

class MSheetDataPool : public VSheetDataPool {
    ENGINE_TYPE(MSheetDataPool, VSheetDataPool)

    std::shared_ptr<VSheetDataBase> GetSheet(const engine::TypeInfo& type,
                                             std::string_view sheetName) override;
};

class MPoolModule : public VPoolModule {
    ENGINE_TYPE(MPoolModule, VPoolModule)

    void Initialize() override;
};

}  // namespace Lurix
