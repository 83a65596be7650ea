// The event ladder in its Christmas skin: a twin of the Valentine screen with a smaller gift tab
// (two coin packs and free gift A) and a light animation. The UI module does not register it, so
// asking for it opens nothing.
#pragma once

#include "game/events/panels/MActivityLevelPanel.h"

namespace Lurix {

class MActivityChristmasLevelPanel : public MActivityLevelPanel {
    ENGINE_TYPE(MActivityChristmasLevelPanel, MActivityLevelPanel)

    static constexpr const char* kTemplateName = "activity_christmas_level_panel";

    MActivityChristmasLevelPanel() : MActivityLevelPanel(kTemplateName) {}

    void Opened() override;
    void Closed() override;
    void InitMysteryGiftPanel() override;
    void InitGiftFreeWildRewardItem() override;
    // Free gift B has no dialog in this skin.
    void OnClickGiftFreeDialogWild() override {}

    ActivityChristmasLevelView* christmasView() const;

  protected:
    std::string PageTemplate() const override;
    std::shared_ptr<MActivityLevelPage> MakePage(engine::SceneObject* parent, int32_t index) override;
    void ChooseGiftPage() override {}
    void AfterFreeGift(bool) override {}
    void ShowPlayArea(bool complete) override;
    void RebuildPlayLayoutAfterClaim() override {}
};

}  // namespace Lurix
