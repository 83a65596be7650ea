// One treasure box of the level-reward panel: a tap spends a key and opens it on the next reward
// of the box cycle.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "game/base/MPoolUIComponent.h"

namespace Lurix {

class LevelRewardItemView;

class MLevelRewardItem : public MPoolUIComponent {
    ENGINE_TYPE(MLevelRewardItem, MPoolUIComponent)

    static constexpr const char* kTemplateName = "level_reward_item";

    explicit MLevelRewardItem(engine::SceneObject* parent);

    void InitItem();
    void OnGetRewardClick();
    void DoDestroy() override;
    // The picture of a box's item; empty for an item a box does not add.
    static std::string RewardSprite(int32_t item);

    LevelRewardItemView* view() const;

  private:
    engine::Handle<LevelRewardItemView> _view;
    engine::Subscription _clickSubscription;
};

}  // namespace Lurix
