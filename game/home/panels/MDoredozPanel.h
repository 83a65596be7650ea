// The harvest dialog: the income of the crops' shared harvest and its count-down while it grows;
// once ripe, collect it, or collect it twice after a rewarded video. The basket shows the crops
// unlocked in the current farm scene and opens the product list.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/Subscription.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "game/base/MPanel.h"
#include "game/home/panels/DoredozView.h"
#include "game/monetisation/MIncentiveVideoModule.h"

namespace Lurix {

class MDoredozPanel : public MPanel {
    ENGINE_TYPE(MDoredozPanel, MPanel)

    static constexpr int32_t kVideoKey = 1006;
    static constexpr int32_t kRipeTitle = 100401;
    static constexpr int32_t kGrowingTitle = 100409;
    static constexpr int32_t kIncomeLabel = 100402;
    static constexpr int32_t kCollectLabel = 100406;
    static constexpr int32_t kCountDownLabel = 100407;
    static constexpr int32_t kDoubleLabel = 100410;
    static constexpr float kPressScale = 0.85f;
    static inline const engine::Vector3 startPos{30, 371, 0};

    MDoredozPanel() : MPanel("doredoz_panel") {}

    DoredozView* view() const { return _view.get(); }
    // The crop pictures by scene and crop.
    const std::map<int32_t, std::map<int32_t, engine::Handle<engine::RectTransform>>>& pictures() const {
        return _sceneID2CropID2ImageDict;
    }
    // Where a picture stands in the layout, as the template placed it.
    engine::Vector3 restPosition(int32_t sceneID, int32_t cropID) const;

    // The remaining growth time as the dialog shows it: 3600 s reads 60:00.
    static std::string CountDownText(int32_t seconds);

    void DoStart() override;
    void DoUpdate() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool releaseAtlasWhenClosed = false) override;

    void OnGatherAble(bool ripe);
    void RefreshBasket();
    void OnClickCloseButton();
    void OnClickBgButton();
    void OnClickBasketButton();
    void OnClickCollectButton();
    void OnClickDoubleButton();
    // The reward of the video: twice the harvest.
    void DoubleCollect();

  private:
    void Collect(int32_t times);
    void ShowCountDown();
    int32_t RemainingSeconds() const;

    struct Rest {
        engine::Vector3 position;
        engine::Vector3 rotation;
    };

    engine::Handle<DoredozView> _view;
    std::shared_ptr<const Incentive_videoRowData> _videoData;
    std::map<int32_t, std::map<int32_t, engine::Handle<engine::RectTransform>>> _sceneID2CropID2ImageDict;
    std::map<const engine::RectTransform*, Rest> _restPlaces;
    // On the harvest while open.
    engine::Subscription _gatherSubscription;
    bool _started = false;
};

}  // namespace Lurix
