// Level-ladder module.
#include "game/levels/MLevelModule.h"

#include "framework/core/V.h"
#include "game/shell/MArchiveModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MLevelModule, "Lurix.MLevelModule")

int32_t MLevelModule::correspondLevel() const {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive) return MDefine::origin_next_level;
    switch (e_level) {
        case ELevel::ActivityLevels: return archive->activityCurLevel();
        case ELevel::ExpertLevels: return archive->expertLevel();
        case ELevel::FestivalLevels:
        case ELevel::MonthlyLevels: return archive->festivalCurLevel();
        case ELevel::AllLevels: break;
    }
    return archive->nextLevel();
}

}  // namespace Lurix
