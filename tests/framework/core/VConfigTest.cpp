/*
 * Feeds configuration text to VConfig and checks the fields, the derived paths and the log lines
 * that come out. AttachConfigs takes the text and a flag that is true for the server's copy, which
 * may change fewer keys than the local one. Some keys land outside the object: the time scale in
 * the engine clock, the statistics addresses in VStatisticsSetting and the data service in the
 * VArchiveModule settings. Those are shared by the whole process, so the tests put them back when
 * they end. Language and update mode also depend on the device language, the stored choice and the
 * network state.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/net/Net.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Storage.h"
#include "engine/time/Time.h"
#include "framework/core/VConfig.h"
#include "framework/data/VArchiveModule.h"
#include "framework/data/VStatisticsSetting.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestStore.h"

namespace Lurix {
namespace {

using engine::LogLevel;
using engine::SystemLanguage;

class VConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Time::Reset();
        // VConfig picks its language while it is constructed, so the device language has to be in
        // place before a test creates one.
        engine::Application::setSystemLanguage(SystemLanguage::German);
        engine::Application::setStreamingAssetsPath("/pkg");
    }
    void TearDown() override { engine::Time::Reset(); }
    testing_support::TestStore store;
    // Each test gets a new fixture, so the counts below start from zero and cover that test alone.
    testing_support::LogCapture log;
};

TEST_F(VConfigTest, LinesAreTrimmedCommentedAndValidated) {
    VConfig c;
    c.AttachConfigs(
        "// a comment\r\n"
        "  CDN   =   http://cdn.example/zuvu  \r\n"
        " // CDN = http://ignored/\n"
        "SHOW_GUI=TRUE\n"
        "A=B=C\n"
        "SHOW_LOG = \n"
        "WWW_SYNC_NUM = 55\n",
        false);
    EXPECT_EQ(c.cdn_url, "http://cdn.example/zuvu");  // the line with a blank before "//" names no key
    EXPECT_EQ(c.server_asset_root_path(), "http://cdn.example/zuvu/android/");
    EXPECT_EQ(c.server_config_file_path(), "http://cdn.example/zuvu/android/config.ini");
    EXPECT_TRUE(c.show_gui);
    EXPECT_EQ(c.www_max_num, 55);
    // Count looks for a part of the message, so this line is counted again by the shorter text
    // below. Together with the empty last line that makes 2; "SHOW_LOG = " with its blank value
    // adds none.
    EXPECT_EQ(log.Count(LogLevel::Warning, "无效配置,A=B=C"), 1);
    // The text ends with a line break: its empty last line is one more invalid line.
    EXPECT_EQ(log.Count(LogLevel::Warning, "无效配置,"), 2);
    EXPECT_EQ(log.Count(LogLevel::Info, "读取本地游戏配置 key: CDN value: http://cdn.example/zuvu"), 1);
    EXPECT_EQ(c.local_config_file_path(), "/pkg/config.ini");
    EXPECT_EQ(c.pack_asset_root_path(), "/pkg/android/");
}

// A huge line (a broken or hostile config) is logged by its length and digest, never whole.
TEST_F(VConfigTest, HugeLinesAreSummarisedInTheLog) {
    const std::string junk(1 << 20, 'j');
    VConfig c;
    c.AttachConfigs(junk + "\nFORCE_LANGUAGE=" + junk + "\nUPDATE_MODE=" + junk + "\n", false);
    // 1 << 20 is 1048576. Only the first line lacks a "=", so it is the one logged as invalid; the
    // other two fail later, as values of their keys.
    EXPECT_EQ(log.Count(LogLevel::Warning, "无效配置,1048576 bytes, md5 "), 1);
    // This bound also covers the messages about the huge language and update mode values.
    for (const auto& entry : log.entries()) EXPECT_LT(entry.message.size(), 300u);
}

TEST_F(VConfigTest, ServerRootHasExactlyOneSlash) {
    for (const char* cdn : {"http://a.b/x", "http://a.b/x/"}) {
        VConfig c;
        c.AttachConfigs(std::string("CDN=") + cdn, false);
        EXPECT_EQ(c.server_asset_root_path(), "http://a.b/x/android/");
    }
    // With no CDN read the root is still built, from an empty address: "" becomes "/android/".
    VConfig empty;
    EXPECT_EQ(empty.server_asset_root_path(), "/android/");
}

TEST_F(VConfigTest, ValuesParseClampAndFallBack) {
    // Each row is one config line with the three values expected after it; columns the line does
    // not touch hold the defaults 20, 1 and Wifi. A number out of range is moved to the nearer
    // bound, so 5 gives 10 and 500 gives 100. Text that is no number also ends at 10, not at the
    // default 20, while a bad scale or mode leaves the default standing.
    struct Case {
        const char* line;
        int sync;
        float scale;
        EUpdateMode mode;
    } cases[] = {
        {"WWW_SYNC_NUM=5", 10, 1, EUpdateMode::Wifi},
        {"WWW_SYNC_NUM=500", 100, 1, EUpdateMode::Wifi},
        {"WWW_SYNC_NUM=lots", 10, 1, EUpdateMode::Wifi},
        {"TIME_SCALE=2", 20, 2, EUpdateMode::Wifi},
        {"TIME_SCALE=fast", 20, 1, EUpdateMode::Wifi},
        // Values that would stall the fixed-step loop keep the scale in force.
        {"TIME_SCALE=nan", 20, 1, EUpdateMode::Wifi},
        {"TIME_SCALE=inf", 20, 1, EUpdateMode::Wifi},
        {"TIME_SCALE=1e30", 20, 1, EUpdateMode::Wifi},
        {"TIME_SCALE=-3", 20, 1, EUpdateMode::Wifi},
        {"UPDATE_MODE=AUTO", 20, 1, EUpdateMode::Auto},
        {"update_mode=Off", 20, 1, EUpdateMode::Off},
        {"UPDATE_MODE=sometimes", 20, 1, EUpdateMode::Wifi},
    };
    for (const auto& k : cases) {
        VConfig c;
        c.AttachConfigs(k.line, false);
        EXPECT_EQ(c.www_max_num, k.sync) << k.line;
        EXPECT_FLOAT_EQ(c.time_scale, k.scale) << k.line;
        // The scale is applied to the engine clock as well as kept in the config, and a rejected
        // one must reach neither.
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), k.scale) << k.line;
        EXPECT_EQ(c.assets_update_mode, k.mode) << k.line;
        // The clock outlives the config of the row: the 2 set by one row must not be found by the
        // next, which expects 1.
        engine::Time::setTimeScale(1);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning, "无效的资源更新模式配置 sometimes"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "无效的时间缩放配置 nan"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "无效的时间缩放配置 1e30"), 1);
}

TEST_F(VConfigTest, TheServerCopyMayNotMoveTheContentAddressOrTheUpdateMode) {
    VConfig c;
    // The local copy goes first, so that there is a value the server's copy could wrongly replace.
    c.AttachConfigs("CDN=http://local/\nUPDATE_MODE=Request", false);
    c.AttachConfigs("CDN=http://evil/\nUPDATE_MODE=Off\nWWW_SYNC_NUM=30\nSHOW_GUI=true", true);
    EXPECT_EQ(c.cdn_url, "http://local/");
    EXPECT_EQ(c.assets_update_mode, EUpdateMode::Request);
    EXPECT_EQ(c.www_max_num, 30);
    EXPECT_TRUE(c.show_gui);
    // The line is logged as read even though its value is not applied.
    EXPECT_EQ(log.Count(LogLevel::Info, "读取服务器游戏配置 key: CDN value: http://evil/"), 1);

    // Nor send the statistics elsewhere; the install package's copy may.
    c.AttachConfigs(
        "STATISTICS_PROJECT=p\nSTATISTICS_LOG_STORE=s\nSTATISTICS_SERVER=local.example\n"
        "PLAY_STATISTICS_URL=https://plays.example/?",
        false);
    c.AttachConfigs(
        "STATISTICS_PROJECT=x\nSTATISTICS_LOG_STORE=y\nSTATISTICS_SERVER=evil.example\n"
        "PLAY_STATISTICS_URL=https://evil.example/?",
        true);
    // The statistics keys are written to this shared object, not to the config. As a reference it
    // also shows the changes made by the loop below.
    const auto& setting = VStatisticsSetting::instance();
    EXPECT_EQ(setting.projectName() + "|" + setting.logStore() + "|" + setting.serverAddress(),
              "p|s|local.example");
    EXPECT_EQ(setting.playStatisticsUrl(), "https://plays.example/?");
    // A back-office address of another form sends nothing, and says so.
    for (const char* bad :
         {"ftp://plays.example/?", "https://plays.example/?x#/?", "https://plays.example/"}) {
        // Unlike a bad time scale, a bad address does not keep the old value: the first one
        // already turns the good address into "". The three fail by their scheme, by a "#" inside
        // and by the missing "?" at the end.
        c.AttachConfigs(std::string("PLAY_STATISTICS_URL=") + bad, false);
        EXPECT_EQ(setting.playStatisticsUrl(), "") << bad;
    }
    EXPECT_EQ(log.Count(LogLevel::Warning, "无效的后台统计地址"), 3);
    // The object is shared by the process, so later tests would otherwise see these addresses.
    VStatisticsSetting::ResetForTests();
}

TEST_F(VConfigTest, TheDataServiceComesFromTheLocalFileOnly) {
    VConfig c;
    c.AttachConfigs("CLOUD_URL = https://saves.example/root\nGAME_NAME = Zuvu-Staging", false);
    EXPECT_EQ(VArchiveModule::settings().cloud_url, "https://saves.example/root");
    EXPECT_EQ(VArchiveModule::settings().gameName, "Zuvu-Staging");
    EXPECT_EQ(VArchiveModule::settings().upload_full_url(),
              "https://saves.example/root/upload_data_file.php");
    // The server's copy cannot send the player's archive elsewhere; bad values keep what is set.
    c.AttachConfigs("CLOUD_URL = https://evil.example\nGAME_NAME = Other", true);
    // Read as the local copy, these are refused for their form and not for their source: a scheme
    // other than the web's, and names that hold a slash or are "..".
    c.AttachConfigs("CLOUD_URL = file:///etc\nGAME_NAME = ../up\nGAME_NAME = a/b\nGAME_NAME = ..", false);
    EXPECT_EQ(VArchiveModule::settings().cloud_url, "https://saves.example/root");
    EXPECT_EQ(VArchiveModule::settings().gameName, "Zuvu-Staging");
    // One for each of the three bad names; the server's "Other" is passed over without this
    // warning.
    EXPECT_EQ(log.Count(LogLevel::Warning, "无效的产品名配置"), 3);
    VArchiveModule::ResetSettings();
}

TEST_F(VConfigTest, LanguagePrecedence) {
    {
        VConfig c;  // the device language
        EXPECT_EQ(c.currentLanguage, SystemLanguage::German);
        c.AttachConfigs("FORCE_LANGUAGE=fReNcH", false);
        EXPECT_EQ(c.currentLanguage, SystemLanguage::French);
        // An unknown name goes back to the device language, not to the French that was in force a
        // moment ago.
        c.AttachConfigs("FORCE_LANGUAGE=Klingon", false);
        EXPECT_EQ(c.currentLanguage, SystemLanguage::German);
        EXPECT_EQ(log.Count(LogLevel::Error, "配置的语言 Klingon 无效,将使用系统语言 German"), 1);
    }
    engine::Application::setSystemLanguage(SystemLanguage::ChineseSimplified);
    {
        VConfig c;
        // The device reports the simplified variant, which is folded into plain Chinese.
        EXPECT_EQ(c.currentLanguage, SystemLanguage::Chinese);
        // The choice is written to the key-value store, from which the config of the next block
        // takes it.
        c.ChangeLanguage(SystemLanguage::Japanese);
        EXPECT_EQ(engine::KeyValueStore::GetInt("Pre_language"), static_cast<int>(SystemLanguage::Japanese));
    }
    {
        VConfig c;  // a stored choice wins over the device and the forced language
        c.AttachConfigs("FORCE_LANGUAGE=French", false);
        EXPECT_EQ(c.currentLanguage, SystemLanguage::Japanese);
    }
}

TEST_F(VConfigTest, UpdateModesAgainstTheNetwork) {
    using engine::NetworkReachability;
    // hotFixEnable depends on the mode alone and is false just for Off; canHotFixs also asks the
    // network. Auto without a network therefore gives true and false, while Request gives true for
    // both even with no network.
    struct Case {
        EUpdateMode mode;
        NetworkReachability net;
        bool enable, can;
    } cases[] = {
        {EUpdateMode::Request, NetworkReachability::None, true, true},
        {EUpdateMode::Auto, NetworkReachability::None, true, false},
        {EUpdateMode::Auto, NetworkReachability::Mobile, true, true},
        {EUpdateMode::Wifi, NetworkReachability::Mobile, true, false},
        {EUpdateMode::Wifi, NetworkReachability::LocalNetwork, true, true},
        {EUpdateMode::Off, NetworkReachability::LocalNetwork, false, false},
    };
    VConfig c;
    for (const auto& k : cases) {
        // One config serves all rows, so both answers must be worked out at the call and not
        // remembered from construction.
        c.assets_update_mode = k.mode;
        engine::Net::setReachability(k.net);
        EXPECT_EQ(c.hotFixEnable(), k.enable);
        EXPECT_EQ(c.canHotFixs(), k.can);
    }
    // Reachability is process-wide; later tests should not inherit what the last row happened to
    // need.
    engine::Net::setReachability(NetworkReachability::LocalNetwork);
}

}  // namespace
}  // namespace Lurix
