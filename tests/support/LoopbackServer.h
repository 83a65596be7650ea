// An HTTP server on 127.0.0.1 (an ephemeral port, its own thread) that plays the remote side in
// tests: files from a folder or fixed bodies by path, and per-path faults (slow reply, an error
// status, a connection dropped mid-reply). It counts requests per path and keeps the last one.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class WebRequest;
}

namespace testing_support {

class LoopbackServer {
  public:
    struct FormPart {
        std::string content;
        std::string fileName;
        std::string contentType;
    };
    struct Received {
        std::string method;
        std::string body;
        std::multimap<std::string, std::string> query;
        std::map<std::string, FormPart> parts;
    };

    // Listening when the constructor returns.
    LoopbackServer();
    // Stops, cutting short any delayed reply, and joins the thread.
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" + path; path starts with "/".
    std::string Url(std::string_view path) const;

    // GET of a path no body is set for reads it from below folder.
    void ServeFolder(std::string folder);
    void SetBody(const std::string& path, std::string body,
                 std::string contentType = "application/octet-stream");
    // Answers the path with this status and a short text body.
    void SetStatus(const std::string& path, int status);
    // Waits this long before answering the path.
    void SetDelay(const std::string& path, double seconds);
    // Sends the headers and half the body of the path, then closes the connection.
    void SetDrop(const std::string& path, bool drop = true);
    // Forgets the body and the faults set for the path.
    void ClearPath(const std::string& path);

    int RequestCount(const std::string& path) const;
    std::optional<Received> LastRequest(const std::string& path) const;

  private:
    struct Route;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};

// Polls the network until the request is done, waiting on the network thread in between; false
// if it is not done within maxSeconds.
bool AwaitRequest(const std::shared_ptr<engine::WebRequest>& request, double maxSeconds = 10);

}  // namespace testing_support
