// A booted entry whose install package holds the packed test content set (tests/content),
// with helpers to load the folder manifests and to run until a bundle or pool condition holds.
#pragma once

#include <string>

#include "framework/resources/VLoadModule.h"
#include "framework/resources/VManifestPool.h"
#include "framework/resources/VPoolModule.h"
#include "tests/framework/core/EntryFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {

class ResourceTest : public EntryTest {
  protected:
    static constexpr const char* kCrate = "zuvu_common/assets/vbundles/templates/crate.prefab";
    static constexpr const char* kPanel = "zuvu_ui/assets/vbundles/uipanels/testpanel.prefab";
    static constexpr const char* kAtlas = "zuvu_ui/assets/vbundles/spriteatlas/common.spriteatlas";
    static constexpr const char* kTexture = "zuvu_ui/assets/vbundles/2dtextures/bg.png";
    static constexpr const char* kTable = "zuvu_config/assets/vbundles/xlsxassets/item.asset";
    static constexpr const char* kShader = "zuvu_common/assets/vbundles/shaders/unlit.shader";
    static constexpr const char* kVariants = "zuvu_common/assets/vbundles/shaders/all.shadervariants";
    static constexpr const char* kScene = "zuvu_common/assets/vbundles/scenes/farm.scene";

    void SetUp() override;
    void TearDown() override;
    // Copies the packed test content into the package, boots, and loads the three manifests.
    void BootWithContent();
    void LoadManifests();
    // Runs until the boot's launch load has ended.
    void WaitForLaunch();
    std::shared_ptr<VLoadModule> load();
    std::shared_ptr<VPoolModule> pools();
};

}  // namespace Lurix
