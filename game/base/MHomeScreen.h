// What the other features ask of the home screen and of the home folder's panels and modules they
// open, close or read: they know them only through this, so none of them includes the home folder.
// The home panel implements the screen's part. The folder's names (its panel types, its pop-up
// queue) are declared here and defined beside the home panel, as the records
// that need a feature's tables are.
#pragma once

#include <memory>

#include "engine/core/TypeInfo.h"

namespace Lurix {

class VPanel;

class MHomeScreen {
  public:
    // --- the home folder's names ---
    // The home panel's type, to open and close it through the panel manager.
    static const engine::TypeInfo& PanelType();
    // The farm tasks panel and the product-unlocked pop-up, which other screens open or close.
    static const engine::TypeInfo& TaskPanelType();
    static const engine::TypeInfo& ProductUnlockedPanelType();

    // --- the home pop-up queue ---
    // True while an entry waits (a click or a started screen): home clicks do nothing meanwhile.
    static bool PopUpsWaiting();
    // The home screen is ready for the queue's next entry.
    static void WakePopUps();
    // True when one of the screens that stand in for home (settings, shop, tasks, harvest, level
    // entry, sale, piggy bank) is open: an award dialog then gives the screen back to it, not home.
    static bool ScreenInPlaceOfHome();

    // --- the screen ---
    // The home panel as the panel manager holds it, open or not; null when it is not registered
    // (not yet, or taken out and destroyed), so nothing outlives the panel.
    static std::shared_ptr<VPanel> Panel();
    static std::shared_ptr<MHomeScreen> Current();

    // Opens the home interstitial when its rules say it is due and the home screen is open.
    virtual void CheckHomeIntestitialAd() = 0;
    // The social-login award was taken: its icon goes.
    virtual void SetFacebookIconActive() = 0;
    // The ads were removed: the shop icon loses its ad-removal look.
    virtual void ChangeShopIconToNormal() = 0;

  protected:
    MHomeScreen() = default;
    MHomeScreen(const MHomeScreen&) = default;
    MHomeScreen& operator=(const MHomeScreen&) = default;
    ~MHomeScreen() = default;
};

}  // namespace Lurix
