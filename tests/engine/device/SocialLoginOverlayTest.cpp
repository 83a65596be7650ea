// The desktop social login with a world: the sign-in overlay, its name field edited through the
// input's text queue, OK and Cancel, the derived id, the token kept out of the record, and the
// automatic setting.
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UI.h"
#include "tests/engine/device/OverlayFixture.h"

namespace devicetest {
namespace {

using namespace engine;

class SocialLoginOverlayTest : public OverlayTest {
  protected:
    // Starts a login on a fresh desktop service made current; the answers go to results.
    std::shared_ptr<DesktopSocialLogin> StartLogin() {
        auto login = std::make_shared<DesktopSocialLogin>();
        SocialLogin::SetCurrent(login);
        login->Init();
        login->Login([this](bool ok) { results.push_back(ok); });
        return login;
    }
    void Type(const std::string& text, int backspaces = 0) {
        for (int i = 0; i < backspaces; ++i) Input::QueueBackspace();
        if (!text.empty()) Input::QueueText(text);
        RunFrames(1);
    }
    std::vector<bool> results;
};

TEST_F(SocialLoginOverlayTest, TypedNameSignsInWithAStableIdAndTheTokenStaysOutOfTheRecord) {
    auto login = StartLogin();
    EXPECT_TRUE(login->isAsking());
    EXPECT_EQ(TextAt("device_overlay/name"), "Player") << "no setting: the default name";
    EXPECT_TRUE(results.empty());

    Type("", 6);
    EXPECT_EQ(TextAt("device_overlay/name"), "");
    Type("Zoë\n");
    // Typed and taken back within one frame.
    Input::QueueText("!");
    Input::QueueBackspace();
    RunFrames(1);
    EXPECT_EQ(TextAt("device_overlay/name"), "Zoë") << "control characters are dropped";
    Type("", 1);
    EXPECT_EQ(TextAt("device_overlay/name"), "Zo") << "a backspace removes the whole character";
    Type("ë");
    ASSERT_TRUE(Tap("device_overlay/ok"));

    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(Shown("device_overlay"));
    EXPECT_TRUE(login->isLoggedIn());
    EXPECT_EQ(login->accountName(), "Zoë");
    EXPECT_EQ(login->accountId(), DesktopSocialLogin::DerivedId("Zoë"));
    EXPECT_EQ(DesktopSocialLogin::DerivedId(" Zoë "), DesktopSocialLogin::DerivedId("Zoë"));
    EXPECT_NE(DesktopSocialLogin::DerivedId("Zoe"), DesktopSocialLogin::DerivedId("Zoë"));
    const std::string token = login->accessToken();
    EXPECT_FALSE(token.empty());

    const auto records = Records("social_login");
    EXPECT_EQ(Calls("social_login"), (std::vector<std::string>{"Init", "Ask", "Login"}));
    EXPECT_EQ(records[2]["ok"], true);
    EXPECT_EQ(records[2]["name"], "Zoë");
    EXPECT_EQ(records[2]["id"], login->accountId());
    EXPECT_EQ(Files::ReadAllText(DesktopSocialLogin::recordPath())->find(token), std::string::npos);
}

TEST_F(SocialLoginOverlayTest, TheSettingPrefillsTheNameAndGivesTheIdAndCancelFails) {
    WriteSetting("social_login.json", R"({"id":"1001","name":"Ana","token":"secret-1001"})");
    auto login = StartLogin();
    EXPECT_EQ(TextAt("device_overlay/name"), "Ana");
    ASSERT_TRUE(Tap("device_overlay/cancel"));
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(login->isLoggedIn());
    EXPECT_EQ(Records("social_login").back()["answer"], "cancel");

    // Asked twice while the overlay is open: both get the one answer.
    login->Login([this](bool ok) { results.push_back(ok); });
    login->Login([this](bool ok) { results.push_back(ok); });
    RunFrames(1);
    Type("", 3);
    Type("Bo");
    ASSERT_TRUE(Tap("device_overlay/ok"));
    EXPECT_EQ(results, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(login->accountId(), "1001") << "the setting's id is kept whatever the name";
    EXPECT_EQ(login->accountName(), "Bo");
    EXPECT_EQ(login->accessToken(), "secret-1001");
    EXPECT_EQ(Files::ReadAllText(DesktopSocialLogin::recordPath())->find("secret"), std::string::npos);
}

TEST_F(SocialLoginOverlayTest, AnEmptyNameCannotSignIn) {
    auto login = StartLogin();
    Type("", 6);
    Type("   ");
    ASSERT_TRUE(Tap("device_overlay/ok"));
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(login->isAsking());
    EXPECT_FALSE(SceneObject::Find("device_overlay/ok")->GetComponent<Button>()->interactable());
    // The name is limited in length, whatever is typed.
    Type(std::string(40, 'x'));
    EXPECT_EQ(TextAt("device_overlay/name").size(), DesktopSocialLogin::kMaxNameCharacters);
    ASSERT_TRUE(Tap("device_overlay/ok"));
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(SocialLoginOverlayTest, TheAutomaticSettingKeepsTheSilentLogin) {
    WriteSetting("social_login.json", R"({"id":"7","name":"Seven","auto":true})");
    auto login = StartLogin();
    EXPECT_FALSE(Shown("device_overlay"));
    EXPECT_EQ(results, std::vector<bool>{true}) << "answered inside the call, as before";
    EXPECT_EQ(login->accountId(), "7");

    // Given in code.
    DesktopSocialLogin silent(DesktopSocialLogin::Account{"", "Nobody", ""}, true);
    silent.Init();
    silent.Login([this](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Shown("device_overlay"));
}

}  // namespace
}  // namespace devicetest
