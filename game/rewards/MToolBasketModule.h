// The tool basket: a win streak on the main and expert ladders raises the basket one row of the
// Tool_basket table, whose tools a level starts with. Whether it runs now follows its schedule
// row and its own period, which a read may start or restart (emptying the basket).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/VModule.h"

namespace Lurix {

class Tool_basketRowData;
class MArchiveModule;
class MActivityOpenModule;

class MToolBasketModule : public VModule {
    ENGINE_TYPE(MToolBasketModule, VModule)

    void Initialize() override;

    // The Tool_basket row whose level is the archive's toolBasketLevel, or null.
    std::shared_ptr<Tool_basketRowData> GetToolBasketData() const;
    // The row of that level, or null.
    std::shared_ptr<Tool_basketRowData> GetToolBasketDataWithLevel(int32_t level) const;
    // The schedule is open and the active ladder is the main or the expert one.
    bool ToolBasketIsOpen() const;
    // The current period's length in seconds (0 for a schedule kind the basket does not run on).
    int32_t GetTotalTime() const;
    // Seconds left in the period (may be 0 or below once it ended).
    int32_t RemainingTime() const;
    // Seconds as hours (not capped), minutes and seconds of two digits or more, "47:59:59"; none
    // below 0.
    static std::string TimeText(int32_t seconds);

  protected:
    // The basket's schedule row is open and within its period; a read may start a period.
    virtual bool IsScheduleOpen() const;

  private:
    std::shared_ptr<MArchiveModule> Archive() const;

    std::shared_ptr<MArchiveModule> _archive;
    std::shared_ptr<MActivityOpenModule> _mActivityOpenModule;
};

}  // namespace Lurix
