// The restore dialog against the loopback data service: the two columns, Load (backed up,
// replaced, restarted), Keep (uploaded and bound), a refusal that changes nothing, a save that
// does not read, and the binding event sent once.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/device/DeviceRecord.h"
#include "engine/storage/Storage.h"
#include "framework/core/V.h"
#include "framework/core/VLaunchManager.h"
#include "framework/data/VArchiveModule.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/monetisation/MFBModule.h"
#include "game/shell/panels/MNormalPopupPanel.h"
#include "game/shell/panels/MRestoreProgressPanel.h"
#include "game/shell/panels/RestoreProgressView.h"
#include "tests/game/shell/LaunchedGameFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackDataService.h"
#include "tests/support/RecordingSocialLogin.h"

namespace Lurix {
namespace {

// The cloud save, bound to the account that SetUp signs in. Items 10001 and 10002 are what the
// dialog shows as coins and stars. The two literals join without a break, and Load must store
// exactly this text.
constexpr const char* kCloud =
    R"({"bind_platform_name":"Facebook","bind_platform_id":"1001","_nextLevel":87,)"
    R"("_itemDataList":[{"_key":10001,"_num":12500},{"_key":10002,"_num":40}]})";

// Runs a launched game that can really restart, signed in as account 1001, against a data service
// on this machine. The device's game gets small known values (300, 2, level 5) that cannot be
// confused with those of the cloud save (12500, 40, level 87), so each check shows which of the
// two games survived.
class RestoreDialogTest : public LaunchedGameTest {
  protected:
    void SetUp() override {
        LaunchedGameTest::SetUp();
        // The service accepts an upload for this account with this token only; the sign-in below
        // uses the same pair, and a test gets a refusal by changing one side.
        service.AddAccount("Facebook", "1001", "token-1001");
        social.login().SignIn("1001", "token-1001", "Ana");
        Launch();
        // The dialog acts for the account the social-login module signed in.
        V::Module<MFBModule>()->Login(nullptr, false);
        RunFrames(1);
        // After the boot, which reads the service's address from the package's config.ini.
        VArchiveModule::settings().cloud_url = service.rootUrl();
        MArchiveModule& device = archive();
        // ModifyItemNum adds a difference, so the current amount is subtracted first: from 1000 it
        // would add -700. The result is 300 whatever the boot handed out.
        device.ModifyItemNum(EItem::GOLD, 300 - device.GetItemNum(EItem::GOLD), false);
        device.ModifyItemNum(EItem::STAR, 2 - device.GetItemNum(EItem::STAR), false);
        device.setNextLevel(5);
    }
    void TearDown() override {
        LaunchedGameTest::TearDown();
        // The settings are static and outlive the game. Without the reset the next test would keep
        // the address of a service that is gone.
        VArchiveModule::ResetSettings();
    }
    // Looked up at each call, so that after a restart it gives the module of the new entry; a
    // reference kept across the restart would belong to the old one.
    static MArchiveModule& archive() { return *V::ArchiveModule<MArchiveModule>(); }
    // The save travels as the panel's opening parameter. Returns once the opening callback has
    // run, so the view exists for View().
    std::shared_ptr<MRestoreProgressPanel> Open(const std::string& json) {
        bool opened = false;
        ui()->OpenPanel<MRestoreProgressPanel>(false, [&](VPanel*) { opened = true; }, {json});
        EXPECT_TRUE(RunUntilReal([&] { return opened; }, 10));
        return ui()->GetPanel<MRestoreProgressPanel>();
    }
    static RestoreProgressView& View(const std::shared_ptr<MRestoreProgressPanel>& panel) {
        return *panel->GetView<RestoreProgressView>();
    }
    // Counts the lines of the attribution record that name the event. The quotes are part of the
    // search, so a longer name that merely contains it does not count; a missing file gives 0.
    static int BindEvents() {
        int n = 0;
        std::ifstream in(engine::DeviceRecord::PathOf("attribution"));
        for (std::string line; std::getline(in, line);) n += line.find("\"bindfb\"") != std::string::npos;
        return n;
    }
    // Runs until the message box shows; its title.
    std::string MessageTitle() {
        // The panel object is there before it shows, so it can be fetched first and polled. A box
        // still open from an earlier step would satisfy the wait at once, so close it before
        // asking for the next title.
        const auto popup = ui()->GetPanel<MNormalPopupPanel>();
        EXPECT_TRUE(RunUntilReal([&] { return popup->isOpened(); }, 10));
        return popup->currentParm().titleText;
    }

