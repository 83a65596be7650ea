// The Festival event.
#include "game/events/panels/MFestivalPanel.h"

#include "game/events/panels/MFestivalItem.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MFestivalPanel, "Lurix.MFestivalPanel")

void MFestivalPanel::OnClickRebornQuest() {}
void MFestivalPanel::ObtainEggAnim(MFestivalItem*, const engine::Vector3&) {}
void MFestivalPanel::SetShopButtonWarn() {}
void MFestivalPanel::SetEaserNoteButtonWarn() {}
void MFestivalPanel::UpdateItemShopButtonStatus() {}
void MFestivalPanel::UpdateEggNum() {}
void MFestivalPanel::RollItemNum() {}

}  // namespace Lurix
