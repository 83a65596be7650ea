// The card-back choice: one item per card back the player owns, in the order they were gained;
// choosing one writes it into the archive at once, and the cards built from then on show it on
// the main and expert ladders.
#pragma once

#include <memory>
#include <vector>

#include "engine/object/Handle.h"
#include "game/base/MPanel.h"
#include "game/play/panels/PokerBackStyleView.h"

namespace Lurix {

class MPokerBackStyleItem;

class MPokerBackStylePanel : public MPanel {
    ENGINE_TYPE(MPokerBackStylePanel, MPanel)

    static constexpr int32_t kTitleText = 100231;
    MPokerBackStylePanel() : MPanel("poker_back_style_panel") {}

    void DoStart() override;
    std::vector<std::string> PreLoadComponents(const VArgs& args) override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;

    void OnClickCloseButton();
    void UpdateAllPokerStatue();
    const std::vector<std::shared_ptr<MPokerBackStyleItem>>& items() const { return _poker_back_style_list; }

  private:
    engine::Handle<PokerBackStyleView> _view;
    std::vector<std::shared_ptr<MPokerBackStyleItem>> _poker_back_style_list;
};

}  // namespace Lurix
