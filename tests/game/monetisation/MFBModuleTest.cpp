// The social-login module against the scripted sign-in and the loopback data service: answers
// handed out on a later frame, a new account bound (its token on every request, never kept), the
// same account again, failures and the time-out, a cloud copy offered for restore or refused, and
// switching accounts.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/DeviceRecord.h"
#include "engine/device/ScriptedSocialLogin.h"
#include "engine/storage/Storage.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/data/VArchiveModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/monetisation/MFBModule.h"
#include "game/monetisation/panels/MFacebookConnectedLossPanel.h"
#include "game/monetisation/panels/MFacebookConnectedSuccessPanel.h"
#include "game/shell/panels/MRestoreProgressPanel.h"
#include "tests/game/shell/LaunchedGameFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackDataService.h"

namespace Lurix {
namespace {

using engine::ScriptedSocialLogin;
using Reply = ScriptedSocialLogin::Reply;

// Turns seconds of game time into frames: the 20 s time-out is 1200 frames.
constexpr int kFramesPerSecond = 60;

// Launches the game against a scripted sign-in and a local data service that knows two accounts,
// 2001 and 3001, each with its token. Tests then read the service's counters, the save's binding
// and opened, which lists the panels in their order of opening.
class MFBModuleTest : public LaunchedGameTest {
  protected:
    void SetUp() override {
        LaunchedGameTest::SetUp();
        service.AddAccount("Facebook", "2001", "token-2001");
        service.AddAccount("Facebook", "3001", "token-3001");
        login =
            std::make_shared<ScriptedSocialLogin>(ScriptedSocialLogin::Account{"2001", "Ana", "token-2001"});
        engine::SocialLogin::SetCurrent(login);
        Launch();
        // Points the game at the loopback service. The settings are static, so TearDown resets
        // them for the tests that follow.
        VArchiveModule::settings().cloud_url = service.rootUrl();
        ui()->onPanelStateChange += [this](VPanel* panel, EPanelState state) {
            // Only Opening is noted, so a panel passing through its other states still counts once
            // for each opening.
            if (state == EPanelState::Opening) opened.push_back(panel->GetType().fullName());
        };
    }
    void TearDown() override {
        LaunchedGameTest::TearDown();
        engine::SocialLogin::SetCurrent(nullptr);
        VArchiveModule::ResetSettings();
    }
    static MArchiveModule& archive() { return *V::ArchiveModule<MArchiveModule>(); }
    static MFBModule& fb() { return *V::Module<MFBModule>(); }
    template <class T>
    bool Opens() {
        return RunUntilReal([&] { return ui()->GetPanel<T>()->isOpened(); }, 10);
    }
    int Openings(const engine::TypeInfo& type) const {
        return static_cast<int>(std::count(opened.begin(), opened.end(), type.fullName()));
    }
    // Counts the lines of the attribution record that name "bindfb"; each comparison adds 0 or 1,
    // and a file that does not exist yet gives 0.
    static int BindEvents() {
        int n = 0;
        std::ifstream in(engine::DeviceRecord::PathOf("attribution"));
        for (std::string line; std::getline(in, line);) n += line.find("\"bindfb\"") != std::string::npos;
        return n;
    }
    static bool Bound(const std::string& id) {
        return archive().bind_platform_name == "Facebook" && archive().bind_platform_id == id;
    }

