// What the other features ask of the home screen and of the home folder's panels and modules they
// open, close or read: they know them only through this, so none of them includes the home folder.
// The home panel implements the screen's part. The folder's names (its panel types, its pop-up
// queue) are declared here and defined beside the home panel, as the records
// that need a feature's tables are.
#pragma once

#include <memory>
#include <span>

#include "engine/core/TypeInfo.h"

namespace engine {
class Camera;
}

namespace Lurix {

class VPanel;
class VScene;

class MHomeScreen {
  public:
    // --- the home folder's names ---
    // The home panel's type, to open and close it through the panel manager.
    static const engine::TypeInfo& PanelType();
    // The farm tasks panel and the product-unlocked pop-up, which other screens open or close.
    static const engine::TypeInfo& TaskPanelType();
    static const engine::TypeInfo& ProductUnlockedPanelType();
    // The farm's markers, which follow the farm's camera: they stay off the level's screens.
    static const engine::TypeInfo& SceneTipsPanelType();

    // --- the home pop-up queue ---
    // True while an entry waits (a click or a started screen): home clicks do nothing meanwhile.
    static bool PopUpsWaiting();
    // The home screen is ready for the queue's next entry.
    static void WakePopUps();
    // True when one of the screens that stand in for home (settings, shop, tasks, harvest, level
    // entry, sale, piggy bank) is open: an award dialog then gives the screen back to it, not home.
    static bool ScreenInPlaceOfHome();
    // Those screens' panel types.
    static std::span<const engine::TypeInfo* const> ScreensInPlaceOfHome();

    // --- the farm scene, the home screen's world ---
    static bool IsFarmScene(const VScene* scene);
    // The current scene's camera when the current scene is the farm; null otherwise.
    static engine::Camera* FarmCamera();
    // The farm camera's intro after a loading screen, when the scene is the farm.
    static void FocusFarm(VScene* scene);
    // The tutorial's design events of entering the farm, when the current scene is the farm.
    static void FarmGuideDesignEvent();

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
    // Back from a level: the sales, the rating request and the social-login award it may offer.
    virtual void CheckGameToHome() = 0;

  protected:
    MHomeScreen() = default;
    MHomeScreen(const MHomeScreen&) = default;
    MHomeScreen& operator=(const MHomeScreen&) = default;
    ~MHomeScreen() = default;
};

}  // namespace Lurix
