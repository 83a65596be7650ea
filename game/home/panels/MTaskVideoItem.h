// The task panel's video row: coins for a rewarded video of placement 1008, with its wait image
// while the offer is not available, and a coin fill and flying coins when it pays out.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "game/base/MPoolUIComponent.h"
#include "game/monetisation/MIncentiveVideoModule.h"

namespace Lurix {

class TaskVideoItemView;
class MTaskPanel;

class MTaskVideoItem : public MPoolUIComponent {
    ENGINE_TYPE(MTaskVideoItem, MPoolUIComponent)

    static constexpr const char* kTemplateName = "task_video_item";
    static constexpr int32_t kButtonText = 101810;
    static constexpr int32_t kWaitText = 101811;
    static constexpr int32_t kFlyCoins = 30;

    MTaskVideoItem(engine::SceneObject* parent, std::shared_ptr<const Incentive_videoRowData> row,
                   MTaskPanel* panel);

    TaskVideoItemView* itemView() const { return _view.get(); }
    bool isInAnim() const { return _isInAnim; }
    const std::vector<int32_t>& award() const { return _award; }

    // The award entry for a draw of 1 to proportion[0] + proportion[1]: the second past the first
    // weight; the only one when there is one.
    static std::vector<int32_t> ChooseAward(const Incentive_videoRowData& row, int32_t draw);

    void DoUpdate() override;
    void DoDestroy() override;
    void OnConfirmBtnClick();
    // The reward: the coin fill, the flying coins, the coins, then the row as before.
    void WatchAdsCallback();

  private:
    void ShowAvailability();

    engine::Handle<TaskVideoItemView> _view;
    std::shared_ptr<const Incentive_videoRowData> _videoData;
    std::weak_ptr<VLogic> _taskPanel;
    std::vector<int32_t> _award;
    int32_t _value = 0;
    bool _isInAnim = false;
    std::vector<engine::TweenPtr> _tweens;
    engine::Subscription _clickSubscription;
};

}  // namespace Lurix
