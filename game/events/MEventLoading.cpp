// The Festival's and the Monthly event's part in a level's loading: an event open when a level
// starts loading has its panel opened over that level in place of the play panel.
#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/base/records/LevelRecords.h"
#include "game/events/MFestivalModule.h"
#include "game/events/MMonthlyModule.h"
#include "game/events/panels/MFestivalPanel.h"
#include "game/events/panels/MMonthlyPanel.h"
#include "game/shell/panels/MLoadingEvents.h"

namespace Lurix {

namespace {

class EventLoading final : public MLoadingEvents {
  public:
    void MarkOpenEvents() override {
        const auto festival = V::Module<MFestivalModule>();
        if (festival && festival->festivalIsOpen()) festival->isLoadAssets = true;
        const auto monthly = V::Module<MMonthlyModule>();
        if (monthly && monthly->monthlyIsOpen()) monthly->isLoadAssets = true;
    }

    void CloseEventPanels() override {
        const auto ui = V::UIModule();
        if (!ui) return;
        ui->ClosePanel<MFestivalPanel>();
        ui->ClosePanel<MMonthlyPanel>();
    }

    bool OpenMarkedPanel(ELevel ladder) override {
        const auto ui = V::UIModule();
        if (!ui) return false;
        const auto festival = V::Module<MFestivalModule>();
        const auto monthly = V::Module<MMonthlyModule>();
        if (ladder == ELevel::FestivalLevels && festival && festival->isLoadAssets) {
            ui->OpenPanel<MFestivalPanel>();
            festival->isLoadAssets = false;
            return true;
        }
        if (ladder == ELevel::MonthlyLevels && monthly && monthly->isLoadAssets) {
            ui->OpenPanel<MMonthlyPanel>();
            monthly->isLoadAssets = false;
            return true;
        }
        return false;
    }

    void ClearMarks() override {
        if (const auto festival = V::Module<MFestivalModule>()) festival->isLoadAssets = false;
        if (const auto monthly = V::Module<MMonthlyModule>()) monthly->isLoadAssets = false;
    }
};

EventLoading gEventLoading;
// Installed for the program's life, so it stands before any loading begins.
const MLoadingEvents::Installation kEventLoading(&gEventLoading);

}  // namespace

}  // namespace Lurix
