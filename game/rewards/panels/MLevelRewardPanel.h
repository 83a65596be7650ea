// The level-reward panel: ten treasure boxes, one key each; it closes itself a second after the
// last key is spent.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Handle.h"
#include "game/base/MPanel.h"

namespace Lurix {

// Holds the state of one opening: the bound view, the boxes and the error flag. Open fills it and
// Close empties the boxes, while outside code can read it through the const accessors and refresh
// the key label with setKeyNum.
class LevelRewardView;
class MLevelRewardItem;

class MLevelRewardPanel : public MPanel {
    ENGINE_TYPE(MLevelRewardPanel, MPanel)

    static constexpr int32_t kTitleText = 102202;
    static constexpr float kStagger = 0.1f;

    MLevelRewardPanel() : MPanel("level_reward_panel") {}

    void DoStart() override;
    std::vector<std::string> PreLoadComponents(const VArgs& args) override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;

    void setKeyNum();
    void InitRewardItem();
    void OpenAnim(MLevelRewardItem& box, float delay);
    void OnClickCloseButton();

    const std::vector<std::shared_ptr<MLevelRewardItem>>& boxes() const { return _boxes; }
    bool isError() const { return _isError; }
    LevelRewardView* view() const;

  private:
    void ClearBoxes();

    engine::Handle<LevelRewardView> _view;
    std::vector<std::shared_ptr<MLevelRewardItem>> _boxes;
    VPanel* _curBottomPanel = nullptr;
    // True when a box of the current opening lacked the rect or canvas group its animation needs;
    // OnClickCloseButton does nothing while it is false.
    bool _isError = false;
};

}  // namespace Lurix
