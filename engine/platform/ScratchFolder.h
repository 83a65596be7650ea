// A scratch folder for a batch run (<temporary folder>/<prefix><pid>), removed when it goes out
// of scope and also when SIGTERM or SIGINT stops the process: the stop handler removes every
// scratch folder still held, then ends the process with 128 + the signal, as a shell reports a
// process killed by it. The handler runs no thread and allocates nothing, so a process may fork
// while it is installed (a child inherits it and the folders registered before the fork).
#pragma once

#include <string>

namespace engine {

class ScratchFolder {
  public:
    // Makes the folder (an earlier one of the same name is emptied first). ok() is false and
    // error() says why when it cannot be made.
    explicit ScratchFolder(const std::string& prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Installs the stop handler for SIGTERM and SIGINT (once; later calls do nothing).
    static void InstallStopHandler();
    // Removes the folder tree at path with only async-signal-safe calls; false when some of it
    // stays. Public for the handler's test.
    static bool RemoveTree(const char* path);

  private:
    std::string path_;
    std::string error_;
    int slot_ = -1;
};

}  // namespace engine
