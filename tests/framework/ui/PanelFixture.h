// A booted entry with the packed test content, the template canvas and camera the panel manager
// looks for on the entry object, and three small test panels (two dynamic, one fixed) on the
// packed templates.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/UI.h"
#include "tests/framework/resources/ResourceFixture.h"

namespace Lurix {

class APanel : public VPanel {
    ENGINE_TYPE(APanel, VPanel)
    APanel() : VPanel("zuvu_ui/assets/vbundles/uipanels/panela.prefab") {}
};

class BPanel : public VPanel {
    ENGINE_TYPE(BPanel, VPanel)
    BPanel() : VPanel("zuvu_ui/assets/vbundles/uipanels/panelb.prefab") {}
};

class CPanel : public VPanel {
    ENGINE_TYPE(CPanel, VPanel)
    CPanel() : VPanel("zuvu_ui/assets/vbundles/uipanels/panelc.prefab", 2000) {}
};

// Lists an atlas, a texture and a component template to load with the panel.
class AssetPanel : public VPanel {
    ENGINE_TYPE(AssetPanel, VPanel)
    AssetPanel() : VPanel("zuvu_ui/assets/vbundles/uipanels/testpanel.prefab") {}
    std::vector<std::string> PreLoadSpriteAtlas(const VArgs&) override;
    std::vector<std::string> PreLoadTextures(const VArgs&) override;
    std::vector<std::string> PreLoadComponents(const VArgs&) override;
};

class PanelTest : public ResourceTest {
  protected:
    static constexpr const char* kItem = "zuvu_ui/assets/vbundles/uicomponents/item.prefab";

    void SetUp() override;
    // Boots with the content and the template canvas, and registers the test panels.
    void BootPanels();
    std::shared_ptr<VUIModule> ui();
    // The screen point at the centre of the screen, where every test panel has its button.
    static engine::Vector2 centre();
    // Opens through the manager and runs until the open callback ran.
    bool OpenAndWait(const engine::TypeInfo& type, bool direct = false);
    bool CloseAndWait(const engine::TypeInfo& type, bool direct = false);
};

}  // namespace Lurix
