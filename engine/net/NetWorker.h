// The one network thread: runs every transfer on a curl multi handle (file:// reads too) and
// keeps the finished ones until the main thread takes them.
#pragma once

#include <curl/curl.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/Transfer.h"

namespace engine {

class NetWorker {
  public:
    NetWorker();
    // Stops the thread, dropping transfers still running, and joins it.
    ~NetWorker();
    NetWorker(const NetWorker&) = delete;
    NetWorker& operator=(const NetWorker&) = delete;

    void Submit(std::shared_ptr<Transfer> transfer);
    // Marks the transfer cancelled and wakes the thread to drop it.
    void Cancel(Transfer& transfer);
    // The transfers finished since the last call, in the order they finished.
    std::vector<std::shared_ptr<Transfer>> TakeFinished();
    // Blocks until a finished transfer waits to be taken or the time is up; true if one waits.
    bool WaitForFinished(double seconds);

  private:
    void Run();
    void Wake();
    void Finish(std::shared_ptr<Transfer> transfer);

    std::mutex mutex_;
    std::condition_variable finishedChanged_;
    std::vector<std::shared_ptr<Transfer>> incoming_;
    std::vector<std::shared_ptr<Transfer>> finished_;
    bool stopping_ = false;
    CURLM* multi_ = nullptr;
    std::thread thread_;
};

}  // namespace engine
