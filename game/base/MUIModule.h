// The game's panel manager, in place of the framework's: it fits the canvas scaling to the screen,
// registers every game panel (the game's loading panels replacing the framework's), forms the
// short paths of UI assets, counts the play time and queues the product-unlocked pop-up when a
// crop or a building becomes available.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "framework/ui/VUIModule.h"

namespace Lurix {

class MArchiveModule;
class MBuildingDynamicData;
class MBuildingModule;
class MCropDynamicData;
class MCropModule;
class MDynamicData;

enum class EUIAsset : int32_t { Panel = 0, Component = 1, Atlas = 2, Texture = 3 };

class MUIModule : public VUIModule {
    ENGINE_TYPE(MUIModule, VUIModule)

    // The lower-case short path of a panel or component template, an atlas or a texture under the
    // UI project folder; an unknown kind logs an error and gives the empty string.
    static std::string GetUIAssetShortPath(const std::string& assetName, EUIAsset assetType);
    // The prefixes are formed once per process; tests that change the client setting start over.
    static void ResetPathPrefixes();

    // The width-or-height match of a screen of w x h for a reference resolution rw x rh: all height
    // at the reference aspect, half and half at 4:3.
    static float CanvasMatch(float w, float h, float rw, float rh);

    MUIModule();

    // Initialize and DoDestroy, which register every game panel and wire the product-unlocked
    // pop-up, are the startup's (game/startup/MUIModulePanels.cpp): only it knows the features.
    void Initialize() override;
    void DoUpdate() override;
    void DoDestroy() override;

    void OnCropUnchain(std::shared_ptr<MCropDynamicData> data);
    void OnBuildingUnchain(std::shared_ptr<MBuildingDynamicData> data);

    // Crops and buildings waiting for the product-unlocked pop-up, oldest first.
    std::deque<std::shared_ptr<MDynamicData>> queue;
    // Seconds of play not yet counted.
    float timer = 0;

    // The home pop-up queue's priority of the product-unlocked pop-up.
    static constexpr int32_t kProductUnlockedIndex = 7;

  private:
    void QueueProductUnlocked(std::shared_ptr<MDynamicData> data);

    std::shared_ptr<MArchiveModule> _archive;
    // The modules subscribed to, so that the unsubscription finds them whatever goes first.
    std::weak_ptr<MCropModule> _crops;
    std::weak_ptr<MBuildingModule> _buildings;
    // On the crop module's unlocks and the building module's last levels, for the product pop-up.
    std::vector<engine::Subscription> _productSubscriptions;

    static inline std::string panelBundlePrefix;
    static inline std::string componentBundlePrefix;
    static inline std::string spriteatlasBundlePrefix;
    static inline std::string texturePrefix;
};

}  // namespace Lurix
