// The game panel base.
#include "game/base/MPanel.h"

#include "engine/ui/Input.h"
#include "framework/core/V.h"
#include "game/base/MUIModule.h"
#include "game/events/panels/MFestivalPanel.h"
#include "game/events/panels/MMonthlyPanel.h"
#include "game/guide/panels/MGuidePanel.h"
#include "game/levels/panels/MPausePanel.h"
#include "game/monetisation/panels/MFacebookConnectedLossPanel.h"
#include "game/monetisation/panels/MFacebookConnectedSuccessPanel.h"
#include "game/rewards/panels/MLotteryPanel.h"
#include "game/rewards/panels/MSuperLotteryPanel.h"
#include "game/shell/panels/MRestoreProgressPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MPanel, "Lurix.MPanel")

MPanel::MPanel(const std::string& templateName, int32_t depth)
    : VPanel(MUIModule::GetUIAssetShortPath(templateName, EUIAsset::Panel), depth) {}

void MPanel::DoUpdate() {
    VPanel::DoUpdate();
    if (!engine::Input::GetKeyDown(engine::Key::Back)) return;
    if (!isOpened() && !requestOpened()) return;
    const auto ui = V::UIModule();
    if (ui && ui->IsPanelOnTop(this, false, nullptr, false)) OnKeydownBackspace();
}

void MPanel::OnKeydownBackspace() {
    const auto ui = V::UIModule();
    if (!ui) return;
    const auto guide = ui->GetPanel<MGuidePanel>();
    if (!dynamic_cast<MPausePanel*>(this) && guide && guide->currentDyData != nullptr) return;
    // The event panels stand in for the home screen: back would leave the player over the level
    // background with no way on, from them and from anything above them (their help pages).
    const auto festival = ui->GetPanel<MFestivalPanel>();
    if (festival && festival->isOpened()) return;
    const auto monthly = ui->GetPanel<MMonthlyPanel>();
    if (monthly && monthly->isOpened()) return;
    const auto lottery = ui->GetPanel<MLotteryPanel>();
    if (lottery && lottery->isOpened() && lottery->IsMoving()) return;
    const auto superLottery = ui->GetPanel<MSuperLotteryPanel>();
    if (superLottery && superLottery->isOpened() && superLottery->isMoving()) return;

    // The sign-in results and the restore dialog go first, over whatever panel got the key.
    for (const auto& first :
         {std::static_pointer_cast<VPanel>(ui->GetPanel<MFacebookConnectedSuccessPanel>()),
          std::static_pointer_cast<VPanel>(ui->GetPanel<MFacebookConnectedLossPanel>()),
          std::static_pointer_cast<VPanel>(ui->GetPanel<MRestoreProgressPanel>())}) {
        if (first && first->isOpened()) {
            ui->ClosePanel(first.get(), false, nullptr, false);
            return;
        }
    }
    ui->ClosePanel(this, false, nullptr, false);
}

}  // namespace Lurix
