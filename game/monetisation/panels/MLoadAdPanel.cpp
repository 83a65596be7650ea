// Plays one advertisement.
#include "game/monetisation/panels/MLoadAdPanel.h"

#include <string>

#include "engine/device/Ads.h"
#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MLoadAdPanel, "Lurix.MLoadAdPanel")

VArgs MLoadAdPanel::Args(int32_t key, int32_t value, OnReward onReward, int32_t group, int32_t kind) {
    return VArgs{key, value, std::move(onReward), group, kind};
}

void MLoadAdPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    int32_t key = 0;
    int32_t kind = 0;
    OnReward onReward;
    if (args.size() >= 5) {
        if (const auto* k = std::any_cast<int32_t>(&args[0])) key = *k;
        if (const auto* r = std::any_cast<OnReward>(&args[2])) onReward = *r;
        if (const auto* t = std::any_cast<int32_t>(&args[4])) kind = *t;
    }
    const std::weak_ptr<VLogic> self = weak_from_this();
    auto done = [self, onReward, kind](engine::AdResult result) {
        if (kind == 0 && result == engine::AdResult::Completed && onReward) onReward();
        if (self.expired()) return;
        if (const auto ui = V::UIModule()) ui->ClosePanel<MLoadAdPanel>();
    };
    auto& ads = engine::Ads::current();
    const std::string placement = std::to_string(key);
    if (kind == 1) {
        ads.ShowInterstitial(placement, std::move(done));
    } else {
        ads.ShowRewardedVideo(placement, std::move(done));
    }
}

}  // namespace Lurix