    testing_support::LoopbackDataService service;
    std::shared_ptr<ScriptedSocialLogin> login;
    std::vector<std::string> opened;
};

TEST_F(MFBModuleTest, RequestsAnswerOnALaterFrameOncePerCallback) {
    std::vector<bool> inits;
    const MFBModule::Callback init = [&](bool ok) { inits.push_back(ok); };
    // The same callback is handed in twice before a frame runs, yet inits ends with one answer: a
    // waiting callback is kept once.
    fb().Init(init);
    fb().Init(init);
    EXPECT_TRUE(inits.empty()) << "answered on the module's frame, not at once";
    RunFrames(1);
    EXPECT_EQ(inits, std::vector<bool>{true});

    // A signed-in user with a change asked for is logged out first; the fresh login starts on a
    // frame whose number divides by 10, and the waiting callback gets its result.
    fb().Login(nullptr, false);
    RunFrames(1);
    ASSERT_TRUE(login->isLoggedIn());
    std::vector<bool> logins;
    fb().Login([&](bool ok) { logins.push_back(ok); }, true);
    // The logout happens inside the call, but the login count stays at 1 because the fresh login
    // waits for its frame.
    EXPECT_EQ(login->logoutCount(), 1);
    EXPECT_EQ(login->loginCount(), 1);
    // The next frame that divides by 10 is at most ten away and the answer comes one later, so 30
    // frames are ample: a login on frame 120 answers on 121, which leaves 1.
    ASSERT_TRUE(RunUntil([&] { return !logins.empty(); }, 30));
    EXPECT_EQ(login->loginCount(), 2);
    // The fresh login went out on a frame numbered 10n; its answer is handed out on the next.
    EXPECT_EQ(engine::Time::frameCount() % 10, 1);
    EXPECT_EQ(logins, std::vector<bool>{true});
    EXPECT_EQ(login->lastPermissions(), (std::vector<std::string>{"public_profile", "email"}));
    EXPECT_EQ(fb().UserID(), "2001");
    EXPECT_EQ(fb().UserName(), "Ana");
}

TEST_F(MFBModuleTest, ANewAccountIsBoundWithItsTokenAndNeverKeepsIt) {
    // Capturing begins before the connection, so the loop at the end can search each entry logged
    // on the way for the token.
    testing_support::LogCapture log;
    int raised = 0;
    fb().onFacebookConnectedSuccess += [&] { ++raised; };
    // Connecting signs in, looks for a cloud copy, finds none, binds the account, opens the notice
    // and uploads. The 20 is the time-out in seconds.
    fb().MConnectFacebook(20, nullptr);
    ASSERT_TRUE(Opens<MFacebookConnectedSuccessPanel>());
    EXPECT_TRUE(Bound("2001"));
    EXPECT_EQ(archive().facebookUserName(), "Ana");
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(fb().timerIsOpen());
    EXPECT_EQ(BindEvents(), 1);
    ASSERT_TRUE(RunUntilReal([&] { return service.uploadCount() == 1; }, 10));
    EXPECT_EQ(service.lastUpload()->authorization, "Bearer token-2001");
    EXPECT_EQ(service.downloadCount(), 1) << "asked for the account's cloud copy first";
    EXPECT_EQ(service.refusedCount(), 0);

    // The same account again: uploaded, signed in again, no notice, no second event.
    fb().MConnectFacebook(20, nullptr);
    // No panel opens this time, so the closed timer is the sign that the flow has ended.
    ASSERT_TRUE(RunUntilReal([&] { return !fb().timerIsOpen(); }, 10));
    EXPECT_EQ(service.uploadCount(), 2);
    EXPECT_EQ(Openings(MFacebookConnectedSuccessPanel::StaticType()), 1);
    EXPECT_EQ(Openings(MFacebookConnectedLossPanel::StaticType()), 0);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(BindEvents(), 1);

    // Writes the archive out first; without it the search could read an older stored save.
    archive().SaveAll();
    EXPECT_EQ(engine::KeyValueStore::GetString(VArchiveModule::kArchiveKey).find("token-2001"),
              std::string::npos);
    for (const auto& entry : log.entries()) EXPECT_EQ(entry.message.find("token-2001"), std::string::npos);
}

TEST_F(MFBModuleTest, FailuresOpenTheFailedNoticeOnceAndBindNothing) {
    struct Case {
        const char* name;
        Reply reply;
        // Frames before the notice may open: the time-out's 20 s for silence.
        int frames;
    };
    const std::vector<Case> cases = {
        {"cancelled", Reply::Cancelled, 0},
        {"error", Reply::Error, 0},
        {"silence", Reply::Silence, 20 * kFramesPerSecond},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        login->Script({c.reply});
        fb().MConnectFacebook(20, nullptr);
        if (c.frames > 0) {
            // Silence runs 1195 of its 1200 frames here, so the timer must still be open; the five
            // left over keep the check clear of the limit itself.
            RunFrames(c.frames - 5);
            EXPECT_TRUE(fb().timerIsOpen());
            EXPECT_EQ(Openings(MFacebookConnectedLossPanel::StaticType()), 0) << "not before the time-out";
        }
        ASSERT_TRUE(Opens<MFacebookConnectedLossPanel>());
        EXPECT_FALSE(fb().timerIsOpen());
        // A late success changes nothing in the ended flow.
        login->Release(Reply::Ok);
        RunFrames(30);
        EXPECT_EQ(Openings(MFacebookConnectedLossPanel::StaticType()), 1);
        EXPECT_EQ(Openings(MFacebookConnectedSuccessPanel::StaticType()), 0);
        EXPECT_TRUE(archive().bind_platform_id.empty());
        ui()->ClosePanel<MFacebookConnectedLossPanel>(true);
        ASSERT_TRUE(RunUntilClosed(MFacebookConnectedLossPanel::StaticType()));
        // The released success may have signed the user in, which would keep the next case's
        // scripted reply from being asked for.
        login->Logout();
    }
    EXPECT_EQ(service.uploadCount(), 0);
}

TEST_F(MFBModuleTest, ACloudCopyIsOfferedForRestoreOnlyWhenItIsThisAccountsPlayerArchive) {
    struct Case {
        const char* name;
        std::string json;
        bool offered;
    };
    // A copy is offered when it reads as a player archive and its binding is this account's or
    // absent. Account 9, a level given as text, and an array each fail one of these.
    const std::vector<Case> cases = {
        {"the account's own",
         R"({"bind_platform_name":"Facebook","bind_platform_id":"2001","_nextLevel":40})", true},
        {"bound to nobody", R"({"_nextLevel":41})", true},
        {"bound to another account",
         R"({"bind_platform_name":"Facebook","bind_platform_id":"9","_nextLevel":7})", false},
        {"a member that is no player archive's", R"({"_nextLevel":"forty"})", false},
        {"no JSON object", "[1,2]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        service.PutArchive("Zuvu", "Facebook", "2001", c.json);
        fb().MConnectFacebook(20, nullptr);
        ASSERT_TRUE(RunUntilReal([&] { return !fb().timerIsOpen(); }, 10));
        RunFrames(10);
        EXPECT_EQ(Openings(MRestoreProgressPanel::StaticType()), c.offered ? 1 : 0);
        EXPECT_EQ(Openings(MFacebookConnectedLossPanel::StaticType()), c.offered ? 0 : 1);
        EXPECT_TRUE(archive().bind_platform_id.empty()) << "nothing is bound before the player chooses";
        EXPECT_EQ(service.Archive("Zuvu", "Facebook", "2001"), c.json) << "the cloud copy is left alone";
        // Closes both panels, whichever one the case opened, so that the next case starts with
        // neither on screen.
        ui()->ClosePanel({&MRestoreProgressPanel::StaticType(), &MFacebookConnectedLossPanel::StaticType()});
        RunFrames(30);
    }
    EXPECT_EQ(service.uploadCount(), 0);
}

// Tries twice to connect as 3001 from a game bound to 2001 at level 9: the first attempt meets a
// save whose level is text and must change nothing, the second a good one at level 30 that takes
// over.
TEST_F(MFBModuleTest, SwitchingAccountsTakesTheOthersSaveAndRefusesOneThatDoesNotRead) {
    // This game bound to 2001, signed in; the player connects as 3001.
    fb().MConnectFacebook(20, nullptr);
    ASSERT_TRUE(Opens<MFacebookConnectedSuccessPanel>());
    archive().setNextLevel(9);
    login->SetAccount({"3001", "Bo", "token-3001"});
    const VEntry* first = VEntry::instance();

    service.PutArchive("Zuvu", "Facebook", "3001",
                       R"({"bind_platform_name":"Facebook","bind_platform_id":"3001","_nextLevel":"x"})");
    opened.clear();
    fb().MConnectFacebook(20, nullptr);
    ASSERT_TRUE(Opens<MFacebookConnectedLossPanel>());
    RunFrames(10);
    EXPECT_EQ(VEntry::instance(), first) << "refused: no restart";
    EXPECT_TRUE(Bound("2001"));
    EXPECT_EQ(archive().nextLevel(), 9);

    // The sign-in now is 3001's; its readable save replaces this one and the game restarts on it.
    ui()->ClosePanel<MFacebookConnectedLossPanel>(true);
    // Signs in as 2001 again, so the second attempt starts as the first did, with the bound
    // account signed in and 3001 arriving only on the connect.
    login->SetAccount({"2001", "Ana", "token-2001"});
    login->Logout();
    fb().Login(nullptr, false);
    RunFrames(2);
    login->SetAccount({"3001", "Bo", "token-3001"});
    service.PutArchive("Zuvu", "Facebook", "3001",
                       R"({"bind_platform_name":"Facebook","bind_platform_id":"3001","_nextLevel":30})");
    fb().MConnectFacebook(20, nullptr);
    std::string backup;
    // kRestoreBackupKey holds the name of another key, and that one holds the old save. It has to
    // be caught before the restart, because both are removed once the new save loads.
    ASSERT_TRUE(RunUntilReal(
        [&] {
            backup = engine::KeyValueStore::GetString(VArchiveModule::kRestoreBackupKey);
            return !backup.empty();
        },
        10));
    EXPECT_NE(engine::KeyValueStore::GetString(backup).find("\"_nextLevel\":9"), std::string::npos)
        << "the device's save is kept aside";
    RunUntilRestarted(first);
    // archive() looks the module up on each call, so after the restart it reads the new entry's
    // save.
    EXPECT_TRUE(Bound("3001"));
    EXPECT_EQ(archive().nextLevel(), 30);
    EXPECT_FALSE(engine::KeyValueStore::HasKey(VArchiveModule::kRestoreBackupKey));
    EXPECT_FALSE(engine::KeyValueStore::HasKey(backup)) << "dropped once the new save has loaded";
}

TEST_F(MFBModuleTest, ARestoredSaveThatDoesNotLoadGivesTheDeviceSaveBack) {
    archive().setNextLevel(12);
    archive().SaveAll();
    const std::string device = engine::KeyValueStore::GetString(VArchiveModule::kArchiveKey);
    // Sets up by hand what a restore leaves before the restart: the device's save under a backup
    // key, that key's name under kRestoreBackupKey, and the downloaded text in the save's place,
    // here one with a bad level.
    const std::string backup = VArchiveModule::BackupStoredArchive("before_cloud");
    engine::KeyValueStore::SetString(VArchiveModule::kRestoreBackupKey, backup);
    engine::KeyValueStore::SetString(VArchiveModule::kArchiveKey, R"({"_nextLevel":"damaged"})");
    const auto loaded = VArchiveModule::LoadStoredOrNew<MArchiveModule>();
    EXPECT_EQ(loaded->nextLevel(), 12);
    // The old text is back as it was, level 12 included, and both keys are gone, so a later load
    // has nothing left to restore.
    EXPECT_EQ(engine::KeyValueStore::GetString(VArchiveModule::kArchiveKey), device);
    EXPECT_FALSE(engine::KeyValueStore::HasKey(backup));
    EXPECT_FALSE(engine::KeyValueStore::HasKey(VArchiveModule::kRestoreBackupKey));
}

}  // namespace
}  // namespace Lurix
