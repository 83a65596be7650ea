// The Festival event's screen over the level background: the level tab (chapter, level, Play by
// ticket or coins), the missions tab and the egg shop, the chapter countdown, and the way home.
#pragma once

#include "engine/math/Vector3.h"
#include "game/shell/MPanel.h"

namespace Lurix {

class MFestivalItem;

class MFestivalPanel : public MPanel {
    ENGINE_TYPE(MFestivalPanel, MPanel)

    MFestivalPanel() : MPanel("festival_panel") {}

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
};

}  // namespace Lurix
