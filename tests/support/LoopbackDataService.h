// The maker's data service played on 127.0.0.1 (cpp-httplib, its own thread): the archive upload
// (multipart POST of gameName, accountPlatform and the archive file) and the download (GET of
// <root>/<game>/<platform>/<MD5(platform + id)>.es3). It knows accounts by platform, id and token,
// and refuses (401) a request whose Authorization token is not that of the account it names, and
// (403) one that names no account it knows. Faults: a forced status for every answer, a delay.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

class LoopbackDataService {
  public:
    struct Upload {
        std::string authorization;
        // The form's part names in the order sent.
        std::vector<std::string> partOrder;
        std::string gameName;
        std::string accountPlatform;
        std::string fileName;
        std::string contentType;
        std::string content;
    };

    // Listening when the constructor returns.
    LoopbackDataService();
    // Stops, cutting short any delayed answer.
    ~LoopbackDataService();
    LoopbackDataService(const LoopbackDataService&) = delete;
    LoopbackDataService& operator=(const LoopbackDataService&) = delete;

    // "http://127.0.0.1:<port>/cloud": what the archive's cloud_url is set to.
    std::string rootUrl() const;

    void AddAccount(const std::string& platform, const std::string& id, const std::string& token);
    // A stored archive of an account, as an earlier upload would have left it.
    void PutArchive(const std::string& gameName, const std::string& platform, const std::string& id,
                    std::string json);
    std::optional<std::string> Archive(const std::string& gameName, const std::string& platform,
                                       const std::string& id) const;

    // Every answer gets this status (0: normal service).
    void SetStatus(int status);
    // Seconds to wait before answering.
    void SetDelay(double seconds);

    int uploadCount() const;
    int downloadCount() const;
    // Requests refused for a token that does not match, or an account it does not know.
    int refusedCount() const;
    std::optional<Upload> lastUpload() const;
    std::optional<std::string> lastDownloadPath() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace testing_support
