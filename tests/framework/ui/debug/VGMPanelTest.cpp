// The debug panel through the headless GUI recorder: the Tab key and its setting, the sections
// of bundles and pools, archive backups written, listed and loaded back into a restarted game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/gui/Gui.h"
#include "engine/platform/Application.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "framework/core/V.h"
#include "framework/core/VConfig.h"
#include "framework/core/VLaunchManager.h"
#include "framework/data/VArchiveModule.h"
#include "framework/ui/VUIModule.h"
#include "framework/ui/debug/VGMPanel.h"
#include "tests/framework/resources/ResourceFixture.h"

namespace Lurix {
namespace {

using engine::GuiItemKind;

// Dereferences the current recorder with no check, so it may be called only while a recorder is in
// place. The tests call it after SetBackend(nullptr), which therefore has to leave one.
engine::GuiRecorder& Recorder() {
    return *engine::Gui::recorder();
}

// Looked up through the UI module at every call and not held, so that after a restart the call
// reaches the panel of the game now running.
std::shared_ptr<VGMPanel> Panel() {
    return V::UIModule()->GetLogic<VGMPanel>();
}

class VGMPanelTest : public ResourceTest {
  protected:
    void SetUp() override {
        ResourceTest::SetUp();
        engine::Gui::SetBackend(nullptr);
        BootWithContent();
    }
    void TearDown() override {
        engine::Gui::SetBackend(nullptr);
        ResourceTest::TearDown();
    }
    // The key is only queued here; the two frames give the game time to take it. The panel may
    // still be opening afterwards, so callers wait for its state.
    void PressTab() {
        engine::Input::QueueKey(engine::Key::Tab);
        RunFrames(2);
    }
    // Presses the control and runs frames until a pass has seen it.
    void Press(const std::string& label) {
        // The recorder keeps the press pending until a pass meets a control with this label. The
        // extra frame afterwards redraws the items, so that checks see the result of the press. A
        // failed assertion leaves this helper only, and its message names the label.
        Recorder().Press(label);
        ASSERT_TRUE(RunUntil([] { return !Recorder().pressPending(); }, 10)) << label;
        RunFrames(1);
    }
};

TEST_F(VGMPanelTest, TabOpensItOnlyWhereTheSettingAllows) {
    auto config = V::GameConfig();
    config->show_gui = false;
    PressTab();
    // Two frames after the key a panel could still be on its way, so opening is ruled out as well
    // as opened.
    EXPECT_FALSE(Panel()->isOpened() || Panel()->isOpening());
    EXPECT_TRUE(Recorder().items().empty());

    config->show_gui = true;
    PressTab();
    ASSERT_TRUE(RunUntil([] { return Panel()->isOpened(); }, 60));
    EXPECT_TRUE(Recorder().Has(GuiItemKind::Area, "Lurix"));
    EXPECT_TRUE(Recorder().Has(GuiItemKind::Label, "是否正在使用服务器资源:False"));
    PressTab();
    ASSERT_TRUE(RunUntil([] { return Panel()->isClosed(); }, 60));
    EXPECT_TRUE(config->show_gui);  // as it was when the panel opened
}

TEST_F(VGMPanelTest, OpenedWithTheSettingOffItTurnsTheGuiPassOnUntilItCloses) {
    auto config = V::GameConfig();
    config->show_gui = false;
    // Opened by a direct call, since the Tab key does nothing while show_gui is false.
    V::UIModule()->OpenPanel(Panel().get(), true);
    ASSERT_TRUE(RunUntil([] { return Panel()->isOpened(); }, 60));
    EXPECT_TRUE(config->show_gui);
    const engine::Rect area = Panel()->scrollViewRect();
    // With equal margins on both sides this fits a screen of 1080 by 1920: 108 + 864 + 108 = 1080
    // and 192 + 1536 + 192 = 1920.
    EXPECT_EQ(area, (engine::Rect{108, 192, 864, 1536}));
    V::UIModule()->ClosePanel(Panel().get(), true);
    // No frame runs between the close and this check, so the setting has to be put back within the
    // ClosePanel call.
    EXPECT_FALSE(config->show_gui);
    // A later opening keeps the first area, whatever the screen is now.
    engine::Screen::SetSize(720, 1280);
    V::UIModule()->OpenPanel(Panel().get(), true);
    ASSERT_TRUE(RunUntil([] { return Panel()->isOpened(); }, 60));
    EXPECT_EQ(Panel()->scrollViewRect(), area);
    engine::Screen::Reset();
}

TEST_F(VGMPanelTest, SectionsListBundlesAndPoolsAndFreeThem) {
    V::UIModule()->OpenPanel(Panel().get(), true);
    ASSERT_TRUE(RunUntil([] { return Panel()->isOpened(); }, 60));
    Press("显示 AssetBundle 使用情况.");
    bool listed = false;
    for (const auto& text : Recorder().Texts(GuiItemKind::Box)) {
        // One box is enough, but the path and the use count must stand in the same text.
        listed = listed || (text.starts_with("Path=zuvu_") && text.find(",Use count=") != std::string::npos);
    }
    EXPECT_TRUE(listed);
    EXPECT_TRUE(Recorder().Has(GuiItemKind::Button, "清理未使用的资源包"));
    Press("清理未使用的资源包");

    Press("显示内存池使用情况.");
    EXPECT_TRUE(Recorder().Has(GuiItemKind::Toggle, "Lurix.VTemplatePool"));
    // The clean button belongs to the opened pool: it is missing until the toggle is pressed. The
    // toggle carries the full type name, the button the short one.
    EXPECT_FALSE(Recorder().Has(GuiItemKind::Button, "清理VTemplatePool"));
    Press("Lurix.VTemplatePool");
    EXPECT_TRUE(Recorder().Has(GuiItemKind::Button, "清理VTemplatePool"));
    for (const auto& item : Recorder().items()) {
        if (item.text == "清理VTemplatePool") {
            EXPECT_EQ(item.indent, 40);
        }
    }
    Press("清理VTemplatePool");
    // Turning the section off and on collapses every pool.
    Press("显示内存池使用情况.");
    Press("显示内存池使用情况.");
    EXPECT_FALSE(Recorder().Has(GuiItemKind::Button, "清理VTemplatePool"));
    Press("清理所有内存池");
}

class VGMPanelBackupTest : public EntryTest {
  protected:
    void SetUp() override {
        EntryTest::SetUp();
        VLaunchManager::ResetForTests();
        engine::Gui::SetBackend(nullptr);
        auto* launcher = engine::SceneObject::Create("Launcher")->AddComponent<VLaunchManager>();
        launcher->setEntryTypeName("Lurix.Test.TestEntry");
        // Both are awaited because the next line goes through the UI module, which is not there
        // until the launcher has brought the game up.
        ASSERT_TRUE(RunUntilReal([] { return V::GameMachine() != nullptr && V::UIModule() != nullptr; }, 10));
        V::UIModule()->OpenPanel(Panel().get(), true);
        ASSERT_TRUE(RunUntil([] { return Panel()->isOpened(); }, 60));
    }
    void TearDown() override {
        engine::Gui::SetBackend(nullptr);
        EntryTest::TearDown();
        VLaunchManager::ResetForTests();
    }
    void Press(const std::string& label) {
        Recorder().Press(label);
        ASSERT_TRUE(RunUntil([] { return !Recorder().pressPending(); }, 10)) << label;
        RunFrames(1);
    }
};

TEST_F(VGMPanelBackupTest, ABackupIsWrittenListedAndLoadedIntoARestartedGame) {
    // A mark that goes into both backups. It is changed to "after" below, so only a real load can
    // bring it back.
    V::ArchiveModule()->bind_platform_name = "before";
    Press("备份当前存档");
    Press("备份当前存档");  // the same tick: a second file all the same
    const std::string folder = engine::Application::persistentDataPath() + "/archives";
    EXPECT_EQ(Panel()->archiveFolder(), folder);
    int files = 0;
    // Had the second backup taken the first one's file name, the count would be 1.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 2);

    Press("查看本机存档备份");
    const auto boxes = Recorder().Texts(GuiItemKind::Box);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0], boxes[1]);
    EXPECT_TRUE(boxes[0].starts_with("存档:"));

