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

    // The sheet a table asked for without a name reads (empty: the table's own name). The startup
    // sets it, as the choice follows the features' state: the ladder, the monthly event.
    static inline std::string_view (*defaultSheetName)(const engine::TypeInfo& type) = nullptr;
};

class MPoolModule : public VPoolModule {
    ENGINE_TYPE(MPoolModule, VPoolModule)

    void Initialize() override;
};

}  // namespace Lurix
