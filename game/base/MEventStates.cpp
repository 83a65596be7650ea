// The event states' types.
#include "game/base/MEventStates.h"

#include "framework/core/V.h"

namespace Lurix {

// Answers whether the Festival and the Monthly event run by finding the registered module and
// asking its own open test, which may write the archive.
ENGINE_TYPE_DEFINE(MFestivalState, "Lurix.MFestivalState")
ENGINE_TYPE_DEFINE(MMonthlyState, "Lurix.MMonthlyState")

bool MFestivalState::IsOpen() {
    const auto festival = V::Module<MFestivalState>();
    return festival && festival->festivalIsOpen();
}

bool MMonthlyState::IsOpen() {
    const auto monthly = V::Module<MMonthlyState>();
    return monthly && monthly->monthlyIsOpen();
}

}  // namespace Lurix
