/*
 * Boots a whole entry against a config file on disk and a loopback HTTP server, and checks which
 * of the two copies decides. The local file names the loopback server as its CDN, so the request
 * for the server's copy can be counted, failed or delayed there. The two copies carry different
 * WWW_SYNC_NUM values, 30 locally and 50 on the server, and the value left after the boot tells
 * whether the server's copy was applied. The request count runs on over several boots of one test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/net/Net.h"
#include "framework/core/V.h"
#include "framework/core/VConfig.h"
#include "tests/framework/core/EntryFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"

namespace Lurix {
namespace {

using engine::LogLevel;
using engine::NetworkReachability;

// The boot reads the install package's config.ini, then the content server's copy when the
// update mode allows it at that moment.
class BootConfigTest : public EntryTest {
  protected:
    void SetUp() override {
        EntryTest::SetUp();
        // Besides the allowed number, the body carries a CDN and a mode that must be ignored; if
        // Off or the other address were taken, the checks on the config would show it.
        server.SetBody("/android/config.ini",
                       "WWW_SYNC_NUM = 50\nCDN = http://elsewhere/\nUPDATE_MODE = Off\n");
    }
    void UseMode(const std::string& mode) {
        WriteLocalConfig("CDN = " + server.Url("/") + "\nUPDATE_MODE = " + mode + "\nWWW_SYNC_NUM = 30\n");
    }
    // The server does not start over between boots, so this is a total since the test began.
    int serverReads() const { return server.RequestCount("/android/config.ini"); }
    testing_support::LoopbackServer server;
    testing_support::LogCapture log;
};

TEST_F(BootConfigTest, TheServerCopyOverridesWhatItMaySet) {
    UseMode("Request");
    Boot();
    EXPECT_EQ(serverReads(), 1);
    const auto config = V::GameConfig();
    EXPECT_EQ(config->www_max_num, 50);
    EXPECT_EQ(config->cdn_url, server.Url("/"));
    EXPECT_EQ(config->assets_update_mode, EUpdateMode::Request);
}

TEST_F(BootConfigTest, UpdateModeAndNetworkDecideWhetherTheServerIsAsked) {
    struct Case {
        const char* mode;
        NetworkReachability net;
        int reads;
    } cases[] = {
        {"Request", NetworkReachability::None, 1},      {"Auto", NetworkReachability::None, 0},
        {"Auto", NetworkReachability::Mobile, 1},       {"Wifi", NetworkReachability::Mobile, 0},
        {"Wifi", NetworkReachability::LocalNetwork, 1}, {"Off", NetworkReachability::LocalNetwork, 0},
    };
    // A running sum to match that total: the rows bring it to 1, 1, 2, 2, 3 and 3.
    int expected = 0;
    for (const auto& c : cases) {
        UseMode(c.mode);
        engine::Net::setReachability(c.net);
        Boot();
        expected += c.reads;
        EXPECT_EQ(serverReads(), expected) << c.mode;
        EXPECT_EQ(V::GameConfig()->www_max_num, c.reads ? 50 : 30) << c.mode;
        // Each row needs a fresh boot, because the decision is made once, while the entry starts.
        DestroyEntry();
    }
}

TEST_F(BootConfigTest, AFailedServerCopyIsLoggedAndTheBootGoesOn) {
    UseMode("Request");
    server.SetStatus("/android/config.ini", 404);
    Boot();
    EXPECT_EQ(log.Count(LogLevel::Error,
                        "服务器配置文件 " + server.Url("/android/config.ini") + " 加载失败,error "),
              1);
    // The local 30 stands, since nothing came from the server.
    EXPECT_EQ(V::GameConfig()->www_max_num, 30);
}

// Without a usable local file the boot keeps to the package's own content: no server is asked.
TEST_F(BootConfigTest, AMissingOrGarbageLocalFileTurnsUpdatesOff) {
    const std::string path = (package / "config.ini").string();
    std::filesystem::remove(path);
    Boot();
    EXPECT_EQ(log.Count(LogLevel::Error, "本地配置文件 " + path + " 加载失败,error "), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "本地配置文件 " + path + " 不可用,资源更新模式改为 Off"), 1);
    EXPECT_EQ(V::GameConfig()->assets_update_mode, EUpdateMode::Off);
    DestroyEntry();

    for (const std::string& text :
         {std::string("\x89PNG\r\n\x1a\n\0\0garbage", 16), std::string("UPDATE_MODE = Wifi\n")}) {
        WriteLocalConfig(text);
        Boot();
        EXPECT_EQ(V::GameConfig()->assets_update_mode, EUpdateMode::Off);
        EXPECT_EQ(V::GameConfig()->cdn_url, "");
        DestroyEntry();
    }
    // One from each text of the loop; the missing file was logged with the other message.
    EXPECT_EQ(log.Count(LogLevel::Error, "本地配置文件 " + path + " 没有CDN地址,资源更新模式改为 Off"), 2);
    // Covers all three boots, with the file missing, unreadable and without an address.
    EXPECT_EQ(serverReads(), 0);
}

// A slow server answer is cut after 2 seconds, except in Request mode, which waits for it.
TEST_F(BootConfigTest, TheServerCopyHasATimeLimitUnlessRequested) {
    // Half a second past the limit, so Auto has to give up before the answer arrives.
    server.SetDelay("/android/config.ini", 2.5);
    UseMode("Auto");
    CreateEntry();
    // The delay passes on the real clock, so the wait does too; 10 seconds is just the point at
    // which the test gives up.
    ASSERT_TRUE(RunUntilReal([] { return V::GameMachine() != nullptr; }, 10));
    EXPECT_EQ(log.Count(LogLevel::Error, "服务器配置文件 "), 1);
    EXPECT_EQ(V::GameConfig()->www_max_num, 30);
    DestroyEntry();

    UseMode("Request");
    Boot();
    // The same delay applies, yet this time the server's 50 arrives because the boot waited for
    // it.
    EXPECT_EQ(V::GameConfig()->www_max_num, 50);
}

}  // namespace
}  // namespace Lurix
