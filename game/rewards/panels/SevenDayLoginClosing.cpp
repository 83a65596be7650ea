// The seven-day login offer closed from below the rewards, through the base.
#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MSevenDayLogin.h"
#include "game/rewards/panels/MSevenDayLoginPanel.h"

namespace Lurix {

namespace {

[[maybe_unused]] const bool kSevenDayLoginClose = [] {
    MSevenDayLogin::close = [] {
        if (const auto ui = V::UIModule()) ui->ClosePanel<MSevenDayLoginPanel>();
    };
    return true;
}();

}  // namespace

}  // namespace Lurix
