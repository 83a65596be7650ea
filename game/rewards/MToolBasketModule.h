// The tool basket: the row of the player's basket step and whether the basket is open for the
// level being played. Its schedule, panels and rewards come with the rewards feature.
#pragma once

#include <memory>

#include "framework/core/VModule.h"

namespace Lurix {

class Tool_basketRowData;

class MToolBasketModule : public VModule {
    ENGINE_TYPE(MToolBasketModule, VModule)

    // The Tool_basket row whose level is the archive's toolBasketLevel, or null.
    std::shared_ptr<Tool_basketRowData> GetToolBasketData() const;
    // The schedule is open and the active ladder is the main or the expert one.
    bool ToolBasketIsOpen() const;

  protected:
    // The basket's schedule entry is open and in its window. Without the schedule service the
    // basket never opens.
    virtual bool IsScheduleOpen() const { return false; }
};

}  // namespace Lurix
