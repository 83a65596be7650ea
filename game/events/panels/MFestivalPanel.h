// The Festival event's screen over the level background: the level tab (chapter, level, Play by
// ticket or coins), the missions tab and the egg shop, the chapter countdown, and the way home.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/events/panels/MEventMissionPanel.h"

namespace Lurix {

class MFestivalItem;
class MFestivalModule;

class MFestivalPanel : public MEventMissionPanel {
    ENGINE_TYPE(MFestivalPanel, MEventMissionPanel)

    static constexpr int32_t kLevelTabText = 102929;
    static constexpr int32_t kMissionsTabText = 102930;
    static constexpr int32_t kShopTabText = 102931;
    static constexpr int32_t kHelpText = 102932;
    static constexpr int32_t kPlayText = 100501;

    MFestivalPanel();

    void DoStart() override;

    // Shows the level tab (also the to-do button of a running mission row).
    void OnClickRebornQuest();
    // A claimed mission row: its egg flies from startPos (world) to the egg count, the row rises
    // and fades out.
    void ObtainEggAnim(MFestivalItem* item, const engine::Vector3& startPos);
    // The shop tab's red dot, shown exactly when something in the shop can be bought.
    void SetShopButtonWarn();
    // The missions tab's red dot, shown exactly when new missions came.
    void SetEaserNoteButtonWarn();
    // Rows whose price the eggs owned no longer reach stop taking presses.
    void UpdateItemShopButtonStatus();
    // The shop page's egg count.
    void UpdateEggNum();
    // The missions page's egg count rolls up to the eggs owned (a flying egg's arrival).
    void RollItemNum();

    FestivalPanelView* view() const { return ViewAs<FestivalPanelView>(); }
    std::vector<MFestivalItem*> festivalItems() const;

  protected:
    void TakeModules() override;
    bool EventIsOpen() override;
    bool InitEventChapter() override;
    bool HasChapter() const override;
    int32_t NextMissionTime() override;
    int64_t PeriodStartTicks() const override;
    bool MissionsAllFinished() const override;
    bool ShopCanExchange() const override;
    int32_t& PlayTime() override;
    bool& IsLoadAssets() override;
    ELevel Ladder() const override;
    EItem Currency() const override { return EItem::FESTIVAL_ITEM; }
    std::vector<std::string> RowComponents() const override;
    void OpenHelp() override;
    void CloseSelf() override;
    bool PayForPlay() override;
    void RefundPlay() override;
    void UpdateLanguage() override;
    void ShowLevelPage() override;
    void BuildMissionRows() override;
    void BuildShopRows() override;
    void UpdateWarns() override;
    void RowEntrance(MPoolUIComponent* row) override;

  private:
    std::shared_ptr<MFestivalModule> _festivalModule;
    // What the last Play took: item and count.
    EItem _paidItem = EItem::GOLD;
    int32_t _paidCount = 0;
    int32_t _playTimeFallback = 0;
    bool _loadFallback = false;
};

}  // namespace Lurix
