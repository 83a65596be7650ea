// The loopback content server.
#include "tests/support/ContentServer.h"

#include <filesystem>

namespace testing_support {

// Serves a folder over loopback and turns a chosen fault into settings of the server for single
// paths. The constructor lists the regular files under android/ once; a fault given with an empty
// path and the request total both walk that list, so a file added later is not in either.
ContentServer::ContentServer(std::string copyRoot) : root_(std::move(copyRoot)) {
    server_.ServeFolder(root_);
    namespace fs = std::filesystem;
    // With the error code, a missing android/ folder leaves the list empty instead of throwing.
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(root_) / "android", ec)) {
        if (!entry.is_regular_file()) continue;
        // For example, <root>/android/config.ini becomes "/android/config.ini", with forward
        // slashes on Windows too.
        files_.push_back("/" + fs::relative(entry.path(), root_).generic_string());
    }
}

void ContentServer::Apply(Fault fault, const std::string& path, double slowSeconds) {
    server_.ClearPath(path);
    switch (fault) {
        case Fault::None:
            break;
        case Fault::Slow:
            server_.SetDelay(path, slowSeconds);
            break;
        case Fault::NotFound:
            server_.SetStatus(path, 404);
            break;
        case Fault::ServerError:
            server_.SetStatus(path, 500);
            break;
        case Fault::Drop:
            server_.SetDrop(path);
            break;
    }
}

void ContentServer::SetFault(Fault fault, const std::string& path, double slowSeconds) {
    if (!path.empty()) {
        Apply(fault, path, slowSeconds);
        return;
    }
    for (const auto& file : files_) Apply(fault, file, slowSeconds);
}

int ContentServer::TotalRequests() const {
    int total = 0;
    for (const auto& file : files_) total += server_.RequestCount(file);
    return total;
}

}  // namespace testing_support
