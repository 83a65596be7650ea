// Worker processes of the ladders' check.
#include "app/WinCheckWorkers.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <sstream>
#include <thread>
#include <utility>

namespace app {

namespace {

// Writes all of the text, whatever the pipe takes at a time.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The check's scratch folder of this process, removed again until it is gone (for a few seconds
// at most): the playing threads may still write into it.
void RemoveScratch() {
    const auto scratch =
        std::filesystem::temp_directory_path() / ("zuvu-wincheck-" + std::to_string(::getpid()));
    for (int attempt = 0; attempt < 250; ++attempt) {
        std::error_code ec;
        std::filesystem::remove_all(scratch, ec);
        if (!std::filesystem::exists(scratch, ec)) return;
        ::usleep(20000);
    }
}

// In the child: plays its share and writes one line a level ("L index wins plays position key
// ladder") and, on failure, one "E reason" line. Never returns.
[[noreturn]] void RunWorker(int fd, pid_t parent, const std::string& streamingAssets, int seeds, int worker,
                            int workers) {
    // Gone with its parent, whenever that goes. The stop signals are taken by a watcher thread
    // alone (every thread the boot starts inherits the mask): it removes the scratch folder and
    // ends the process at once, wherever the boot or the play stands; nothing is torn down.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    ::pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    if (::getppid() != parent) ::_exit(128 + SIGTERM);
    std::thread([stops] {
        int signal = 0;
        while (::sigwait(&stops, &signal) != 0) {
        }
        RemoveScratch();
        ::_exit(128 + signal);
    }).detach();
    // What the game's boot prints is printed once, by the first worker, as one process prints it.
    if (worker > 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            ::dup2(null, STDOUT_FILENO);
            ::close(null);
        }
    }

    std::vector<int32_t> taken;
    const auto take = [&](int32_t index) {
        if (index % workers != worker) return false;
        taken.push_back(index);
        return true;
    };
    std::vector<Lurix::MLevelWins> levels;
    std::string error;
    bool ok = false;
    try {
        ok = Lurix::MWinCheck::PlayAllLevels(streamingAssets, seeds, levels, error, nullptr, take);
    } catch (const std::exception& e) {
        error = e.what();
    }
    std::ostringstream out;
    for (size_t i = 0; i < levels.size() && i < taken.size(); ++i) {
        const Lurix::MLevelWins& l = levels[i];
        out << "L " << taken[i] << " " << l.wins << " " << l.plays << " " << l.position << " " << l.key << " "
            << l.hard << " " << l.ladder << "\n";
    }
    if (!ok) out << "E " << error << "\n";
    const bool written = WriteAll(fd, out.str());
    ::close(fd);
    // No exit handlers: they belong to the parent's copy of the program.
    ::_exit(ok && written ? 0 : 1);
}

// Reads the workers' pipes to their ends, side by side so none blocks on a full pipe.
std::vector<std::string> ReadAll(const std::vector<int>& fds) {
    std::vector<std::string> texts(fds.size());
    std::vector<pollfd> open;
    for (int fd : fds) open.push_back(pollfd{fd, POLLIN, 0});
    size_t left = open.size();
    char buffer[4096];
    while (left > 0) {
        if (::poll(open.data(), open.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (size_t i = 0; i < open.size(); ++i) {
            if (open[i].fd < 0 || open[i].revents == 0) continue;
            const ssize_t n = ::read(open[i].fd, buffer, sizeof(buffer));
            if (n < 0 && errno == EINTR) continue;
            if (n > 0) {
                texts[i].append(buffer, static_cast<size_t>(n));
                continue;
            }
            ::close(open[i].fd);
            open[i].fd = -1;
            --left;
        }
    }
    return texts;
}

std::string HowItEnded(int status) {
    if (WIFSIGNALED(status)) return "was stopped by signal " + std::to_string(WTERMSIG(status));
    return "ended with exit code " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

int DefaultWorkers() {
    cpu_set_t set;
    CPU_ZERO(&set);
    int processors = ::sched_getaffinity(0, sizeof(set), &set) == 0 ? CPU_COUNT(&set) : 0;
    if (processors <= 0) processors = static_cast<int>(::sysconf(_SC_NPROCESSORS_ONLN));
    return std::clamp(processors, 1, kMaxDefaultWorkers);
}

bool PlayInWorkers(const std::string& streamingAssets, int seeds, int workers,
                   std::vector<Lurix::MLevelWins>& levels, std::string& error) {
    const pid_t parent = ::getpid();
    std::vector<pid_t> children;
    std::vector<int> fds;
    bool started = true;
    for (int worker = 0; worker < workers; ++worker) {
        int pipe[2];
        if (::pipe(pipe) != 0) {
            started = false;
            break;
        }
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipe[0]);
            for (int fd : fds) ::close(fd);
            RunWorker(pipe[1], parent, streamingAssets, seeds, worker, workers);
        }
        ::close(pipe[1]);
        if (child < 0) {
            ::close(pipe[0]);
            started = false;
            break;
        }
        children.push_back(child);
        fds.push_back(pipe[0]);
    }
    if (!started) {
        for (pid_t child : children) ::kill(child, SIGTERM);
    }
    const std::vector<std::string> texts = ReadAll(fds);

    std::vector<std::pair<int32_t, Lurix::MLevelWins>> played;
    std::string workerError;
    for (size_t i = 0; i < children.size(); ++i) {
        int status = 0;
        while (::waitpid(children[i], &status, 0) < 0 && errno == EINTR) {
        }
        std::istringstream lines(texts[i]);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.rfind("E ", 0) == 0) {
                if (workerError.empty()) workerError = line.substr(2);
                continue;
            }
            std::istringstream fields(line.substr(std::min<size_t>(2, line.size())));
            int32_t index = 0;
            Lurix::MLevelWins level;
            if (line.rfind("L ", 0) == 0 && fields >> index >> level.wins >> level.plays >> level.position >>
                                                level.key >> level.hard >> level.ladder) {
                played.emplace_back(index, level);
            }
        }
        if ((!WIFEXITED(status) || WEXITSTATUS(status) != 0) && workerError.empty()) {
            workerError = "worker " + std::to_string(i + 1) + " of " + std::to_string(workers) + " " +
                          HowItEnded(status);
        }
    }
    std::sort(played.begin(), played.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [index, level] : played) levels.push_back(std::move(level));
    if (!started) {
        error = "cannot start the worker processes";
        return false;
    }
    error = workerError;
    return workerError.empty();
}

}  // namespace app
