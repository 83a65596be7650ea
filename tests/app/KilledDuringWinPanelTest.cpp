// The game process killed (SIGKILL, nothing saved on the way out) while the win panel animates,
// then started again: the won level's grants are in the stored archive, and nothing is granted
// or charged a second time.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/data/VArchiveModule.h"
#include "tests/support/TempFolder.h"

namespace {

// A returning player with a ticket wins level 2 (a free one) and the run holds on the win panel; the line
// "won" comes once the panel has opened. Paced in real time, so that the kill comes within a
// frame of that line, in the first second of the panel's timeline.
constexpr const char* kWinAndHold = R"(set-archive _nextLevel = 2
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5},{"_key":10007,"_num":1}]
set-archive _lastSalePassedLevelNum = 0
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
tap Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 60
tap Lurix/home_panel_canvas/home_panel(Clone)/play
wait-panel Lurix.MGameEntryPanel opened
wait 30
tap Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/play_button
wait-panel Lurix.MGamingPanel opened 900
play-level greedy 7 win
wait-panel Lurix.MBalanceWinPanel opened
wait 10
print won
wait 100000
)";

// The restart: home as a returning player, no result panel, the ladder moved on. The desktop has
// no remote configuration, which the interstitial setup logs.
constexpr const char* kRestart = R"(expect-log Tallbeam_Intestitial_Failed
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
tap Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 120
expect-panel Lurix.MBalanceWinPanel closed
expect-panel Lurix.MPlayPanel closed
expect-archive _nextLevel = 3
)";

class KilledDuringWinPanelTest : public ::testing::Test {
  protected:
    std::vector<std::string> Arguments(const std::string& script, bool fast) const {
        std::vector<std::string> args = {ZUVU_EXECUTABLE, "--headless", "--script",
                                         script,          "--data-dir", data.File("data")};
        if (fast) args.push_back("--fast");
        return args;
    }
    std::string WriteScript(const std::string& name, const char* text) const {
        const std::string path = data.File(name);
        std::ofstream(path) << text;
        return path;
    }
    // Starts the game with its standard output on a pipe (out), or dropped without out; the
    // child's id, or -1.
    static pid_t Start(const std::vector<std::string>& args, int* out) {
        int fds[2];
        if (::pipe(fds) != 0) return -1;
        const pid_t child = ::fork();
        if (child == 0) {
            if (out != nullptr) {
                ::dup2(fds[1], STDOUT_FILENO);
            } else if (const int null = ::open("/dev/null", O_WRONLY); null >= 0) {
                ::dup2(null, STDOUT_FILENO);
            }
            ::close(fds[0]);
            ::close(fds[1]);
            std::vector<char*> argv;
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        if (out != nullptr) {
            *out = fds[0];
        } else {
            ::close(fds[0]);
        }
        return child;
    }
    // Reads the child's output until a line holds text; false at its end or after the limit.
    static bool ReadUntil(int fd, const std::string& text, std::chrono::seconds limit) {
        std::string seen;
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 200) <= 0) continue;
            char buffer[256];
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0) return false;
            seen.append(buffer, static_cast<size_t>(n));
            if (seen.find(text + "\n") != std::string::npos) return true;
        }
        return false;
    }
    // The archive the store on disk holds, as a restarted game would read it.
    engine::Json Stored() const {
        engine::KeyValueStore::UseSqlite(data.File("data/prefs.sqlite"));
        const std::string text = engine::KeyValueStore::GetString(Lurix::VArchiveModule::kArchiveKey);
        engine::KeyValueStore::Close();
        return engine::Json::parse(text, nullptr, false);
    }
    static int Count(const engine::Json& archive, int key) {
        if (!archive.is_object() || !archive.contains("_itemDataList")) return -1;
        for (const auto& item : archive["_itemDataList"]) {
            if (item.value("_key", 0) == key) return item.value("_num", 0);
        }
        return 0;
    }

    testing_support::TempFolder data{"zuvu-killed-win"};
};

TEST_F(KilledDuringWinPanelTest, TheGrantsAreStoredAndNothingIsPaidTwice) {
    int out = -1;
    const pid_t game = Start(Arguments(WriteScript("win.zs", kWinAndHold), false), &out);
    ASSERT_GT(game, 0);
    const bool won = ReadUntil(out, "won", std::chrono::seconds(240));
    ::kill(game, SIGKILL);
    int status = 0;
    ::waitpid(game, &status, 0);
    ::close(out);
    ASSERT_TRUE(won) << "the run never reached the win panel";
    ASSERT_TRUE(WIFSIGNALED(status));

    const engine::Json killed = Stored();
    ASSERT_TRUE(killed.is_object());
    EXPECT_EQ(killed.value("_nextLevel", 0), 3);
    EXPECT_EQ(Count(killed, 10002), 6) << "the star";
    const int coins = Count(killed, 10001);
    EXPECT_GT(coins, 1000) << "the level's coins";
    EXPECT_EQ(Count(killed, 10007), 1) << "level 2 is free: its entry takes no ticket";
    // Killed before the panel's own counters ran at the end of its timeline.
    EXPECT_EQ(killed.value("_lastSalePassedLevelNum", -1), 0);

    const pid_t again = Start(Arguments(WriteScript("restart.zs", kRestart), true), nullptr);
    ASSERT_GT(again, 0);
    ::waitpid(again, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the restart's script";

    const engine::Json restarted = Stored();
    EXPECT_EQ(restarted.value("_nextLevel", 0), 3);
    EXPECT_EQ(Count(restarted, 10002), 6);
    EXPECT_EQ(Count(restarted, 10001), coins);
    EXPECT_EQ(Count(restarted, 10007), 1);
}

}  // namespace
