// Batch commands shared out over worker processes: the parent forks them before anything boots
// (it runs no thread of its own then), each worker boots the game itself, does its share and
// sends its results as text through a pipe; the parent collects the texts and puts them in the
// order one process would have printed them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// More workers than this are not started by default: each holds a booted game.
constexpr int kMaxDefaultWorkers = 8;

// One a processor this process may run on, at most kMaxDefaultWorkers.
int DefaultWorkers();

// What a worker sends its parent: text goes through the pipe at each Send() and when the job
// returns, whatever it returns.
class WorkerResults {
  public:
    explicit WorkerResults(int fd) : fd_(fd) {}
    std::string text;
    // Writes the text so far and empties it; false (and every later Send) once the pipe fails.
    bool Send();

  private:
    int fd_;
    bool failed_ = false;
};

// The share of worker `worker` of `workers`, true when it did all of it.
using WorkerJob = std::function<bool(int worker, int workers, WorkerResults& results)>;
// Text as it arrives from a worker, in the pieces the pipe gives (a line may be split).
using WorkerText = std::function<void(size_t worker, std::string_view text)>;

struct WorkerOutput {
    std::string text;
    // As waitpid gives it.
    int status = 0;

    bool Succeeded() const;
    // "was stopped by signal 9", "ended with exit code 1".
    std::string HowItEnded() const;
};

// Runs job in `workers` processes and gives their output in worker order. Each worker stops when
// the parent goes and on SIGTERM or SIGINT, removing its scratch folder (<temporary folder>/
// <scratchPrefix><its pid>) on the way out; what a worker past the first prints to standard
// output is dropped (the boot prints once, as one process prints it). False when not every worker
// could be started: those that were are stopped, and outputs holds what they sent. With onText,
// what they send goes to it as it arrives instead of into outputs.
bool RunInWorkers(int workers, const std::string& scratchPrefix, const WorkerJob& job,
                  std::vector<WorkerOutput>& outputs, const WorkerText& onText = {});

// The first worker that did not end well, as "worker 2 of 5 ended with exit code 1"; empty when
// all did.
std::string FirstFailedWorker(const std::vector<WorkerOutput>& outputs);

}  // namespace app
