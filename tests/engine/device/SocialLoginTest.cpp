// The desktop social login: account from its setting, init once, the call record without tokens,
// and the current-service switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/device/Device.h"
#include "engine/device/ScriptedSocialLogin.h"
#include "engine/platform/Platform.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class SocialLoginTest : public ::testing::Test {
  protected:
    void SetUp() override { Application::setPersistentDataPath(dataDir.string()); }
    void TearDown() override {
        SocialLogin::SetCurrent(nullptr);
        Application::Reset();
    }

    std::vector<nlohmann::json> Records() const {
        std::vector<nlohmann::json> lines;
        std::istringstream in(Files::ReadAllText(DesktopSocialLogin::recordPath()).value_or(""));
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    testing_support::TempFolder temp{"zuvu-social"};
    std::filesystem::path dataDir = temp.path();
};

TEST_F(SocialLoginTest, TheAccountComesFromTheSettingsFileAndTheRecordHoldsNoToken) {
    Files::WriteAllText(DesktopSocialLogin::settingsPath(),
                        R"({"id":"1001","name":"Ana","token":"secret-1001"})");
    DesktopSocialLogin login;
    bool result = false;
    login.Login([&](bool ok) { result = ok; });
    EXPECT_FALSE(result) << "no login before Init";

    login.Init();
    login.Init();
    login.Login([&](bool ok) { result = ok; });
    EXPECT_TRUE(result);
    EXPECT_EQ(login.accountId(), "1001");
    EXPECT_EQ(login.accountName(), "Ana");
    EXPECT_EQ(login.accessToken(), "secret-1001");
    login.SetTrackingEnabled(true);
    EXPECT_TRUE(login.trackingEnabled());
    login.Logout();
    EXPECT_EQ(login.accountId(), "");
    EXPECT_EQ(login.accessToken(), "");

    const auto records = Records();
    ASSERT_EQ(records.size(), 5u) << "the second Init does nothing";
    EXPECT_EQ(records[0],
              nlohmann::json::parse(R"({"service":"social_login","call":"Login","ok":false,"id":""})"));
    EXPECT_EQ(records[1]["call"], "Init");
    EXPECT_EQ(records[2],
              nlohmann::json::parse(R"({"service":"social_login","call":"Login","ok":true,"id":"1001"})"));
    EXPECT_EQ(records[3], nlohmann::json::parse(
                              R"({"service":"social_login","call":"SetTrackingEnabled","enabled":true})"));
    EXPECT_EQ(records[4]["call"], "Logout");
    EXPECT_EQ(Files::ReadAllText(DesktopSocialLogin::recordPath())->find("secret"), std::string::npos);
}

TEST_F(SocialLoginTest, WithoutAnAccountLoginFails) {
    for (const char* settings : {"", "not json", R"({"name":"nobody"})"}) {
        SCOPED_TRACE(settings);
        if (*settings) Files::WriteAllText(DesktopSocialLogin::settingsPath(), settings);
        DesktopSocialLogin login;
        login.Init();
        bool result = true;
        login.Login([&](bool ok) { result = ok; });
        EXPECT_FALSE(result);
        EXPECT_FALSE(login.isLoggedIn());
        EXPECT_EQ(login.accessToken(), "");
    }
}

TEST_F(SocialLoginTest, TheCurrentServiceIsTheDesktopOneUntilReplaced) {
    auto given = std::make_shared<DesktopSocialLogin>(DesktopSocialLogin::Account{"7", "Seven", "t7"});
    EXPECT_NE(dynamic_cast<DesktopSocialLogin*>(&SocialLogin::current()), nullptr);
    SocialLogin::SetCurrent(given);
    EXPECT_EQ(&SocialLogin::current(), given.get());
    SocialLogin::current().Init();
    SocialLogin::current().Login(nullptr);
    EXPECT_EQ(SocialLogin::current().accountId(), "7");
    SocialLogin::SetCurrent(nullptr);
    EXPECT_NE(&SocialLogin::current(), given.get());
    EXPECT_FALSE(SocialLogin::current().isLoggedIn());
}

TEST_F(SocialLoginTest, LoginAndAccountAnswersCarryTheEntriesOrSayWhyNot) {
    DesktopSocialLogin login(DesktopSocialLogin::Account{"7", "Seven", "t7"}, true);
    std::vector<SocialLogin::Answer> answers;
    const auto keep = [&](const SocialLogin::Answer& answer) { answers.push_back(answer); };
    login.GraphGet("me?fields=id,name", keep);
    login.LoginWithReadPermissions({"public_profile"}, keep);
    login.InitThen([&] { login.LoginWithReadPermissions({"public_profile"}, keep); });
    login.GraphGet("me?fields=id,name", keep);
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_FALSE(answers[0].error.empty()) << "no account signed in";
    EXPECT_TRUE(answers[1].cancelled) << "a refused login, before Init";
    EXPECT_FALSE(answers[1].succeeded());
    EXPECT_TRUE(answers[2].succeeded());
    EXPECT_EQ(answers[2].Entry("user_id"), "7");
    EXPECT_EQ(nlohmann::json::parse(answers[2].raw)["user_id"], "7");
    EXPECT_EQ(answers[3].Entry("name"), "Seven");
    EXPECT_EQ(answers[3].Entry("picture"), "");
}

TEST_F(SocialLoginTest, TheScriptedStandInAnswersItsScriptInOrder) {
    ScriptedSocialLogin login({"9", "Nine", "t9"});
    std::vector<std::string> got;
    const auto keep = [&](const SocialLogin::Answer& a) {
        got.push_back(a.succeeded() ? "ok:" + a.Entry("user_id") : a.cancelled ? "cancelled" : "error");
    };
    login.Script({ScriptedSocialLogin::Reply::Cancelled, ScriptedSocialLogin::Reply::Error,
                  ScriptedSocialLogin::Reply::Silence});
    for (int i = 0; i < 4; ++i) login.LoginWithReadPermissions({"email"}, keep);
    EXPECT_EQ(got, (std::vector<std::string>{"cancelled", "error", "ok:9"})) << "the silent one waits";
    EXPECT_EQ(login.silentCount(), 1u);
    login.Release(ScriptedSocialLogin::Reply::Silence);
    EXPECT_EQ(login.silentCount(), 1u);
    login.Release(ScriptedSocialLogin::Reply::Error);
    EXPECT_EQ(got.back(), "error");
    EXPECT_EQ(login.silentCount(), 0u);
    EXPECT_EQ(login.accessToken(), "t9");
    login.Logout();
    EXPECT_EQ(login.accessToken(), "");
    EXPECT_EQ(ScriptedSocialLogin::ParseReply("silence"), ScriptedSocialLogin::Reply::Silence);
    EXPECT_EQ(ScriptedSocialLogin::ParseReply("maybe"), std::nullopt);
}

}  // namespace
}  // namespace engine
