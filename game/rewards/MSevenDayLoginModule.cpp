// The seven-day login.
#include "game/rewards/MSevenDayLoginModule.h"

#include "framework/core/V.h"
#include "game/shell/MArchiveModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MSevenDayLoginModule, "Lurix.MSevenDayLoginModule")

int32_t MSevenDayLoginModule::GetDayInterval() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive || archive->_firstOpenCurrentSevenDayLoginDateTime == 0) return -1;
    const int64_t since = archive->currentLocalDT().ticks() - archive->_firstOpenCurrentSevenDayLoginDateTime;
    return static_cast<int32_t>(since / engine::DateTime::TicksPerDay);
}

}  // namespace Lurix
