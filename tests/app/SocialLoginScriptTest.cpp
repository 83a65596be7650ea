// Scripted runs of the sign-in from the settings dialog, on the launched game with the scripted
// sign-in and the loopback data service: a new account bound, a cloud save offered for restore, a
// switch of accounts refused for a save that does not read, and the time-out at 20 s.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/Script.h"
#include "engine/device/ScriptedSocialLogin.h"
#include "framework/core/V.h"
#include "framework/data/VArchiveModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/shell/panels/MFirstLoadingPanel.h"
#include "game/shell/panels/MSettingPanel.h"
#include "tests/game/shell/LaunchedGameFixture.h"
#include "tests/support/LoopbackDataService.h"

namespace Lurix {
namespace {

using engine::ScriptedSocialLogin;

// The settings dialog is opened by the fixture; the script waits for it.
constexpr const char* kOpenSettings =
    "wait-panel Lurix.MSettingPanel opened\n"
    "wait 10\n";
// The pieces join into one string, so this is a single tap step with an unbroken path. The closing
// newline ends the step, which lets a test append its own steps directly.
constexpr const char* kConnect =
    "tap Lurix/setting_panel_canvas/setting_panel(Clone)/frame/dialog/content/social_row/connect_group/"
    "connect_button\n";
// Each test prepares the account and the cloud save first, then hands one script to Play, which
// clears the launch panel, opens the settings and passes the text to Run. GoogleTest builds a new
// fixture object for each test, so stored saves and the upload count start afresh, while the
// environment variable, the current sign-in and the archive settings are shared by the process and
// have to be undone in TearDown.
class SocialLoginScriptTest : public LaunchedGameTest {
  protected:
    void SetUp() override {
        // Set ahead of the base SetUp and Launch, so both run with it; the last argument replaces
        // a value inherited from the shell.
        setenv("ZUVU_SOCIAL_LOGIN", "1", 1);
        LaunchedGameTest::SetUp();
        // The ids and tokens must match those given to the scripted sign-in: 2001 is the default
        // account, 3001 the one switched to.
        service.AddAccount("Facebook", "2001", "token-2001");
        service.AddAccount("Facebook", "3001", "token-3001");
        login =
            std::make_shared<ScriptedSocialLogin>(ScriptedSocialLogin::Account{"2001", "Ana", "token-2001"});
        // Installed before Launch, so the game starts with this sign-in in place. The fixture
        // keeps its own pointer, through which tests change the account or the replies later.
        engine::SocialLogin::SetCurrent(login);
        Launch();
        VArchiveModule::settings().cloud_url = service.rootUrl();
    }
    void TearDown() override {
        // The game goes down first, while the sign-in and the settings it was using are still in
        // place.
        LaunchedGameTest::TearDown();
        engine::SocialLogin::SetCurrent(nullptr);
        VArchiveModule::ResetSettings();
        unsetenv("ZUVU_SOCIAL_LOGIN");
    }
    static MArchiveModule& archive() { return *V::ArchiveModule<MArchiveModule>(); }
    // Plays the script on the game, over the settings dialog; its error, or empty when every step
    // passed.
    std::string Play(const std::string& text) {
        // The launch screen stands over everything until Play.
        ui()->ClosePanel<MFirstLoadingPanel>(true);
        // A function that returns a value cannot use ASSERT_TRUE, so a failure here is recorded
        // and the script still plays.
        EXPECT_TRUE(RunUntilClosed(MFirstLoadingPanel::StaticType()));
        ui()->OpenPanel<MSettingPanel>();
        return Run(text);
    }
    std::string Run(const std::string& text) {
        auto parsed = app::ParseScript(text);
        // A script that does not parse plays no step; its error comes back as the result, so the
        // caller's comparison prints it.
        if (parsed.error) return parsed.error->ToString();
        app::ScriptHost host;
        host.setPaused = [](bool) {};
        host.screenshot = [](const std::string&, std::string&) { return true; };
        host.print = [](const std::string&) {};
        app::ScriptRunner runner(std::move(parsed.steps), std::move(host));
        // Real time between frames too: the data service answers on its own thread.
        RunUntilReal([&] { return !runner.Advance(); }, 120);
        // The wait also ends at its limit of 120 with steps still left. Aborting gives such a run
        // a reason, so it is not taken for one that passed.
        if (!runner.finished()) runner.Abort("the run took too long");
        return runner.error() ? runner.error()->ToString() : std::string();
    }

