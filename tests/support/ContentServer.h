// A loopback content server for hot-update tests: serves a content-server copy made by the
// packer (android/config.ini, manifests, batch tables, bundles) and can make every file, or one,
// answer slowly, with 404 or 500, or drop the connection mid-reply.
#pragma once

#include <string>
#include <vector>

#include "tests/support/LoopbackServer.h"

namespace testing_support {

class ContentServer {
  public:
    enum class Fault { None, Slow, NotFound, ServerError, Drop };

    // copyRoot holds the copy's android/ folder.
    explicit ContentServer(std::string copyRoot);

    // The content root to give as CDN ("http://127.0.0.1:<port>/").
    std::string cdn() const { return server_.Url("/"); }
    // The server path of a file below android/ ("/android/<relative>").
    static std::string PathOf(const std::string& relative) { return "/android/" + relative; }

    // Sets the fault of one server path, or of every file of the copy when path is empty.
    void SetFault(Fault fault, const std::string& path = {}, double slowSeconds = 0.5);
    int RequestCount(const std::string& path) const { return server_.RequestCount(path); }
    // Requests of every file of the copy.
    int TotalRequests() const;
    // The server paths of every file of the copy.
    const std::vector<std::string>& files() const { return files_; }

    LoopbackServer& loopback() { return server_; }

  private:
    void Apply(Fault fault, const std::string& path, double slowSeconds);

    LoopbackServer server_;
    std::string root_;
    std::vector<std::string> files_;
};

}  // namespace testing_support
