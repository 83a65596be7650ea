// The UI module's wiring to the game's features: every panel it registers, and the
// product-unlocked pop-up that the crop and building modules feed. It lives with the startup,
// the one folder that knows every feature, so that the panel manager itself stays in the base.
#include <memory>

#include "engine/core/Delegate.h"
#include "framework/core/V.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MUIModule.h"
#include "game/events/panels/MActivityHelpPanel.h"
#include "game/events/panels/MActivityValentineLevelPanel.h"
#include "game/events/panels/MActivityWinFailPanel.h"
#include "game/events/panels/MFestivalHelpPanel.h"
#include "game/events/panels/MFestivalPanel.h"
#include "game/events/panels/MMonthlyHelpPanel.h"
#include "game/events/panels/MMonthlyPanel.h"
#include "game/farmnote/panels/MZuvuNoteExpertSalePanel.h"
#include "game/farmnote/panels/MZuvuNotePanel.h"
#include "game/guide/panels/MGuidePanel.h"
#include "game/home/MBuildingModule.h"
#include "game/home/MCropModule.h"
#include "game/home/panels/MDoredozPanel.h"
#include "game/home/panels/MHomePanel.h"
#include "game/home/panels/MProductUnlockedPanel.h"
#include "game/home/panels/MProductsListPanel.h"
#include "game/home/panels/MSceneTipsPanel.h"
#include "game/home/panels/MSceneTitlePanel.h"
#include "game/home/panels/MSpeedUpPanel.h"
#include "game/home/panels/MTaskPanel.h"
#include "game/home/tables/BuildingSheetData.h"
#include "game/levels/panels/MBalanceLossPanel.h"
#include "game/levels/panels/MBalanceWinPanel.h"
#include "game/levels/panels/MBuyWildPokerPanel.h"
#include "game/levels/panels/MChangeLayoutPanel.h"
#include "game/levels/panels/MGameBgPanel.h"
#include "game/levels/panels/MGameEntryHelpPanel.h"
#include "game/levels/panels/MGameEntryPanel.h"
#include "game/levels/panels/MGameExitPanel.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/levels/panels/MNotEnouchStarsPanel.h"
#include "game/levels/panels/MPausePanel.h"
#include "game/levels/panels/MPlayPanel.h"
#include "game/monetisation/panels/MBanAdPanel.h"
#include "game/monetisation/panels/MFacebookConnectedLossPanel.h"
#include "game/monetisation/panels/MFacebookConnectedSuccessPanel.h"
#include "game/monetisation/panels/MIncentiveVideoWindowPanel.h"
#include "game/monetisation/panels/MLoadAdPanel.h"
#include "game/monetisation/panels/MPiggyAwardPanel.h"
#include "game/monetisation/panels/MPiggyBankPanel.h"
#include "game/monetisation/panels/MPiggyIntroductionPanel.h"
#include "game/monetisation/panels/MSalePanel.h"
#include "game/monetisation/panels/MShopPanel.h"
#include "game/monetisation/panels/MSpecialSalePanel.h"
#include "game/play/panels/MPokerBackStylePanel.h"
#include "game/rewards/panels/MLevelRewardPanel.h"
#include "game/rewards/panels/MLotteryPanel.h"
#include "game/rewards/panels/MSevenDayLoginPanel.h"
#include "game/rewards/panels/MSuperLotteryPanel.h"
#include "game/rewards/panels/MToolBasketHelpPanel.h"
#include "game/rewards/panels/MToolBasketPanel.h"
#include "game/shell/panels/MEmailPanel.h"
#include "game/shell/panels/MExitPanel.h"
#include "game/shell/panels/MFirstLoadingPanel.h"
#include "game/shell/panels/MLanguagePanel.h"
#include "game/shell/panels/MLoadingPanel.h"
#include "game/shell/panels/MMessagePanel.h"
#include "game/shell/panels/MNewRatePanel.h"
#include "game/shell/panels/MNormalPopupPanel.h"
#include "game/shell/panels/MOtherLoadingPanel.h"
#include "game/shell/panels/MRateThanksPanel.h"
#include "game/shell/panels/MRestoreProgressPanel.h"
#include "game/shell/panels/MSettingPanel.h"

