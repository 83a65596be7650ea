// The rules of the base that name the features: which panels hold the back key or go first, which
// close with a scene, and which sheet a table asked for without a name reads; and what the base reads
// from the features: the ladder the game is on, the festival's judgement of its level, the number of
// rewarded-video groups, the farm tasks and the level wins the unlocks hear, and the device's country
// the segment tests read. The startup installs them before main, as it is the one folder that knows
// every feature.
#include <memory>
#include <string_view>
#include <utility>

#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/base/HalcySDKUtil.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/base/MPanel.h"
#include "game/base/MPoolModule.h"
#include "game/base/MScene.h"
#include "game/base/MSegmengtModule.h"
#include "game/base/MTools.h"
#include "game/base/MUnlockTrack.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/base/tables/ProductSheetData.h"
#include "game/events/MFestivalModule.h"
#include "game/events/MMonthlyModule.h"
#include "game/events/panels/MFestivalPanel.h"
#include "game/events/panels/MMonthlyPanel.h"
#include "game/guide/panels/MGuidePanel.h"
#include "game/home/MTaskModule.h"
#include "game/home/panels/MSceneTitlePanel.h"
#include "game/levels/panels/MPausePanel.h"
#include "game/monetisation/MIncentiveVideoModule.h"
#include "game/monetisation/panels/MFacebookConnectedLossPanel.h"
#include "game/monetisation/panels/MFacebookConnectedSuccessPanel.h"
#include "game/play/MDealEntry.h"
#include "game/rewards/panels/MLotteryPanel.h"
#include "game/rewards/panels/MSuperLotteryPanel.h"
#include "game/shell/panels/MRestoreProgressPanel.h"

namespace Lurix {

namespace {

bool BackKeyRule(MPanel& panel) {
    const auto ui = V::UIModule();
    if (!ui) return false;
    const auto guide = ui->GetPanel<MGuidePanel>();
    if (!dynamic_cast<MPausePanel*>(&panel) && guide && guide->currentDyData != nullptr) return true;
    // The event panels stand in for the home screen: back would leave the player over the level
    // background with no way on, from them and from anything above them (their help pages).
    const auto festival = ui->GetPanel<MFestivalPanel>();
    if (festival && festival->isOpened()) return true;
    const auto monthly = ui->GetPanel<MMonthlyPanel>();
    if (monthly && monthly->isOpened()) return true;
    const auto lottery = ui->GetPanel<MLotteryPanel>();
    if (lottery && lottery->isOpened() && lottery->IsMoving()) return true;
    const auto superLottery = ui->GetPanel<MSuperLotteryPanel>();
    if (superLottery && superLottery->isOpened() && superLottery->isMoving()) return true;

    // The sign-in results and the restore dialog go first, over whatever panel got the key.
    for (const auto& first :
         {std::static_pointer_cast<VPanel>(ui->GetPanel<MFacebookConnectedSuccessPanel>()),
          std::static_pointer_cast<VPanel>(ui->GetPanel<MFacebookConnectedLossPanel>()),
          std::static_pointer_cast<VPanel>(ui->GetPanel<MRestoreProgressPanel>())}) {
        if (first && first->isOpened()) {
            ui->ClosePanel(first.get(), false, nullptr, false);
            return true;
        }
    }
    return false;
}

void CloseScenePanels(VUIModule& ui) {
    // The tutorial and the area title outlive a scene; the loading panels are never closed this way.
    ui.ClosePanel({&MGuidePanel::StaticType(), &MSceneTitlePanel::StaticType()}, true);
}

ELevel CurrentLadder() {
    const auto levels = V::Module<MLevelModule>();
    return levels ? levels->e_level : ELevel::AllLevels;
}

// Level tables asked for without a name follow the ladder the game is on; product tables, the
// monthly event.
std::string_view DefaultSheetName(const engine::TypeInfo& type) {
    if (type.Is(LevelSheetData::StaticType())) return MDealEntry::LadderTable(CurrentLadder());
    if (type.Is(ProductSheetData::StaticType())) {
        const auto monthly = V::Module<MMonthlyModule>();
        return monthly && monthly->monthlyIsOpen() ? "product_A" : "product_B";
    }
    return {};
}

void JudgeFestivalLevel() {
    if (const auto festival = V::Module<MFestivalModule>()) festival->JudgeFestivalLevel();
}

int32_t VideoGroupCount() {
    const auto videos = V::Module<MIncentiveVideoModule>();
    return videos ? videos->GetTotalGroupNum() : 0;
}

std::shared_ptr<MTaskDynamicData> TaskData(int32_t key) {
    const auto tasks = V::Module<MTaskModule>();
    return tasks ? tasks->GetTaskData(key) : nullptr;
}

engine::Subscription HearTaskFinish(MUnlockSources::TaskHandler handler) {
    const auto tasks = V::Module<MTaskModule>();
    if (!tasks) return {};
    return engine::Subscription(tasks, tasks->onTaskFinish, std::move(handler));
}

engine::Subscription HearLevelSuccess(MUnlockSources::LevelHandler handler) {
    const auto levels = V::Module<MLevelModule>();
    if (!levels) return {};
    return engine::Subscription(levels, levels->onLevelSuccess, std::move(handler));
}

// All are function pointers, constant-initialised to null, so no order of initialisation can undo
// this.
[[maybe_unused]] const bool kInstalled = [] {
    MPanel::backKeyRule = &BackKeyRule;
    MScene::closeScenePanels = &CloseScenePanels;
    MSheetDataPool::defaultSheetName = &DefaultSheetName;
    MTools::currentLadder = &CurrentLadder;
    MTools::judgeFestivalLevel = &JudgeFestivalLevel;
    MArchiveModule::videoGroupCount = &VideoGroupCount;
    MUnlockTrack::sources = {&TaskData, &HearTaskFinish, &HearLevelSuccess};
    MSegmengtModule::deviceCountry = &HalcySDKUtil::GetGeo;
    return true;
}();

}  // namespace

}  // namespace Lurix
