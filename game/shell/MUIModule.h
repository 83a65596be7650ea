// The game's panel manager, in place of the framework's: it registers every game panel (the game's
// loading panels replacing the framework's) and forms the short paths of UI assets.
#pragma once

#include <cstdint>
#include <string>

#include "framework/ui/VUIModule.h"

namespace Lurix {

enum class EUIAsset : int32_t { Panel = 0, Component = 1, Atlas = 2, Texture = 3 };

class MUIModule : public VUIModule {
    ENGINE_TYPE(MUIModule, VUIModule)

    // The lower-case short path of a panel or component template, an atlas or a texture under the
    // UI project folder; an unknown kind logs an error and gives the empty string.
    static std::string GetUIAssetShortPath(const std::string& assetName, EUIAsset assetType);
    // The prefixes are formed once per process; tests that change the client setting start over.
    static void ResetPathPrefixes();

    void Initialize() override;

  private:
    static inline std::string panelBundlePrefix;
    static inline std::string componentBundlePrefix;
    static inline std::string spriteatlasBundlePrefix;
    static inline std::string texturePrefix;
};

}  // namespace Lurix
