// Batch runs stopped by SIGTERM or Ctrl-C (SIGINT) while they play: the scratch folder they made
// in the temporary folder is gone, and the exit code is 128 + the signal, as a shell reports it.
// Each run gets a temporary folder of its own (TMPDIR), so parallel runs never see each other's.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct StopCase {
    const char* name;
    std::vector<std::string> args;
    const char* scratchPrefix;
    int signal;
    // Wait for output too: the run is past its boot and playing when stopped.
    bool printed;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

// Starts zuvu with TMPDIR set and its standard output on a pipe; the child's id.
pid_t Start(const std::vector<std::string>& args, const std::string& tmp, int& out) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    std::vector<std::string> env = {"TMPDIR=" + tmp, "HOME=" + tmp + "/home", "PATH=/usr/bin:/bin"};
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        if (const int null = ::open("/dev/null", O_WRONLY); null >= 0) ::dup2(null, STDERR_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    out = fds[0];
    return child;
}

// Waits until the folder exists (and, when asked, the child has printed something), reading its
// output as it comes so it never blocks on a full pipe.
bool WaitUntilPlaying(int fd, const fs::path& folder, bool needOutput, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    bool printed = !needOutput;
    while (std::chrono::steady_clock::now() < end) {
        std::error_code ec;
        if (printed && fs::is_directory(folder, ec)) return true;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) return false;
        printed = true;
    }
    return false;
}

// Drains the output until the child closes it, then reaps the child.
int Finish(pid_t child, int fd) {
    char buffer[4096];
    while (::read(fd, buffer, sizeof buffer) > 0) {
    }
    ::close(fd);
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

class StopSignalTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopSignalTest, TheScratchFolderGoesAndTheExitCodeNamesTheSignal) {
    const StopCase& c = GetParam();
    testing_support::TempFolder tmp{"zuvu-stop"};
    std::vector<std::string> args = {ZUVU_EXECUTABLE};
    args.insert(args.end(), c.args.begin(), c.args.end());
    int out = -1;
    const pid_t child = Start(args, tmp.path().string(), out);
    ASSERT_GT(child, 0);
    const fs::path scratch = tmp.path() / (std::string(c.scratchPrefix) + std::to_string(child));
    const bool playing = WaitUntilPlaying(out, scratch, c.printed, std::chrono::seconds(120));
    ::kill(child, c.signal);
    const int status = Finish(child, out);
    ASSERT_TRUE(playing) << "the run never made " << scratch << " and printed";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 128 + c.signal);
    EXPECT_FALSE(fs::exists(scratch));
    for (const auto& entry : fs::directory_iterator(tmp.path())) {
        EXPECT_NE(entry.path().filename().string().rfind("zuvu-", 0), 0u) << "left behind: " << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, StopSignalTest,
    testing::Values(StopCase{"DealSeedsTerm",
                             {"--deal", "18", "--policy", "greedy", "--workers", "1", "--seeds", "100000"},
                             "zuvu-deal-",
                             SIGTERM,
                             true},
                    StopCase{"DealSeedsInt",
                             {"--deal", "18", "--policy", "greedy", "--workers", "1", "--seeds", "100000"},
                             "zuvu-deal-",
                             SIGINT,
                             true},
                    StopCase{"CheckWinsTerm",
                             {"--check-wins", "--workers", "1", "--seeds", "100000"},
                             "zuvu-wincheck-",
                             SIGTERM,
                             false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
