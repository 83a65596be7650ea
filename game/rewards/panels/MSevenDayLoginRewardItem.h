// One day of the seven-day page: its box with the day number, the coins and the item it pays, and
// a claim button by its status (claim a due day, regain a passed one by a video, none otherwise).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "game/base/MPoolUIComponent.h"

namespace Lurix {

class ItemRowData;
class MArchiveModule;
class MSevenDayLoginModule;
class Seven_day_loginRowData;
class SevenDayLoginRewardItemView;

class MSevenDayLoginRewardItem : public MPoolUIComponent {
    ENGINE_TYPE(MSevenDayLoginRewardItem, MPoolUIComponent)

    static constexpr const char* kTemplateName = "seven_day_login_reward_item";
    static constexpr const char* kClaimState = "[bottom][image]";
    static constexpr const char* kRewardState = "[reward][image]";
    static constexpr int32_t kRegainVideo = 1012;
    static constexpr float kClaimSeconds = 1.0f;
    static constexpr float kFadeSeconds = 0.8f;

    MSevenDayLoginRewardItem(engine::SceneObject* parent, std::shared_ptr<Seven_day_loginRowData> row);

    void InitItem();
    void InitItemImage();
    void playFadeAnim();
    void DoDestroy() override;
    static std::string GetImageName(int32_t itemKey);

    void OnGetRewardClick();
    void GetAward();
    void watchVideo();
    void WatchFail();

    const std::shared_ptr<Seven_day_loginRowData>& current_data() const { return _current_data; }
    SevenDayLoginRewardItemView* view() const;

  private:
    void SetSprite(engine::Image* image, const std::string& name, bool nativeSize);

    engine::Handle<SevenDayLoginRewardItemView> _view;
    std::shared_ptr<Seven_day_loginRowData> _current_data;
    std::shared_ptr<ItemRowData> _itemRowData;
    std::shared_ptr<MSevenDayLoginModule> _module;
    std::shared_ptr<MArchiveModule> _archive;
    // Bumped on every destruction, so that a late delayed call or video of an earlier use of the
    // pooled copy does nothing.
    uint64_t _use = 0;
    engine::Subscription _clickSubscription;
};

}  // namespace Lurix
