// The home screen's social-login award icon: a click asks the home screen for its interstitial
// check; pressed it shrinks. Nothing makes one yet.
#pragma once

#include "engine/core/Subscription.h"
#include "game/base/MPoolUIComponent.h"

namespace Lurix {

class FacebookAwardItemView;

class FacebookAwardItem : public MPoolUIComponent {
    ENGINE_TYPE(FacebookAwardItem, MPoolUIComponent)

    static constexpr const char* kTemplateName = "facebook_award_item";

    FacebookAwardItem(engine::SceneObject* parent, float x, float y);

    FacebookAwardItemView* itemView() const { return _view; }
    void DoDestroy() override;

  private:
    FacebookAwardItemView* _view = nullptr;
    engine::Subscription _clickSubscription;
};

}  // namespace Lurix