    testing_support::LoopbackDataService service;
    testing_support::SocialLoginScope social;
};

TEST_F(RestoreDialogTest, LoadBacksUpReplacesAndRestartsOnTheCloudSave) {
    const auto panel = Open(kCloud);
    RestoreProgressView& view = View(panel);
    EXPECT_EQ(view.local_coin_text->text(), "300");
    EXPECT_EQ(view.local_star_text->text(), "2");
    EXPECT_EQ(view.local_level_text->text(), "5");
    // The cloud column is formatted with a thousands separator: 12500 in the save reads 12,500.
    EXPECT_EQ(view.cloud_coin_text->text(), "12,500");
    EXPECT_EQ(view.cloud_star_text->text(), "40");
    EXPECT_EQ(view.cloud_level_text->text(), "87");
    EXPECT_TRUE(view.load_button->interactable());

    // Taken before the press, which overwrites the stored save; it is what the backup must equal.
    const std::string device = archive().SaveAll();
    const VEntry* old = VEntry::instance();
    view.load_button->Press();
    // Checked before any frame runs: the replacement and the backup are in the store by the time
    // Press returns, ahead of the restart that reads them.
    EXPECT_EQ(engine::KeyValueStore::GetString(VArchiveModule::kArchiveKey), kCloud);
    // The device's game is kept aside under a backup key until the cloud save has loaded once.
    const std::string backup = std::string(VArchiveModule::kArchiveKey) + "_before_cloud_2026-03-02-090000";
    EXPECT_EQ(engine::KeyValueStore::GetString(backup), device);
    RunUntilRestarted(old);
    EXPECT_EQ(archive().nextLevel(), 87);
    EXPECT_EQ(archive().GetItemNum(EItem::GOLD), 12500);
    EXPECT_EQ(archive().bind_platform_id, "1001");
    EXPECT_EQ(BindEvents(), 1);
    // The new entry has read the cloud save, so the backup has done its work and is removed.
    EXPECT_FALSE(engine::KeyValueStore::HasKey(backup));
}

TEST_F(RestoreDialogTest, KeepUploadsTheDeviceGameAndBindsIt) {
    View(Open(kCloud)).upload_button->Press();
    EXPECT_EQ(MessageTitle(), "Account connected");
    EXPECT_EQ(archive().bind_platform_id, "1001");
    EXPECT_EQ(archive().facebookUserName(), "Ana");
    // Asks the service itself, not the game, what arrived under this game, platform and account.
    const auto uploaded = service.Archive(VArchiveModule::settings().gameName, "Facebook", "1001");
    ASSERT_TRUE(uploaded.has_value());
    // 5 is the device's level; 87 would mean that the cloud save had won.
    EXPECT_EQ(VArchiveModule::FromJson<MArchiveModule>(*uploaded)->nextLevel(), 5);
    EXPECT_EQ(BindEvents(), 1);
    EXPECT_TRUE(ui()->GetPanel<MRestoreProgressPanel>()->isClosed());

    // Keeping again on the same device sends no second event.
    const auto popup = ui()->GetPanel<MNormalPopupPanel>();
    // The first message has to be closed, or the next MessageTitle would read it and return before
    // the second upload is done.
    popup->OnClickRightButton();
    ASSERT_TRUE(RunUntilReal([&] { return popup->isClosed(); }, 10));
    View(Open(kCloud)).upload_button->Press();
    EXPECT_EQ(MessageTitle(), "Account connected");
    EXPECT_EQ(BindEvents(), 1);
}

TEST_F(RestoreDialogTest, ARefusedTokenChangesNothingAndSaysSo) {
    // Changed after the login: the player still counts as signed in, and only the service, which
    // knows another token, turns the upload down.
    social.login().token = "stolen";
    testing_support::LogCapture log;
    View(Open(kCloud)).upload_button->Press();
    EXPECT_EQ(MessageTitle(), "Account not linked");
    // A lower bound, so that a repeated try does not fail the test.
    EXPECT_GE(service.refusedCount(), 1);
    EXPECT_TRUE(archive().bind_platform_id.empty());
    EXPECT_TRUE(archive().facebookUserName().empty());
    EXPECT_EQ(BindEvents(), 0);
    EXPECT_FALSE(service.Archive(VArchiveModule::settings().gameName, "Facebook", "1001").has_value());
    // Reads the stored save back as well: a binding written to disk but not kept in memory would
    // otherwise show up only after the next launch.
    EXPECT_TRUE(VArchiveModule::FromJson<MArchiveModule>(
                    engine::KeyValueStore::GetString(VArchiveModule::kArchiveKey))
                    ->bind_platform_id.empty());
}

TEST_F(RestoreDialogTest, AGameBoundToAnotherAccountStaysBoundAndSaysItIsConnected) {
    // The game belongs to 2002 while the signed-in account and the cloud save are 1001.
    archive().bind_platform_name = "Facebook";
    archive().bind_platform_id = "2002";
    testing_support::LogCapture log;
    View(Open(kCloud)).upload_button->Press();
    // The same title as after a successful upload, so it proves little alone; the unchanged id and
    // the empty service show that nothing was sent for 1001.
    EXPECT_EQ(MessageTitle(), "Account connected");
    EXPECT_EQ(archive().bind_platform_id, "2002");
    EXPECT_TRUE(ui()->GetPanel<MRestoreProgressPanel>()->isClosed());
    EXPECT_FALSE(service.Archive(VArchiveModule::settings().gameName, "Facebook", "1001").has_value());
}

// A restart while the upload is in flight and a panel is opening: the old entry's callbacks
// are dropped with it, and the new entry boots cleanly.
TEST_F(RestoreDialogTest, ARestartWithTheUploadPendingLeavesNothingBoundToTheOldEntry) {
    // Holds the answer back long enough for the restart to overtake it.
    service.SetDelay(0.5);
    View(Open(kCloud)).upload_button->Press();
    RunFrames(2);
    ui()->OpenPanel<MNormalPopupPanel>();
    const VEntry* old = VEntry::instance();
    VLaunchManager::instance()->ReStart(true);
    RunUntilRestarted(old);
    // Gives a late answer time to arrive; checked right after the restart, the lines below would
    // pass without showing anything.
    RunFrames(60);
    EXPECT_FALSE(ui()->GetPanel<MNormalPopupPanel>()->isOpened()) << "no message from the old entry";
    EXPECT_EQ(BindEvents(), 0);
}

TEST_F(RestoreDialogTest, ASaveThatDoesNotReadShowsTheDeviceOnly) {
    testing_support::LogCapture log;
    const auto panel = Open("{not json");
    RestoreProgressView& view = View(panel);
    EXPECT_EQ(view.local_level_text->text(), "5");
    // An unreadable save shows a dash and not 0, which would look like a real, empty game.
    EXPECT_EQ(view.cloud_level_text->text(), "-");
    EXPECT_FALSE(view.load_button->interactable());
    EXPECT_FALSE(panel->cloudReadable());
    const VEntry* old = VEntry::instance();
    // Pressed although it is not interactable: the handler itself must refuse, or the broken text
    // would replace the device's game. The same entry a few frames later means no restart took
    // place.
    view.load_button->Press();
    RunFrames(3);
    EXPECT_EQ(VEntry::instance(), old);
}

}  // namespace
}  // namespace Lurix