    V::ArchiveModule()->bind_platform_name = "after";
    const auto oldArchive = V::ArchiveModule();
    // Two backups are listed, but both were written while the mark was "before", so either gives
    // the same result.
    Press("载入");
    // The module may be absent during the restart, so the wait asks first for one to exist and
    // then for it to differ from the old one.
    ASSERT_TRUE(
        RunUntilReal([oldArchive] { return V::ArchiveModule() && V::ArchiveModule() != oldArchive; }, 10));
    EXPECT_TRUE(oldArchive->isDestroyed());
    EXPECT_EQ(V::ArchiveModule()->bind_platform_name, "before");
}

TEST_F(VGMPanelBackupTest, ABackupThatIsNoArchiveChangesNothing) {
    const std::string folder = engine::Application::persistentDataPath() + "/archives";
    std::filesystem::create_directories(folder);
    // An opening bracket that is never closed does not parse as JSON, so the load has to fail on
    // the content although the file exists.
    ASSERT_TRUE(engine::Files::WriteAllText(folder + "/1.data", "[not an archive"));
    engine::KeyValueStore::SetString(VArchiveModule::kArchiveKey, "{\"bind_platform_name\":\"kept\"}");
    testing_support::LogCapture log;
    EXPECT_FALSE(Panel()->LoadBackup(folder + "/1.data"));
    // The stored text is compared character for character: a refused backup may not even rewrite
    // it.
    EXPECT_EQ(engine::KeyValueStore::GetString(VArchiveModule::kArchiveKey),
              "{\"bind_platform_name\":\"kept\"}");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "存档备份不是存档"));
}

}  // namespace
}  // namespace Lurix
