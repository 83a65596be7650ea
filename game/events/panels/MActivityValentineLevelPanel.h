// The event ladder in its Valentine skin, the ladder screen the UI module registers: four paid
// gift packs and two free gifts on its gift tab, ordered by the player's A/B team.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "game/events/panels/MActivityLevelPanel.h"

namespace Lurix {

class MActivityValentineLevelPanel : public MActivityLevelPanel {
    ENGINE_TYPE(MActivityValentineLevelPanel, MActivityLevelPanel)

    static constexpr const char* kTemplateName = "activity_valentine_level_panel";

    MActivityValentineLevelPanel() : MActivityLevelPanel(kTemplateName) {}

    void InitMysteryGiftPanel() override;
    void InitGiftFreeWildRewardItem() override;
    void OnClickGiftFreeDialogWild() override;

    ActivityValentineLevelView* valentineView() const;
    // The cells in the order they stand (1 to 6, or 4, 5, 6, 1, 2, 3 for team B).
    static std::vector<int32_t> CellOrder(bool teamB);

  protected:
    std::string PageTemplate() const override;
    std::shared_ptr<MActivityLevelPage> MakePage(engine::SceneObject* parent, int32_t index) override;
    void ChooseGiftPage() override;
    void AfterFreeGift(bool giftB) override;
    void UpdateLanguage() override;
    std::vector<engine::RectTransform*> SmallDialogs() const override;

  private:
    bool TeamB() const;
    // The places of the six gift cells in the row, in the template's order.
    std::vector<engine::Vector2> _giftSlots;
};

}  // namespace Lurix