    testing_support::LoopbackDataService service;
    std::shared_ptr<ScriptedSocialLogin> login;
};

TEST_F(SocialLoginScriptTest, ConnectsANewAccountAndBindsIt) {
    EXPECT_EQ(
        Play(std::string(kOpenSettings) + kConnect +
             "wait-panel Lurix.MFacebookConnectedSuccessPanel opened\n"
             "expect-archive bind_platform_id = \"2001\"\n"
             "expect-archive _facebookUserName = Ana\n"
             "tap Lurix/facebook_connected_success_panel_canvas/facebook_connected_success_panel(Clone)/"
             "frame/continue_button\n"
             "wait-panel Lurix.MFacebookConnectedSuccessPanel closed\n"
             "expect-panel Lurix.MSettingPanel opened\n"),
        "");
    // Exactly one upload: binding a new account must send the save, and must not send it twice.
    EXPECT_EQ(service.uploadCount(), 1);
}

TEST_F(SocialLoginScriptTest, OffersTheAccountsCloudSaveForRestore) {
    // Stored before the script plays, so it is there when the sign-in looks; its level 44 is the
    // number the panel's text must show.
    service.PutArchive("Zuvu", "Facebook", "2001", R"({"_nextLevel":44})");
    EXPECT_EQ(
        Play(std::string(kOpenSettings) + kConnect +
             "wait-panel Lurix.MRestoreProgressPanel opened\n"
             "expect-text Lurix/restore_progress_panel_canvas/restore_progress_panel(Clone)/frame/cloud/"
             "level_row/level_text = 44\n"
             "expect-archive bind_platform_id = \"\"\n"),
        "");
}

TEST_F(SocialLoginScriptTest, RefusesToSwitchToASaveThatFailsValidation) {
    // Signs in as 2001 while that is still the scripted account. Together with the two archive
    // fields below, this makes a game already bound to 2001; only then does the account change to
    // 3001, so the tap on connect meets a different one.
    login->Login(nullptr);
    archive().bind_platform_name = "Facebook";
    archive().bind_platform_id = "2001";
    login->SetAccount({"3001", "Bo", "token-3001"});
    // The JSON itself is well formed; what is wrong is _nextLevel, an array here where the restore
    // test stores a plain number.
    service.PutArchive("Zuvu", "Facebook", "3001",
                       R"({"bind_platform_name":"Facebook","bind_platform_id":"3001","_nextLevel":[1]})");
    EXPECT_EQ(
        Play(std::string(kOpenSettings) + kConnect +
             "wait-panel Lurix.MFacebookConnectedLossPanel opened\n"
             "expect-archive bind_platform_id = \"2001\"\n"
             "tap Lurix/facebook_connected_loss_panel_canvas/facebook_connected_loss_panel(Clone)/frame/"
             "ok_button\n"
             "wait-panel Lurix.MFacebookConnectedLossPanel closed\n"),
        "");
    // The refused save must still be in the cloud as it was, not overwritten by the local one.
    EXPECT_EQ(service.Archive("Zuvu", "Facebook", "3001")->find("\"_nextLevel\":[1]") != std::string::npos,
              true);
}

TEST_F(SocialLoginScriptTest, TimesOutOnceAtTwentySeconds) {
    // With no reply at all, only the time-out can end the attempt.
    login->Script({ScriptedSocialLogin::Reply::Silence});
    // The loss panel must be closed after 1190 and open within 90 more, a window up to 1280; at 60
    // frames a second, 20 s is 1200, inside it. The later wait of 1300 is longer than a whole
    // time-out, so a second firing would show.
    EXPECT_EQ(Play(std::string(kOpenSettings) + kConnect +
                   "wait 1190\n"
                   "expect-panel Lurix.MFacebookConnectedLossPanel closed\n"
                   "wait-panel Lurix.MFacebookConnectedLossPanel opened 90\n"
                   "back\n"
                   "wait-panel Lurix.MFacebookConnectedLossPanel closed\n"
                   "wait 1300\n"
                   "expect-panel Lurix.MFacebookConnectedLossPanel closed\n"
                   "expect-archive bind_platform_id = \"\"\n"),
              "");
}

}  // namespace
}  // namespace Lurix
