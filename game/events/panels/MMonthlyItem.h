// One row of the Monthly panel's lists: a mission of the current chapter (icon, title,
// description, progress bar and state button; the claim) or an offer of the seed shop (goods,
// price, the month's stock and the unlock by ladder position; the purchase). The panel decides
// which rows exist and in which order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "game/base/records/EventRecords.h"
#include "game/events/panels/MEventItem.h"

namespace Lurix {

class VRowData;
class MArchiveModule;
class MMonthlyPanel;
class MMonthlyMissionDynamicData;
class Monthly_missionRowData;
class Monthly_shopRowData;

class MMonthlyItem : public MEventItem {
    ENGINE_TYPE(MMonthlyItem, MEventItem)

    static constexpr const char* kTemplateName = "monthly_item";
    static constexpr const char* kShopSource = "MonthlyChallenge";
    static constexpr int32_t kUnlockText = 103058;
    static constexpr int32_t kLeftText = 103059;
    static constexpr int32_t kSoldOutText = 103060;

    // With isShop, data is a Monthly_shop row and record is null; otherwise data is the
    // record's Monthly_mission row.
    MMonthlyItem(engine::SceneObject* parent, std::shared_ptr<VRowData> data, bool isShop,
                 std::shared_ptr<MMonthlyMissionDynamicData> record);

    // The offer's stock of the month: purchases left, sold out.
    void JudgeExchangeNum();

    const std::shared_ptr<Monthly_missionRowData>& missionData() const { return _missionData; }
    const std::shared_ptr<Monthly_shopRowData>& shopData() const { return _shopData; }
    MMonthlyMissionDynamicData* missionRecord() const { return _mission_dynamic_data.get(); }
    const MonthlyShopStruct& shopStruct() const { return m_shop_struct; }
    MonthlyItemView* monthlyView() const;

  protected:
    const VPanel* panel() const override;
    void InitShopItem() override;
    int32_t currencyItem() const override;
    const char* shopSource() const override { return kShopSource; }
    bool playsClickSound() const override { return true; }
    bool scalesEveryGoods() const override { return true; }
    bool fadesBoughtCardBack() const override { return false; }
    void PanelShowLevels() override;
    void PanelFlyCurrency(const engine::Vector3& worldPos) override;
    void PanelRefreshBadges() override;
    void PanelAfterPay() override;
    void PanelAfterGoods() override;
    void BeforePay() override;
    void AfterItemGoods() override;

  private:
    std::shared_ptr<Monthly_missionRowData> _missionData;
    std::shared_ptr<Monthly_shopRowData> _shopData;
    std::shared_ptr<MMonthlyMissionDynamicData> _mission_dynamic_data;
    std::shared_ptr<MMonthlyPanel> _monthlyPanel;
    MonthlyShopStruct m_shop_struct;
};

// The seed that flies from a claimed row to the missions page's seed count.
class MMonthlyEnergyItem : public MEventFlyItem {
    ENGINE_TYPE(MMonthlyEnergyItem, MEventFlyItem)

    static constexpr const char* kTemplateName = "monthly_energy_item";

    MMonthlyEnergyItem(engine::SceneObject* parent, engine::Vector2 startPos, engine::Vector2 endPos,
                       float flightTime);
};

}  // namespace Lurix
