// The Monthly event's screen over the level background: the level tab (Play by energy, the
// refill and month countdowns), the missions tab and the stocked seed shop, and the way home.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/events/panels/MEventMissionPanel.h"

namespace Lurix {

class MMonthlyItem;
class MMonthlyModule;

class MMonthlyPanel : public MEventMissionPanel {
    ENGINE_TYPE(MMonthlyPanel, MEventMissionPanel)

    static constexpr int32_t kLevelTabText = 103001;
    static constexpr int32_t kMissionsTabText = 103002;
    static constexpr int32_t kShopTabText = 103003;
    static constexpr int32_t kMonthLeftText = 103004;
    static constexpr int32_t kLadderDoneText = 103005;
    static constexpr int32_t kNextTasksText = 103008;
    static constexpr int32_t kHelpText = 103009;
    static constexpr int32_t kPlayText = 103057;
    static constexpr int32_t kEnergyVideo = 1013;

    MMonthlyPanel();

    void DoStart() override;

    // Shows the level tab (also the to-do button of a running mission row and a new month).
    void OnClickRebornQuest();
    // A claimed mission row: its seed flies from startPos (world) to the seed count, the row
    // rises and fades out.
    void ObtainEggAnim(MMonthlyItem* item, const engine::Vector3& startPos);
    // The shop tab's red dot, shown exactly when something in the shop can be bought.
    void SetShopButtonWarn();
    // The missions tab's red dot: a mission to claim, or new missions.
    void SetEaserNoteButtonWarn();
    // Rows whose price the seeds owned no longer reach stop taking presses.
    void UpdateItemShopButtonStatus();
    // The shop page's seed count.
    void UpdateEggNum();
    // The missions page's seed count rolls up to the seeds owned (a flying seed's arrival).
    void RollItemNum();
    // The level tab's energy count (refilled energy granted).
    void UpdateEnergyNum();

    // The month's countdown after its text: "03d 07h", or "07h 05m" in the last day.
    static std::string MonthLeftText(int32_t seconds);
    // The refill countdown: "14m 05s".
    static std::string RefillText(int32_t seconds);
    // The task chapter countdown after its text: "03d07h", or "07h05m" in the last day.
    static std::string NextTasksText(int32_t seconds);
    // The shop's order: card backs in stock, then what can be bought, what cannot yet, the
    // locked rows and the sold-out ones, each group by key.
    static int32_t ShopGroup(bool cardBack, int32_t stock, int32_t level, int32_t unlock, int32_t seeds,
                             int32_t price);

    // The reward of a video offer: the energy of [10011, n], granted only for the offer this panel
    // made last and only once; any other award is refused with a content error.
    void OnEnergyVideo(uint32_t offer, const std::vector<int32_t>& award);
    // The offer whose reward is still owed (0: none).
    uint32_t pendingVideo() const { return _pendingVideo; }

    MonthlyPanelView* view() const { return ViewAs<MonthlyPanelView>(); }
    std::vector<MMonthlyItem*> monthlyItems() const;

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
    EItem Currency() const override { return EItem::HALCY_SEED; }
    std::vector<std::string> RowComponents() const override;
    void OpenHelp() override;
    void CloseSelf() override;
    bool PayForPlay() override;
    void RefundPlay() override;
    void AfterPlayPaid() override;
    void AfterPlayStarted() override;
    void OnItemChange(EItem key, int32_t old, int32_t now) override;
    void OnOpening() override;
    void UpdateWarns() override;
    bool MovesMissionsDot() const override { return true; }
    void RowEntrance(MPoolUIComponent* row) override;
    void OnSixtiethFrame() override;
    void AfterCountdown() override;
    bool SoundOnRelease() const override { return true; }
    void OnTabShown(ETab tab) override;
    void UpdateLanguage() override;
    void ShowLevelPage() override;
    void BuildMissionRows() override;
    void BuildShopRows() override;

  private:
    // Short of energy: the video offer of placement 1013, or the shop.
    void OfferEnergy();
    void ShowRefill();

    std::shared_ptr<MMonthlyModule> _monthlyModule;
    int32_t _paidEnergy = 0;
    // The video offer this panel made last; its reward is granted once, for it alone.
    uint32_t _videoOffer = 0;
    uint32_t _pendingVideo = 0;
    int32_t _playTimeFallback = 0;
    bool _loadFallback = false;
};

}  // namespace Lurix
