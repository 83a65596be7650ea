// A web request: GET, multipart POST or a download to a file, over http(s):// or file://.
// The transfer runs on the network thread; its result reaches this object only in Net::Poll, so
// isDone() and the results change at a poll and nowhere else. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/WebForm.h"

namespace engine {

struct Transfer;

class WebRequest : public std::enable_shared_from_this<WebRequest> {
    struct Private {};

  public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, WebForm form);
    // Writes the body to filePath (through filePath + ".part", renamed when complete; nothing is
    // left on failure). text() and bytes() stay empty.
    static std::shared_ptr<WebRequest> Download(std::string url, std::string filePath);

    WebRequest(Private, std::string url, bool post);
    // A request dropped while running is cancelled.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return url_; }
    const char* method() const { return post_ ? "POST" : "GET"; }
    const std::string& downloadPath() const { return downloadPath_; }

    // Seconds for the whole transfer; 0 (the default) is no limit. Set before Send.
    void setTimeout(double seconds) { timeout_ = seconds < 0 ? 0 : seconds; }
    double timeout() const { return timeout_; }
    // Every request has these limits, so a server that hangs or drips cannot stall it for ever:
    // seconds to connect, and the least speed (bytes a second, kept up for whole seconds) below
    // which it stops. Set before Send; 0 turns a limit off.
    static constexpr double kDefaultConnectTimeout = 10;
    static constexpr int64_t kDefaultLowSpeedBytes = 16;
    static constexpr int32_t kDefaultLowSpeedSeconds = 20;
    void setConnectTimeout(double seconds) { connectTimeout_ = seconds < 0 ? 0 : seconds; }
    double connectTimeout() const { return connectTimeout_; }
    void setLowSpeedLimit(int64_t bytesPerSecond, int32_t seconds);
    // The longest body taken (in memory, or written by Download); a longer one ends the request
    // with a network error. Set before Send; 0 is no limit.
    static constexpr int64_t kDefaultMaxBodyBytes = int64_t{64} << 20;
    static constexpr int64_t kDefaultMaxDownloadBytes = int64_t{512} << 20;
    void setMaxBodyBytes(int64_t bytes) { maxBodyBytes_ = bytes < 0 ? 0 : bytes; }
    int64_t maxBodyBytes() const { return maxBodyBytes_; }
    // Adds a request header (an Authorization token, say). Set before Send. A name or value that
    // holds a line break, or a name that is empty or holds a colon, is refused: false.
    bool SetRequestHeader(const std::string& name, const std::string& value);

    // Starts the transfer; a request is sent once.
    void Send();
    bool isSent() const { return sent_; }
    bool isDone() const { return done_; }

    // No answer: cannot connect, timed out, dropped, aborted, a file that cannot be read.
    bool isNetworkError() const { return networkError_; }
    // An answer with status 400 or above.
    bool isHttpError() const { return !networkError_ && responseCode_ >= 400; }
    // The HTTP status; 0 before an answer and for file:// URLs.
    int64_t responseCode() const { return responseCode_; }
    // Why it failed ("Request timeout", "HTTP 404", ...); empty on success.
    const std::string& error() const { return error_; }

    const std::string& text() const { return body_; }
    std::span<const uint8_t> bytes() const {
        return {reinterpret_cast<const uint8_t*>(body_.data()), body_.size()};
    }
    // 0 .. 1 of the expected size (0 while the size is unknown), 1 when done.
    float downloadProgress() const;
    int64_t downloadedBytes() const { return receivedBytes_; }

    // Stops a request at once: done, a network error "Request aborted".
    void Abort();
    // Stops the request if it runs and lets go of its body.
    void Dispose();

  private:
    friend class Net;
    // Called by Net::Poll.
    void UpdateProgress();
    void Complete(Transfer& result);
    void Fail(std::string error);

    std::string url_;
    bool post_ = false;
    WebForm form_;
    std::string downloadPath_;
    double timeout_ = 0;
    double connectTimeout_ = kDefaultConnectTimeout;
    int64_t lowSpeedBytes_ = kDefaultLowSpeedBytes;
    int32_t lowSpeedSeconds_ = kDefaultLowSpeedSeconds;
    int64_t maxBodyBytes_ = kDefaultMaxBodyBytes;
    std::vector<std::pair<std::string, std::string>> headers_;

    std::shared_ptr<Transfer> transfer_;
    bool sent_ = false;
    bool done_ = false;
    bool disposed_ = false;
    bool networkError_ = false;
    int64_t responseCode_ = 0;
    std::string error_;
    std::string body_;
    int64_t receivedBytes_ = 0;
    int64_t expectedBytes_ = -1;
};

}  // namespace engine
