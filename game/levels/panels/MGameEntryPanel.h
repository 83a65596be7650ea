// The level entry dialog of the main and the expert ladder: the level's number and picture, its
// price, the player's tickets and keys, the progress to the next level-reward box and, while the
// tool basket runs, its strip. The play button takes a ticket or the coin price; short of both it
// offers a sale, the entry video or the shop. Once paid, EntryGame starts the loading screen.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"
#include "game/base/EItem.h"
#include "game/base/MPanel.h"
#include "game/rewards/MLevelRewardModule.h"

namespace Lurix {

class LevelRowData;
class MActivityItemComponent;
class MProgressLine;

class GameEntryPanelView : public VView {
    ENGINE_TYPE(GameEntryPanelView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::RectTransform> frame_rect;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Button> close_button;
    engine::Handle<engine::Text> event_text;
    engine::Handle<engine::RectTransform> activity_rect;
    engine::Handle<engine::Slider> progress_slider;
    engine::Handle<engine::RectTransform> progress_parent;
    engine::Handle<engine::RectTransform> reward_effect;
    engine::Handle<engine::Text> cost_label;
    engine::Handle<engine::Text> price_text;
    engine::Handle<engine::RectTransform> red_line;
    engine::Handle<engine::Button> play_button;
    engine::Handle<engine::Text> play_text;
    engine::Handle<engine::RectTransform> play_effect;
    engine::Handle<engine::Button> help_button;
    engine::Handle<engine::Image> level_picture;
    engine::Handle<engine::Text> picture_caption;
    // The vertical layout (v_) and the horizontal one (h_) of the tool basket's time.
    engine::Handle<engine::RectTransform> v_layout;
    engine::Handle<engine::RectTransform> v_ticket_bg;
    engine::Handle<engine::RectTransform> v_ticket_icon;
    engine::Handle<engine::Text> v_ticket_text;
    engine::Handle<engine::RectTransform> v_ticket_effect;
    engine::Handle<engine::RectTransform> v_key_bg;
    engine::Handle<engine::Text> v_key_text;
    engine::Handle<engine::RectTransform> h_layout;
    engine::Handle<engine::RectTransform> h_ticket_bg;
    engine::Handle<engine::RectTransform> h_ticket_icon;
    engine::Handle<engine::Text> h_ticket_text;
    engine::Handle<engine::RectTransform> h_ticket_effect;
    engine::Handle<engine::RectTransform> h_key_bg;
    engine::Handle<engine::Text> h_key_text;

  protected:
    void BindFields() override;
};

class MGameEntryPanel : public MPanel {
    ENGINE_TYPE(MGameEntryPanel, MPanel)

    static constexpr int32_t kMainTitleText = 100501;
    static constexpr int32_t kExpertTitleText = 102601;
    static constexpr int32_t kExpertCaptionText = 102603;
    static constexpr int32_t kCostLabelText = 100502;
    static constexpr int32_t kFreeText = 100504;
    static constexpr int32_t kEventText = 102401;
    static constexpr int32_t kPlayText = 100503;
    static constexpr int32_t kPlayByTicketText = 100505;
    static constexpr int32_t kEntryVideo = 1001;
    // The ticket's flight, then the play button's glow, then the entry.
    static constexpr float kFlySeconds = 1.5f;
    static constexpr float kGlowSeconds = 1.0f;
    // Beside the tool-basket strip (300 wide at the left edge) the 900-wide dialog is shrunk to
    // 0.8 and centred in the rest of the 1080-wide screen, so it neither overlaps the strip nor
    // runs off the right edge.
    static constexpr float kBasketFrameX = 150;
    static constexpr float kBasketFrameScale = 0.8f;

    MGameEntryPanel() : MPanel("game_entry_panel") {}

    std::vector<std::string> PreLoadComponents(const VArgs& args) override;
    // The atlases of the progress cells and the tool-basket strip.
    std::vector<std::string> PreLoadSpriteAtlas(const VArgs& args) override;
    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;
    void Closed() override;
    // Ignored while the ticket flies: the entry it pays for is already on its way, and closing
    // then would show home under a level that starts anyway.
    void OnKeydownBackspace() override {
        if (!_paying) OnClickCloseButton();
    }

    void OnClickNextButton();
    void OnClickCloseButton();
    void OnClickHelpButton();
    // The grant of the entry video: reward is [item, count]; anything but tickets is refused.
    void OnEntryVideoReward(const std::vector<int32_t>& reward);
    void KeepUnplayedEntry(EItem item, int32_t num);
    void EntryGame();

    GameEntryPanelView* entryView() const { return _view.get(); }
    int32_t curLevel() const { return _curLevel; }
    // The play button's two payments are under way: both buttons wait.
    bool paying() const { return _paying; }
    const std::vector<std::shared_ptr<MProgressLine>>& progressLines() const { return _progress_line; }
    const std::vector<std::shared_ptr<MActivityItemComponent>>& activityItems() const {
        return _activityItemComponent;
    }

  private:
    void SetUI();
    void initMiddle();
    void InitActivity();
    void OnTicketChange(EItem item, int32_t old, int32_t now);
    void SetButtonsActive(bool active);
    // The ticket flies from that widget to the play button; after the glow, then runs.
    void FlyTicketThen(engine::Component* from, std::function<void()> then);
    bool basketOpen() const;

    engine::Handle<GameEntryPanelView> _view;
    int32_t _curLevel = 0;
    std::shared_ptr<LevelRowData> _curLevelData;
    std::shared_ptr<Level_reward_groupRowData> _rewardData;
    // Destroys the progress cells and the strip of the last opening.
    void ClearParts();

    std::vector<std::shared_ptr<MProgressLine>> _progress_line;
    std::vector<std::shared_ptr<MActivityItemComponent>> _activityItemComponent;
    bool _paying = false;
    bool _basketLayout = false;
    // On the archive's items while open, for the ticket and key counts.
    engine::Subscription _ticketSubscription;
};

}  // namespace Lurix
