// Worker processes of the batch commands.
#include "app/Workers.h"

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
#include <filesystem>
#include <thread>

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

// The scratch folder of this process, removed again until it is gone (for a few seconds at
// most): the playing threads may still write into it.
void RemoveScratch(const std::string& prefix) {
    const auto scratch = std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()));
    for (int attempt = 0; attempt < 250; ++attempt) {
        std::error_code ec;
        std::filesystem::remove_all(scratch, ec);
        if (!std::filesystem::exists(scratch, ec)) return;
        ::usleep(20000);
    }
}

// In the child: does its share and writes the results to fd. Never returns.
[[noreturn]] void RunWorker(int fd, pid_t parent, const std::string& scratchPrefix, const WorkerJob& job,
                            int worker, int workers) {
    // Gone with its parent, whenever that goes. The stop signals are taken by a watcher thread
    // alone (every thread the boot starts inherits the mask): it removes the scratch folder and
    // ends the process at once, wherever the boot or the play stands; nothing is torn down.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    ::pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    // The parent ends at once on a stop signal; a write to its pipe then fails here rather than
    // killing the worker by SIGPIPE before the watcher has removed the scratch folder.
    std::signal(SIGPIPE, SIG_IGN);
    if (::getppid() != parent) ::_exit(128 + SIGTERM);
    std::thread([stops, scratchPrefix] {
        int signal = 0;
        while (::sigwait(&stops, &signal) != 0) {
        }
        RemoveScratch(scratchPrefix);
        ::_exit(128 + signal);
    }).detach();
    if (worker > 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            ::dup2(null, STDOUT_FILENO);
            ::close(null);
        }
    }
    WorkerResults results(fd);
    const bool ok = job(worker, workers, results);
    const bool written = results.Send();
    ::close(fd);
    std::fflush(nullptr);
    // No exit handlers: they belong to the parent's copy of the program.
    ::_exit(ok && written ? 0 : 1);
}

// Reads the workers' pipes to their ends, side by side so none blocks on a full pipe.
void ReadAll(const std::vector<int>& fds, std::vector<WorkerOutput>& outputs, const WorkerText& onText) {
    std::vector<pollfd> open;
    for (int fd : fds) open.push_back(pollfd{fd, POLLIN, 0});
    size_t left = open.size();
    char buffer[65536];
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
                if (onText) {
                    onText(i, std::string_view(buffer, static_cast<size_t>(n)));
                } else {
                    outputs[i].text.append(buffer, static_cast<size_t>(n));
                }
                continue;
            }
            ::close(open[i].fd);
            open[i].fd = -1;
            --left;
        }
    }
}

}  // namespace

int DefaultWorkers() {
    cpu_set_t set;
    CPU_ZERO(&set);
    int processors = ::sched_getaffinity(0, sizeof(set), &set) == 0 ? CPU_COUNT(&set) : 0;
    if (processors <= 0) processors = static_cast<int>(::sysconf(_SC_NPROCESSORS_ONLN));
    return std::clamp(processors, 1, kMaxDefaultWorkers);
}

bool WorkerResults::Send() {
    failed_ = failed_ || !WriteAll(fd_, text);
    text.clear();
    return !failed_;
}

bool WorkerOutput::Succeeded() const {
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string WorkerOutput::HowItEnded() const {
    if (WIFSIGNALED(status)) return "was stopped by signal " + std::to_string(WTERMSIG(status));
    return "ended with exit code " + std::to_string(WEXITSTATUS(status));
}

bool RunInWorkers(int workers, const std::string& scratchPrefix, const WorkerJob& job,
                  std::vector<WorkerOutput>& outputs, const WorkerText& onText) {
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
            RunWorker(pipe[1], parent, scratchPrefix, job, worker, workers);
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
    outputs.assign(children.size(), WorkerOutput{});
    ReadAll(fds, outputs, onText);
    for (size_t i = 0; i < children.size(); ++i) {
        while (::waitpid(children[i], &outputs[i].status, 0) < 0 && errno == EINTR) {
        }
    }
    return started;
}

std::string FirstFailedWorker(const std::vector<WorkerOutput>& outputs) {
    for (size_t i = 0; i < outputs.size(); ++i) {
        if (!outputs[i].Succeeded()) {
            return "worker " + std::to_string(i + 1) + " of " + std::to_string(outputs.size()) + " " +
                   outputs[i].HowItEnded();
        }
    }
    return {};
}

}  // namespace app