namespace Lurix {

// Registers the game's panels with the UI module and turns crop and building events into
// product-unlocked pop-ups. Initialize runs the base's set-up, adds one new logic object per
// panel, then subscribes to the two home modules. Their handlers meet in QueueProductUnlocked,
// which stores the unlocked item's data in the shared queue and hands the home panel a callback
// that opens the pop-up. The subscriptions are bound to this object, so DoDestroy drops them
// before the base is torn down.
void MUIModule::Initialize() {
    // The base goes first, so that the panels below are added to a manager that is already
    // initialised.
    VUIModule::Initialize();
    // The panel logic objects are created here and passed straight on; this method keeps no
    // pointer of its own to them. A new panel type needs its own line in this list to be
    // registered here.
    AddLogic(std::make_shared<MFirstLoadingPanel>(), true);
    AddLogic(std::make_shared<MOtherLoadingPanel>(), true);
    AddLogic(std::make_shared<MHomePanel>(), true);
    AddLogic(std::make_shared<MLoadingPanel>(), true);
    AddLogic(std::make_shared<MGameBgPanel>(), true);
    AddLogic(std::make_shared<MGamingPanel>(), true);
    AddLogic(std::make_shared<MGameEntryPanel>(), true);
    AddLogic(std::make_shared<MGameEntryHelpPanel>(), true);
    AddLogic(std::make_shared<MBalanceWinPanel>(), true);
    AddLogic(std::make_shared<MBalanceLossPanel>(), true);
    AddLogic(std::make_shared<MTaskPanel>(), true);
    AddLogic(std::make_shared<MSettingPanel>(), true);
    AddLogic(std::make_shared<MLanguagePanel>(), true);
    AddLogic(std::make_shared<MRestoreProgressPanel>(), true);
    AddLogic(std::make_shared<MNormalPopupPanel>(), true);
    AddLogic(std::make_shared<MSceneTipsPanel>(), true);
    AddLogic(std::make_shared<MShopPanel>(), true);
    AddLogic(std::make_shared<MSpeedUpPanel>(), true);
    AddLogic(std::make_shared<MNotEnouchStarsPanel>(), true);
    AddLogic(std::make_shared<MDoredozPanel>(), true);
    AddLogic(std::make_shared<MProductsListPanel>(), true);
    AddLogic(std::make_shared<MFacebookConnectedSuccessPanel>(), true);
    AddLogic(std::make_shared<MFacebookConnectedLossPanel>(), true);
    AddLogic(std::make_shared<MProductUnlockedPanel>(), true);
    AddLogic(std::make_shared<MGameExitPanel>(), true);
    AddLogic(std::make_shared<MBuyWildPokerPanel>(), true);
    AddLogic(std::make_shared<MPlayPanel>(), true);
    AddLogic(std::make_shared<MGuidePanel>(), true);
    AddLogic(std::make_shared<MSalePanel>(), true);
    AddLogic(std::make_shared<MNewRatePanel>(), true);
    AddLogic(std::make_shared<MEmailPanel>(), true);
    AddLogic(std::make_shared<MRateThanksPanel>(), true);
    AddLogic(std::make_shared<MMessagePanel>(), true);
    AddLogic(std::make_shared<MLoadAdPanel>(), true);
    AddLogic(std::make_shared<MIncentiveVideoWindowPanel>(), true);
    AddLogic(std::make_shared<MSceneTitlePanel>(), true);
    AddLogic(std::make_shared<MPiggyBankPanel>(), true);
    AddLogic(std::make_shared<MPiggyAwardPanel>(), true);
    AddLogic(std::make_shared<MPiggyIntroductionPanel>(), true);
    AddLogic(std::make_shared<MSpecialSalePanel>(), true);
    AddLogic(std::make_shared<MExitPanel>(), true);
    AddLogic(std::make_shared<MSevenDayLoginPanel>(), true);
    AddLogic(std::make_shared<MLevelRewardPanel>(), true);
    AddLogic(std::make_shared<MLotteryPanel>(), true);
    AddLogic(std::make_shared<MToolBasketPanel>(), true);
    AddLogic(std::make_shared<MToolBasketHelpPanel>(), true);
    AddLogic(std::make_shared<MPausePanel>(), true);
    AddLogic(std::make_shared<MBanAdPanel>(), true);
    AddLogic(std::make_shared<MPokerBackStylePanel>(), true);
    AddLogic(std::make_shared<MSuperLotteryPanel>(), true);
    AddLogic(std::make_shared<MChangeLayoutPanel>(), true);
    AddLogic(std::make_shared<MFestivalPanel>(), true);
    AddLogic(std::make_shared<MFestivalHelpPanel>(), true);
    AddLogic(std::make_shared<MZuvuNotePanel>(), true);
    AddLogic(std::make_shared<MZuvuNoteExpertSalePanel>(), true);
    AddLogic(std::make_shared<MMonthlyPanel>(), true);
    AddLogic(std::make_shared<MMonthlyHelpPanel>(), true);
    AddLogic(std::make_shared<MActivityValentineLevelPanel>(), true);
    AddLogic(std::make_shared<MActivityWinFailPanel>(), true);
    AddLogic(std::make_shared<MActivityHelpPanel>(), true);

    // Both fields are weak, hence the lock() calls below: they do not keep the modules alive. A
    // module that is not registered leaves its field empty, and its subscription is simply not
    // made.
    _crops = V::Module<MCropModule>();
    _buildings = V::Module<MBuildingModule>();
    // Emptied before subscribing, so that a second Initialize does not leave two subscriptions to
    // one event, which would queue the same unlock twice.
    _productSubscriptions.clear();
    if (const auto crops = _crops.lock()) {
        // The delegate is bound to a plain this pointer, which keeps nothing alive. The
        // subscription must therefore be gone before this object is, and DoDestroy sees to that.
        _productSubscriptions.emplace_back(
            crops, crops->onCropUnchain,
            engine::Delegate<void(std::shared_ptr<MCropDynamicData>)>::Bind(this, &MUIModule::OnCropUnchain));
    }
    // Checked apart from the crops, so either module can be missing without costing the other its
    // subscription. The event here is the completion of a building, though its handler is named
    // like the crops' one.
    if (const auto buildings = _buildings.lock()) {
        _productSubscriptions.emplace_back(
            buildings, buildings->onBuildComplete,
            engine::Delegate<void(std::shared_ptr<MBuildingDynamicData>)>::Bind(
                this, &MUIModule::OnBuildingUnchain));
    }
    _archive = V::ArchiveModule<MArchiveModule>();
}

// Undoes Initialize in reverse: the game's own links go first and the base's teardown comes last.
// With the subscriptions cleared at the start, a crop or building event can no longer reach this
// object through them while the rest is taken down.
void MUIModule::DoDestroy() {
    _productSubscriptions.clear();
    _archive.reset();
    VUIModule::DoDestroy();
}

// Both handlers end here, each with its own data type converted to the common base pointer. One
// call adds one element to the queue and makes one request to the home panel, so two unlocks in a
// row leave two elements, in the order in which they happened.
void MUIModule::QueueProductUnlocked(std::shared_ptr<MDynamicData> data) {
    // The data is queued before the panel is announced, so it is already there even if the home
    // panel were to run the callback at once.
    queue.push_back(std::move(data));
    MHomePanel::AddCachePanel(CachePanel{kProductUnlockedIndex,
                                         [] {
                                             // The callback captures nothing and looks the UI
                                             // module up when it runs. It may run long after this
                                             // call, and if there is no UI module by then, it
                                             // opens nothing.
                                             if (const auto ui = V::UIModule())
                                                 ui->OpenPanel<MProductUnlockedPanel>();
                                         }},
                              true, false);
}

// Crops are queued without a look at their table row, unlike buildings, which must pass the test
// on their addition first. Moving the pointer hands this handler's share of the data to the queue.
void MUIModule::OnCropUnchain(std::shared_ptr<MCropDynamicData> data) {
    QueueProductUnlocked(std::move(data));
}

void MUIModule::OnBuildingUnchain(std::shared_ptr<MBuildingDynamicData> data) {
    // The key is read from the data just below, so an event without data ends here.
    if (!data) return;
    // Only buildings that add to a product announce it.
    const auto row = V::SheetData<BuildingSheetData>()->GetRowData(data->key());
    // A building missing from the table, or one with an addition of 0, is dropped without a
    // pop-up; an addition of 5, say, goes on to the queue.
    if (!row || row->addition == 0) return;
    // The move comes last because it leaves data empty; the key had to be read before it.
    QueueProductUnlocked(std::move(data));
}

}  // namespace Lurix
