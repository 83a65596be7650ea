// The screen between the home screen and a level. On the way to a level it loads the level's card
// layouts, counts their special cards, pre-creates the card views and the level's panels and
// closes once every load has answered; on the way home it closes the level's panels and gives
// the home screen back. MLevelModule::isGoToGame at Opened picks the way; Closed clears it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/object/Handle.h"
#include "game/shell/MPanel.h"
#include "game/shell/panels/OtherLoadingView.h"

namespace engine {
class Object;
}

namespace Lurix {

class LayoutSheetData;
class LevelRowData;
class MHomePanel;

class MLoadingPanel : public MPanel {
    ENGINE_TYPE(MLoadingPanel, MPanel)

    // The loads every level waits for: five panels, the coin effects and the plain card views.
    static constexpr int32_t kFixedLoads = 7;
    static constexpr uint32_t kFlyCoins = 50;
    static constexpr float kHomeCloseDelay = 0.2f;

    MLoadingPanel() : MPanel("other_loading_panel") {}

    // The short path of a layout table asset.
    static std::string LayoutPath(const std::string& layoutName);
    // The first layout of the row that the package does not hold (empty: none missing). A level
    // naming one is refused before its entry is paid: it would deal an empty board.
    static std::string MissingLayout(const LevelRowData& row);

    OtherLoadingView* view() const { return _view.get(); }
    const std::shared_ptr<LayoutSheetData>& layoutData() const { return _layoutData; }
    const std::shared_ptr<LevelRowData>& levelRowData() const { return _levelRowData; }
    int32_t loadTotalNum() const { return _loadTotalNum; }
    int32_t load_index() const { return _load_index; }
    // The loads that have answered since the panel opened.
    int32_t loadBackNum() const { return _loadBackNum; }

    // Special cards counted over the level's layouts.
    uint32_t grass = 0;
    uint32_t key = 0;
    uint32_t lockByWater = 0;
    uint32_t lockset = 0;
    uint32_t sun = 0;
    uint32_t water = 0;
    uint32_t special = 0;
    uint32_t increase = 0;

    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Opened() override;
    void Closed() override;
    void DoLateUpdate() override;
    void DoDestroy() override;

  private:
    void GoToGame();
    void GoHome();
    // Requests the next layout, or the level's assets once none is left.
    void LoadNextLayout();
    void OnLayoutLoaded(const std::string& path, engine::Object* asset);
    void CountCards(const LayoutSheetData& layout);
    void RequestAssets();
    // One answered load; the last one closes the panel.
    void OnLoadBack();
    void CloseWhenDone();
    void ClosedToGame();
    void ClosedToHome();

    std::weak_ptr<MHomePanel> _homePanel;
    engine::Handle<OtherLoadingView> _view;
    std::shared_ptr<LayoutSheetData> _layoutData;
    std::shared_ptr<LevelRowData> _levelRowData;
    int32_t _loadTotalNum = 0;
    int32_t _load_index = 0;
    int32_t _loadBackNum = 0;
    // The way chosen at Opened.
    bool _goToGame = false;
    engine::TweenPtr _closeCall;
    // One use per layout request of the way in, given back on the way home.
    std::vector<std::string> _heldLayoutPaths;
};

}  // namespace Lurix
