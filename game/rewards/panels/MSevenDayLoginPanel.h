// The seven-day login panel: the page of the current cycle, the refresh tip (the days left, on the
// last day a count-down to midnight), and on an ended cycle the switch to a page of the other
// group.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Handle.h"
#include "game/base/MPanel.h"

namespace Lurix {

class MArchiveModule;
class MSevenDayLoginModule;
class MSevenDayLoginPageItem;
class SevenDayLoginView;

class MSevenDayLoginPanel : public MPanel {
    ENGINE_TYPE(MSevenDayLoginPanel, MPanel)

    static constexpr int32_t kCountdownFrames = 30;

    MSevenDayLoginPanel() : MPanel("seven_day_login_panel") {}

    void DoStart() override;
    void DoUpdate() override;
    std::vector<std::string> PreLoadComponents(const VArgs& args) override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Opened() override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;

    void InitPageItem();
    void InitNextPage();
    void OnClickCloseButton();

    // The refresh tip: the days left, or the time left when given as whole seconds.
    static std::string DaysTip(int32_t daysLeft);
    static std::string ClockTip(int64_t secondsLeft);

    const std::shared_ptr<MSevenDayLoginPageItem>& cur_page_item() const { return _cur_page_item; }
    const std::shared_ptr<MSevenDayLoginPageItem>& next_page_item() const { return _next_page_item; }
    SevenDayLoginView* view() const;

  private:
    std::shared_ptr<MSevenDayLoginPageItem> BuildPage();
    void DestroyPage(std::shared_ptr<MSevenDayLoginPageItem>& page);

    engine::Handle<SevenDayLoginView> _view;
    std::shared_ptr<MSevenDayLoginModule> _module;
    std::shared_ptr<MArchiveModule> _archive;
    std::shared_ptr<MSevenDayLoginPageItem> _cur_page_item;
    std::shared_ptr<MSevenDayLoginPageItem> _next_page_item;
};

}  // namespace Lurix
