// Fills the base's panel slots with the features' panels: the startup is the one folder that knows
// every feature, so the ones naming a slot never include the feature that holds its panel.
#include "game/base/MPanelSlots.h"
#include "game/farmnote/panels/MZuvuNoteExpertSalePanel.h"
#include "game/levels/panels/MBalanceLossPanel.h"
#include "game/levels/panels/MBalanceWinPanel.h"
#include "game/levels/panels/MBuyWildPokerPanel.h"
#include "game/levels/panels/MGameBgPanel.h"
#include "game/levels/panels/MGameEntryPanel.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/levels/panels/MPlayPanel.h"
#include "game/monetisation/panels/MBanAdPanel.h"
#include "game/play/MGamingScene.h"
#include "game/play/panels/MPokerBackStylePanel.h"
#include "game/rewards/panels/MLevelRewardPanel.h"
#include "game/rewards/panels/MSevenDayLoginPanel.h"

namespace Lurix {

namespace {

// The slots are constant-initialised to null, so no order of initialisation can undo this.
[[maybe_unused]] const bool kFilled = [] {
    MPanelSlots::gaming = &MGamingPanel::StaticType();
    MPanelSlots::play = &MPlayPanel::StaticType();
    MPanelSlots::gameBackground = &MGameBgPanel::StaticType();
    MPanelSlots::gameEntry = &MGameEntryPanel::StaticType();
    MPanelSlots::levelReward = &MLevelRewardPanel::StaticType();
    MPanelSlots::noteExpertSale = &MZuvuNoteExpertSalePanel::StaticType();
    MPanelSlots::sevenDayLogin = &MSevenDayLoginPanel::StaticType();
    MPanelSlots::balanceWin = &MBalanceWinPanel::StaticType();
    MPanelSlots::balanceLoss = &MBalanceLossPanel::StaticType();
    MPanelSlots::buyWildPoker = &MBuyWildPokerPanel::StaticType();
    MPanelSlots::banAd = &MBanAdPanel::StaticType();
    MPanelSlots::pokerBackStyle = &MPokerBackStylePanel::StaticType();
    MPanelSlots::gamingScene = &MGamingScene::StaticType();
    return true;
}();

}  // namespace

}  // namespace Lurix
