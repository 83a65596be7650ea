// Panel fixture.
#include "tests/framework/ui/PanelFixture.h"

#include <filesystem>

#include "engine/ui/UI.h"
#include "framework/core/V.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(APanel, "Lurix.Test.APanel")
ENGINE_TYPE_DEFINE(BPanel, "Lurix.Test.BPanel")
ENGINE_TYPE_DEFINE(CPanel, "Lurix.Test.CPanel")
ENGINE_TYPE_DEFINE(AssetPanel, "Lurix.Test.AssetPanel")

std::vector<std::string> AssetPanel::PreLoadSpriteAtlas(const VArgs&) {
    return {"zuvu_ui/assets/vbundles/spriteatlas/common.spriteatlas"};
}
std::vector<std::string> AssetPanel::PreLoadTextures(const VArgs&) {
    return {"zuvu_ui/assets/vbundles/2dtextures/bg.png"};
}
std::vector<std::string> AssetPanel::PreLoadComponents(const VArgs&) {
    return {"zuvu_ui/assets/vbundles/uicomponents/item.prefab"};
}

void PanelTest::SetUp() {
    ResourceTest::SetUp();
    // Screen and input state is static and outlives a test, so it is reset to keep one test's size
    // or queued pointer events out of the next.
    engine::Screen::Reset();
    engine::Input::Reset();
}

// The order matters: the content is copied before the entry is created, the canvas is built before
// the first frames run, and panels are added only after the launch, when the manager is there to
// take them.
void PanelTest::BootPanels() {
    std::filesystem::copy(std::filesystem::path(ZUVU_TEST_PACKAGE_DIR) / "StreamingAssets" / "android",
                          package / "android", std::filesystem::copy_options::recursive);
    TestEntry* created = CreateEntry();
    // The template canvas as the entry object carries it.
    VUIModule::BuildTemplateCanvas(created->sceneObject());
    ASSERT_TRUE(RunUntilReal([] { return V::GameMachine() != nullptr; }, 10))
        << "the entry did not initialise";
    // The launch loader loads the manifests; the tests start once the launch is over.
    WaitForLaunch();
    auto manager = ui();
    ASSERT_TRUE(manager);
    manager->AddLogic(std::make_shared<APanel>());
    manager->AddLogic(std::make_shared<BPanel>());
    manager->AddLogic(std::make_shared<CPanel>());
    manager->AddLogic(std::make_shared<AssetPanel>());
}

std::shared_ptr<VUIModule> PanelTest::ui() {
    return V::UIModule();
}

engine::Vector2 PanelTest::centre() {
    // Casting before dividing keeps the half pixel of an odd size: a width of 1081 gives 540.5.
    return {static_cast<float>(engine::Screen::width()) / 2,
            static_cast<float>(engine::Screen::height()) / 2};
}

// The result is false if the callback has not run within the limit of 10. The flag also covers a
// callback that runs inside the request itself, before any waiting starts.
bool PanelTest::OpenAndWait(const engine::TypeInfo& type, bool direct) {
    bool opened = false;
    ui()->OpenPanel(type, direct, [&opened](VPanel*) { opened = true; });
    return RunUntilReal([&] { return opened; }, 10);
}

// Mirrors OpenAndWait, with the close callback as the signal.
bool PanelTest::CloseAndWait(const engine::TypeInfo& type, bool direct) {
    bool closed = false;
    ui()->ClosePanel(type, direct, [&closed](VPanel*) { closed = true; });
    return RunUntilReal([&] { return closed; }, 10);
}

}  // namespace Lurix
