// The pop-up shown once for each newly unlocked crop (with the coins it adds to every harvest) and
// for each building that reaches its last level with an income bonus (with the bonus in percent).
// Each opening shows the next record of the UI module's queue, in unlock order.
#pragma once

#include <memory>
#include <string>

#include "engine/object/Handle.h"
#include "game/base/MPanel.h"
#include "game/base/records/MDynamicData.h"
#include "game/home/panels/ProductViews.h"

namespace Lurix {

class MProductUnlockedPanel : public MPanel {
    ENGINE_TYPE(MProductUnlockedPanel, MPanel)

    static constexpr int32_t kCropTitle = 100801;
    static constexpr int32_t kCropLine = 100802;
    static constexpr int32_t kBuildingTitle = 100803;
    static constexpr int32_t kBuildingLine = 100804;
    static constexpr int32_t kOkText = 100805;
    static constexpr float kFlashDegreesPerSecond = 30;

    MProductUnlockedPanel() : MPanel("product_unlocked_panel") {}

    ProductUnlockedView* view() const { return _view.get(); }
    const std::shared_ptr<MDynamicData>& data() const { return _data; }

    // A building's bonus as the pop-up writes it: 0.1 reads +10%, 0.125 reads +12.5%.
    static std::string BonusText(float addition);

    void DoStart() override;
    void DoUpdate() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool releaseAtlasWhenClosed = false) override;
    void OnClickOkButton();

  private:
    engine::Handle<ProductUnlockedView> _view;
    std::shared_ptr<MDynamicData> _data;
    bool _started = false;
};

}  // namespace Lurix
