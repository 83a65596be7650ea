// The batch commands in worker processes (the ladders' check, a level's seeds): each prints what
// one process prints, and a run stopped by SIGTERM leaves no worker running and no scratch folder
// behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

// A batch command, the seeds of a short run, the prefix of its workers' scratch folders, a line
// its output holds and whether it prints while its workers play (seed lines come as they are
// played; the check's lines when every level is).
struct BatchCommand {
    const char* name;
    std::vector<std::string> options;
    const char* shortSeeds;
    const char* scratchPrefix;
    const char* printed;
    bool printsWhilePlaying;
};

const BatchCommand kCommands[] = {
    {"CheckWins", {"--check-wins"}, "2", "zuvu-wincheck-", "main level 1 (key 1): won", false},
    // 23 seeds: no worker count below shares them out evenly.
    {"Seeds", {"--deal", "18", "--policy", "greedy"}, "23", "zuvu-deal-", "seed 23: ", true},
};

// A run of the game with TMPDIR in the test's own folder; its output and exit status, or the
// child's id when started to be stopped.
class CheckWinsWorkersTest : public ::testing::TestWithParam<BatchCommand> {
  protected:
    pid_t Start(const std::vector<std::string>& options, int* out) const {
        std::vector<std::string> args = {ZUVU_EXECUTABLE};
        args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
        args.insert(args.end(), options.begin(), options.end());
        int fds[2];
        if (::pipe(fds) != 0) return -1;
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            if (const int null = ::open("/dev/null", O_WRONLY); null >= 0) ::dup2(null, STDERR_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            ::setenv("TMPDIR", scratch.path().c_str(), 1);
            std::vector<char*> argv;
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        *out = fds[0];
        return child;
    }
    // The whole output and the exit status.
    std::pair<std::string, int> Run(const std::vector<std::string>& options) const {
        int out = -1;
        const pid_t child = Start(options, &out);
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = ::read(out, buffer, sizeof buffer)) != 0;) {
            if (n > 0) text.append(buffer, static_cast<size_t>(n));
        }
        ::close(out);
        int status = 0;
        ::waitpid(child, &status, 0);
        return {text, status};
    }
    // The workers' scratch folders, named by their process ids.
    std::vector<pid_t> ScratchFolders() const {
        std::vector<pid_t> pids;
        for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) {
            const std::string name = entry.path().filename().string();
            const std::string prefix = GetParam().scratchPrefix;
            if (name.rfind(prefix, 0) == 0) pids.push_back(std::stoi(name.substr(prefix.size())));
        }
        return pids;
    }
    // Everything under the scratch folder, for a failure's message.
    std::string Listing() const {
        std::string text;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.path())) {
            text += "\n  " + entry.path().string();
        }
        return text;
    }
    // A process that exists and has not ended (a zombie has ended).
    static bool Running(pid_t pid) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        if (!std::getline(stat, line)) return false;
        const size_t close = line.rfind(')');
        return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
    }
    template <class Condition>
    static bool WaitFor(Condition condition, std::chrono::seconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    testing_support::TempFolder scratch{"zuvu-check-workers"};
};

TEST_P(CheckWinsWorkersTest, WorkersPrintWhatOneProcessPrints) {
    const char* seeds = GetParam().shortSeeds;
    const auto [alone, aloneStatus] = Run({"--seeds", seeds, "--workers", "1"});
    ASSERT_TRUE(WIFEXITED(aloneStatus));
    EXPECT_NE(alone.find(GetParam().printed), std::string::npos) << alone;
    for (const char* workers : {"2", "5"}) {
        const auto [shared, status] = Run({"--seeds", seeds, "--workers", workers});
        ASSERT_TRUE(WIFEXITED(status)) << workers;
        EXPECT_EQ(WEXITSTATUS(status), WEXITSTATUS(aloneStatus)) << workers;
        EXPECT_EQ(shared, alone) << workers << " workers";
    }
    EXPECT_TRUE(ScratchFolders().empty());
}

TEST_P(CheckWinsWorkersTest, StoppedBySigtermItLeavesNoWorkerAndNoScratchFolder) {
    int out = -1;
    // Far more seeds than the time it is given: it is stopped while the workers play.
    const pid_t parent = Start({"--seeds", "100000000", "--workers", "2"}, &out);
    ASSERT_GT(parent, 0);
    std::vector<pid_t> workers;
    ASSERT_TRUE(WaitFor(
        [&] {
            workers = ScratchFolders();
            return workers.size() == 2;
        },
        std::chrono::seconds(120)))
        << "the workers' scratch folders did not both appear";
    if (GetParam().printsWhilePlaying) {
        // The first seed's line arrives long before the last seed is played.
        std::string text;
        EXPECT_TRUE(WaitFor(
            [&] {
                pollfd p{out, POLLIN, 0};
                char buffer[4096];
                const ssize_t n = ::poll(&p, 1, 0) > 0 ? ::read(out, buffer, sizeof buffer) : 0;
                if (n > 0) text.append(buffer, static_cast<size_t>(n));
                return text.find("seed 1: ") != std::string::npos;
            },
            std::chrono::seconds(120)))
            << "nothing printed while the workers play: " << text;
    }
    ASSERT_EQ(::kill(parent, SIGTERM), 0);
    int status = 0;
    ::waitpid(parent, &status, 0);
    ::close(out);
    EXPECT_TRUE(
        WaitFor([&] { return !Running(workers[0]) && !Running(workers[1]); }, std::chrono::seconds(120)))
        << "a worker still runs";
    EXPECT_TRUE(WaitFor([&] { return ScratchFolders().empty(); }, std::chrono::seconds(120)))
        << "a scratch folder was left behind:" << Listing();
    for (pid_t worker : workers) {
        if (Running(worker)) ::kill(worker, SIGKILL);
    }
}

INSTANTIATE_TEST_SUITE_P(BatchCommands, CheckWinsWorkersTest, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
