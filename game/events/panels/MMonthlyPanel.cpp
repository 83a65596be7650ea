// The Monthly event.
#include "game/events/panels/MMonthlyPanel.h"

#include "game/events/panels/MMonthlyItem.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MMonthlyPanel, "Lurix.MMonthlyPanel")

void MMonthlyPanel::OnClickRebornQuest() {}
void MMonthlyPanel::ObtainEggAnim(MMonthlyItem*, const engine::Vector3&) {}
void MMonthlyPanel::SetShopButtonWarn() {}
void MMonthlyPanel::SetEaserNoteButtonWarn() {}
void MMonthlyPanel::UpdateItemShopButtonStatus() {}
void MMonthlyPanel::UpdateEggNum() {}
void MMonthlyPanel::RollItemNum() {}
void MMonthlyPanel::UpdateEnergyNum() {}

}  // namespace Lurix
