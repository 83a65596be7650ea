// The offer in front of most rewarded videos: the award's icon and message; its confirm button
// opens the ad loading panel for the video. Opened with [placement key, award, message text id,
// value, icon sprite name, reward action, confirm action or nothing, group id], the outputs of
// MIncentiveVideoModule::PopUpTypeVideo with the caller's two actions.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/object/Handle.h"
#include "game/base/MPanel.h"

namespace Lurix {

class IncentiveVideoWindowPanelView;

class MIncentiveVideoWindowPanel : public MPanel {
    ENGINE_TYPE(MIncentiveVideoWindowPanel, MPanel)

    static constexpr int32_t kTitleText = 101812;
    static constexpr int32_t kConfirmText = 101810;

    MIncentiveVideoWindowPanel() : MPanel("incentive_video_window_panel") {}

    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;

    void OnCloseBtnClick();
    void OnConfirmBtnClick();

    int32_t adKey() const { return _adKey; }
    const std::vector<int32_t>& award() const { return _award; }
    int32_t value() const { return _value; }
    int32_t group() const { return _group; }
    IncentiveVideoWindowPanelView* view() const;

  private:
    engine::Handle<IncentiveVideoWindowPanelView> _view;
    int32_t _adKey = 0;
    std::vector<int32_t> _award;
    int32_t _value = 0;
    int32_t _group = 0;
    std::function<void()> _callback;
    std::function<void()> _clickCallback;
};

}  // namespace Lurix
