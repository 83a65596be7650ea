// The Monthly event's screen over the level background: the level tab (Play by energy, the
// refill and month countdowns), the missions tab and the stocked seed shop, and the way home.
#pragma once

#include "engine/math/Vector3.h"
#include "game/shell/MPanel.h"

namespace Lurix {

class MMonthlyItem;

class MMonthlyPanel : public MPanel {
    ENGINE_TYPE(MMonthlyPanel, MPanel)

    MMonthlyPanel() : MPanel("monthly_panel") {}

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
};

}  // namespace Lurix
