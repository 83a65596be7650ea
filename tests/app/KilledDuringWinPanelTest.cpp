// The game process killed (SIGKILL, nothing saved on the way out) while the win panel animates,
// during the entry's ticket flight after the application was paused, and right after a rewarded
// video, then started again: what was won or watched is in the stored archive, an entry paid for
// a level never dealt is given back, and nothing is granted or charged a second time.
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

// A returning player's boot to the home screen.
#define ZUVU_TO_HOME                                                         \
    "expect-log Tallbeam_Intestitial_Failed\n"                               \
    "wait-panel Lurix.MFirstLoadingPanel opened\n"                           \
    "wait-panel Lurix.MHomePanel opened\n"                                   \
    "wait 60\n"                                                              \
    "tap Lurix/first_loading_panel_canvas/first_loading_panel/button_play\n" \
    "wait-panel Lurix.MFirstLoadingPanel closed\n"

// From home, the next level's entry dialog and its play button.
#define ZUVU_HOME_TO_ENTRY_PAID                            \
    "wait 60\n"                                            \
    "tap Lurix/home_panel_canvas/home_panel(Clone)/play\n" \
    "wait-panel Lurix.MGameEntryPanel opened\n"            \
    "wait 30\n"                                            \
    "tap Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/play_button\n"

// A returning player with a ticket wins level 2 (a free one) and the run holds on the win panel;
// the line "won" comes once the panel has opened. Paced in real time, so that the kill comes
// within a frame of that line, in the first second of the panel's timeline.
constexpr const char* kWinAndHold =
    "set-archive _nextLevel = 2\n"
    "set-archive _itemDataList = "
    "[{\"_key\":10001,\"_num\":1000},{\"_key\":10002,\"_num\":5},{\"_key\":10007,\"_num\":1}]\n"
    "set-archive _lastSalePassedLevelNum = 0\n" ZUVU_TO_HOME ZUVU_HOME_TO_ENTRY_PAID
    "wait-panel Lurix.MGamingPanel opened 900\n"
    "play-level greedy 7 win\n"
    "wait-panel Lurix.MBalanceWinPanel opened\n"
    "wait 10\n"
    "print won\n"
    "wait 100000\n";

// The restart: home as a returning player, no result panel, the ladder moved on.
constexpr const char* kRestart = ZUVU_TO_HOME
    "wait 120\n"
    "expect-panel Lurix.MBalanceWinPanel closed\n"
    "expect-panel Lurix.MPlayPanel closed\n"
    "expect-archive _nextLevel = 3\n";

// Level 3 takes a ticket; the application is paused (which saves) during the ticket's flight.
constexpr const char* kPayAndPause =
    "set-archive _nextLevel = 3\n"
    "set-archive _itemDataList = [{\"_key\":10001,\"_num\":1000},{\"_key\":10007,\"_num\":1}]\n" ZUVU_TO_HOME
        ZUVU_HOME_TO_ENTRY_PAID
    "wait 2\n"
    "pause\n"
    "wait 1\n"
    "print paid\n"
    "wait 100000\n";

// Short of coins and tickets: the shortage sale, then the entry video, watched to its end.
constexpr const char* kWatchVideo =
    "set-archive _nextLevel = 3\n"
    "set-archive _itemDataList = [{\"_key\":10003,\"_num\":1}]\n" ZUVU_TO_HOME ZUVU_HOME_TO_ENTRY_PAID
    "wait-panel Lurix.MSalePanel opened 120\n"
    "wait 120\n"
    "tap Lurix/sale_panel_canvas/sale_panel(Clone)/close_button\n"
    "wait-panel Lurix.MSalePanel closed 120\n"
    "wait-panel Lurix.MGameEntryPanel opened 120\n"
    "wait 30\n"
    "tap Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/play_button\n"
    "wait-panel Lurix.MIncentiveVideoWindowPanel opened 120\n"
    "wait 120\n"
    "tap Lurix/incentive_video_window_panel_canvas/incentive_video_window_panel(Clone)/frame_bg_rect/"
    "confirm_button\n"
    "wait 420\n"
    "tap device_overlay/close\n"
    "wait 2\n"
    "print watched\n"
    "wait 100000\n";

// A restart to the home screen, nothing dealt.
constexpr const char* kRestartHome = ZUVU_TO_HOME
    "wait 60\n"
    "expect-panel Lurix.MGamingPanel closed\n";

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

    // Runs the script until it prints the line, kills the game there; whether the line came.
    bool RunAndKillAt(const char* script, const std::string& line) {
        int out = -1;
        const pid_t game = Start(Arguments(WriteScript("run.zs", script), false), &out);
        if (game <= 0) return false;
        const bool reached = ReadUntil(out, line, std::chrono::seconds(240));
        ::kill(game, SIGKILL);
        int status = 0;
        ::waitpid(game, &status, 0);
        ::close(out);
        return reached && WIFSIGNALED(status);
    }
    // Starts the game again on the restart script; its exit code.
    int Restart() {
        const pid_t again = Start(Arguments(WriteScript("restart.zs", kRestartHome), true), nullptr);
        if (again <= 0) return -1;
        int status = 0;
        ::waitpid(again, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    testing_support::TempFolder data{"zuvu-killed-win"};
};

TEST_F(KilledDuringWinPanelTest, AnEntryPaidAndKilledInItsFlightIsGivenBackAtTheNextLaunch) {
    ASSERT_TRUE(RunAndKillAt(kPayAndPause, "paid")) << "the run never paid the entry";
    const engine::Json killed = Stored();
    ASSERT_TRUE(killed.is_object());
    EXPECT_EQ(Count(killed, 10007), 0) << "the ticket is paid";
    EXPECT_EQ(killed["_unplayedEntry"].value("level", 0), 3) << "and kept as owed in the same save";
    ASSERT_EQ(Restart(), 0);
    const engine::Json restarted = Stored();
    EXPECT_EQ(Count(restarted, 10007), 1) << "given back";
    EXPECT_EQ(restarted["_unplayedEntry"].value("level", -1), 0);
    EXPECT_EQ(Count(restarted, 10001), 1000);
}

TEST_F(KilledDuringWinPanelTest, AVideosRewardIsKeptWhenTheGameIsKilledRightAfterIt) {
    ASSERT_TRUE(RunAndKillAt(kWatchVideo, "watched")) << "the run never watched the video";
    ASSERT_EQ(Restart(), 0);
    const engine::Json restarted = Stored();
    ASSERT_TRUE(restarted.is_object());
    // The video's ticket: still held, or paid for the entry and given back.
    EXPECT_EQ(Count(restarted, 10007), 1);
    EXPECT_EQ(restarted["_unplayedEntry"].value("level", -1), 0);
}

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
    // The win's counters are saved with its grants, before the panel's timeline.
    EXPECT_EQ(killed.value("_lastSalePassedLevelNum", -1), 1);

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
