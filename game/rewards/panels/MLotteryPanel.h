// The lottery wheel's screen: a backdrop, the fireworks and the wheel component, which does the
// spinning. Opened from the home icon with no arguments; it takes the home screen's place.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/VView.h"
#include "game/base/MPanel.h"

namespace Lurix {

class MLotteryTurnTable;

class LotteryView : public VView {
    ENGINE_TYPE(LotteryView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::RectTransform> lottery_box_rect;
    engine::Handle<engine::RectTransform> turn_tabel_parent_rect;
    engine::Handle<engine::RectTransform> effect_yanhua_rect;

  protected:
    void BindFields() override;
};

class MLotteryPanel : public MPanel {
    ENGINE_TYPE(MLotteryPanel, MPanel)
    MLotteryPanel() : MPanel("lottery_panel") {}

    // The wheel is turning or its result is still on screen.
    bool IsMoving() const;

    std::vector<std::string> PreLoadComponents(const VArgs& args) override;
    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;

    void OnClickCloseButton();
    void playFireEffect();
    void hideFireEffect();

    MLotteryTurnTable* turnTable() const { return _lotteryTurnTable.get(); }

  private:
    engine::Handle<LotteryView> _view;
    std::shared_ptr<MLotteryTurnTable> _lotteryTurnTable;
};

}  // namespace Lurix
