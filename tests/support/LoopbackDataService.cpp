// Loopback data service for the cloud-save tests, on cpp-httplib.
#include "tests/support/LoopbackDataService.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/net/Md5.h"
#include "engine/net/UriEscape.h"

namespace testing_support {
namespace {

// Runs an HTTP server on its own thread and keeps the uploaded archives in memory. The upload and
// download handlers record the request, look up the account by platform and file name, let Admit
// apply the faults and the token check, and only then touch the stored files. Tests change and
// read the same state from their own threads, so it sits behind one mutex, taken in short blocks.
// Teardown raises a flag, wakes the delayed answers, stops the server and joins the thread, in
// that order.
constexpr const char* kRoot = "/cloud";
constexpr const char* kSuffix = ".es3";

struct Account {
    std::string platform;
    std::string id;
    std::string token;
};

}  // namespace

struct LoopbackDataService::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    // Not recursive: Admit takes it itself, so a handler must have let go of it before calling
    // Admit, whereas Find expects the caller to hold it.
    mutable std::mutex mutex;
    // Signalled by the destructor only. A delay waits on this rather than sleeping, which lets
    // teardown cut it short.
    std::condition_variable stopped;
    bool stopping = false;
    std::vector<Account> accounts;
    // "<game>/<platform>/<file name>" -> archive JSON
    std::map<std::string, std::string> files;
    int status = 0;
    double delay = 0;
    int uploads = 0;
    int downloads = 0;
    // Counts the 401 and 403 answers of the account check, not a forced status or the 503 given at
    // teardown.
    int refused = 0;
    std::optional<Upload> lastUpload;
    std::optional<std::string> lastDownloadPath;

    // The account a platform and file name belong to.
    const Account* Find(const std::string& platform, const std::string& fileName) const {
        for (const auto& a : accounts) {
            // A request carries the hash and not the id, so the name is rebuilt for each account
            // and compared. Platform "ab" with id "12" hashes "ab12", with no separator, and then
            // gets the suffix. If the same account was added twice, the first entry and its token
            // win.
            if (a.platform == platform && engine::Md5Hex(a.platform + a.id) + kSuffix == fileName) return &a;
        }
        return nullptr;
    }
    // Applies the faults and the token check; false when the request is answered already.
    bool Admit(const httplib::Request& request, const Account* account, httplib::Response& response) {
        // Both faults are copied under the lock, so a change made while this request waits affects
        // later requests only.
        int forced = 0;
        double wait = 0;
        {
            std::lock_guard lock(mutex);
            forced = status;
            wait = delay;
        }
        if (wait > 0) {
            std::unique_lock lock(mutex);
            // The wait releases the mutex while it sleeps. It returns true once teardown has
            // begun, even if that was before the wait started, and false when the full delay has
            // passed and the request goes on.
            if (stopped.wait_for(lock, std::chrono::duration<double>(wait), [this] { return stopping; })) {
                response.status = 503;
                return false;
            }
        }
        // Comes after the delay and before the account check, so a delay and a forced status
        // combine, and a forced answer leaves the refused count alone.
        if (forced != 0) {
            response.status = forced;
            response.set_content("status " + std::to_string(forced), "text/plain");
            return false;
        }
        std::lock_guard lock(mutex);
        if (account == nullptr) {
            ++refused;
            response.status = 403;
            return false;
        }
        // The whole header must match: token "t1" needs exactly "Bearer t1". A missing header
        // reads as an empty string and is refused as well.
        if (request.get_header_value("Authorization") != "Bearer " + account->token) {
            ++refused;
            response.status = 401;
            return false;
        }
        return true;
    }

    // Reads the whole form before judging it, because the account is named by the form's own
    // parts.
    void HandleUpload(const httplib::Request& request, httplib::Response& response,
                      const httplib::ContentReader& reader) {
        Upload upload;
        upload.authorization = request.get_header_value("Authorization");
        // Points at the field that takes the data of the part being read. The first callback below
        // sets it at each part's header, before the second one receives that part's data.
        std::string* current = nullptr;
        std::string ignored;
        // Answered before anything is recorded, so such a request changes neither the upload count
        // nor lastUpload, and no fault applies to it.
        if (!request.is_multipart_form_data()) {
            response.status = 400;
            return;
        }
        reader(
            [&](const httplib::MultipartFormData& part) {
                upload.partOrder.push_back(part.name);
                if (part.name == "gameName") {
                    current = &upload.gameName;
                } else if (part.name == "accountPlatform") {
                    current = &upload.accountPlatform;
                } else if (part.name == "archive") {
                    upload.fileName = part.filename;
                    upload.contentType = part.content_type;
                    current = &upload.content;
                } else {
                    // An unknown part still needs somewhere for its data to go; its name stays in
                    // partOrder.
                    current = &ignored;
                }
                return true;
            },
            [&](const char* data, size_t length) {
                // Appends, since one part's data can arrive in several pieces.
                current->append(data, length);
                return true;
            });
        {
            std::lock_guard lock(mutex);
            ++uploads;
            // Kept before Admit runs, so a test can also inspect an upload that was refused or
            // given a forced status.
            lastUpload = upload;
        }
        const Account* account = nullptr;
        {
            std::lock_guard lock(mutex);
            account = Find(upload.accountPlatform, upload.fileName);
        }
        if (!Admit(request, account, response)) return;
        // Admit does not look at the game name, so an empty one gets as far as this check.
        if (upload.gameName.empty() || upload.fileName.empty()) {
            response.status = 400;
            return;
        }
        std::lock_guard lock(mutex);
        // PutArchive and Archive build the same key. A second upload to it replaces the first.
        files[upload.gameName + "/" + upload.accountPlatform + "/" + upload.fileName] = upload.content;
        response.status = 200;
        response.set_content("ok", "text/plain");
    }

    void HandleDownload(const httplib::Request& request, httplib::Response& response) {
        // <root>/<game>/<platform>/<file>
        const std::string rest = request.path.substr(std::string(kRoot).size() + 1);
        // For "/cloud/g/p/x.es3" the rest is "g/p/x.es3", the slashes are at 1 and 3, and the
        // parts come out as "g", "p" and "x.es3".
        const auto first = rest.find('/');
        const auto second = first == std::string::npos ? first : rest.find('/', first + 1);
        {
            std::lock_guard lock(mutex);
            // Counted before any check, so malformed and refused downloads are included.
            ++downloads;
            lastDownloadPath = request.path;
        }
        // Exactly two slashes are accepted. With no first slash, second is npos too, so this one
        // test covers both cases.
        if (second == std::string::npos || rest.find('/', second + 1) != std::string::npos) {
            response.status = 404;
            return;
        }
        const std::string game = engine::UnescapeUri(rest.substr(0, first));
        const std::string platform = engine::UnescapeUri(rest.substr(first + 1, second - first - 1));
        const std::string fileName = engine::UnescapeUri(rest.substr(second + 1));
        const Account* account = nullptr;
        {
            std::lock_guard lock(mutex);
            account = Find(platform, fileName);
        }
        if (!Admit(request, account, response)) return;
        std::lock_guard lock(mutex);
        const auto it = files.find(game + "/" + platform + "/" + fileName);
        // Reached only by a known account with the right token, which sets this 404 apart from a
        // refusal.
        if (it == files.end()) {
            response.status = 404;
            response.set_content("not found", "text/plain");
            return;
        }
        response.status = 200;
        response.set_content(it->second, "application/octet-stream");
    }
};

LoopbackDataService::LoopbackDataService() : impl_(std::make_unique<Impl>()) {
    impl_->server.Post(
        std::string(kRoot) + "/upload_data_file.php",
        [this](const httplib::Request& request, httplib::Response& response,
               const httplib::ContentReader& reader) { impl_->HandleUpload(request, response, reader); });
    impl_->server.Get(std::string(kRoot) + "/.*",
                      [this](const httplib::Request& request, httplib::Response& response) {
                          impl_->HandleDownload(request, response);
                      });
    // One request per connection: a stop then never waits on an idle kept-alive connection.
    impl_->server.set_keep_alive_max_count(1);
    // Binding here, before the thread starts, means the port is known by the time rootUrl can be
    // called.
    impl_->port = impl_->server.bind_to_any_port("127.0.0.1");
    // Must come before the thread starts: an exception that destroyed a joinable thread would end
    // the process.
    if (impl_->port <= 0) throw std::runtime_error("LoopbackDataService: cannot bind 127.0.0.1");
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    // stop() does nothing until the accept loop runs.
    for (int i = 0; i < 5000 && !impl_->server.is_running(); ++i) {
        // At most 5000 turns of about 1 ms, so the wait is bounded at roughly five seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LoopbackDataService::~LoopbackDataService() {
    {
        std::lock_guard lock(impl_->mutex);
        // Set under the mutex so that a handler about to wait either sees the flag or is already
        // waiting when the notify comes; otherwise the wake-up could be missed.
        impl_->stopping = true;
    }
    // Several requests may be waiting out a delay at once, and the join below would have to sit
    // through those delays.
    impl_->stopped.notify_all();
    impl_->server.stop();
    // The handlers use impl_, so the thread has to end before impl_ is destroyed.
    impl_->thread.join();
}

std::string LoopbackDataService::rootUrl() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + kRoot;
}

void LoopbackDataService::AddAccount(const std::string& platform, const std::string& id,
                                     const std::string& token) {
    std::lock_guard lock(impl_->mutex);
    impl_->accounts.push_back({platform, id, token});
}

void LoopbackDataService::PutArchive(const std::string& gameName, const std::string& platform,
                                     const std::string& id, std::string json) {
    std::lock_guard lock(impl_->mutex);
    // The name is hashed as in Find, so the account's own download reaches this entry. The account
    // need not exist yet to store it, but a download is refused until it does.
    impl_->files[gameName + "/" + platform + "/" + engine::Md5Hex(platform + id) + kSuffix] = std::move(json);
}

std::optional<std::string> LoopbackDataService::Archive(const std::string& gameName,
                                                        const std::string& platform,
                                                        const std::string& id) const {
    std::lock_guard lock(impl_->mutex);
    const auto it =
        impl_->files.find(gameName + "/" + platform + "/" + engine::Md5Hex(platform + id) + kSuffix);
    // Looks straight into the store: no fault, token check or counter is involved.
    if (it == impl_->files.end()) return std::nullopt;
    return it->second;
}

void LoopbackDataService::SetStatus(int status) {
    std::lock_guard lock(impl_->mutex);
    impl_->status = status;
}

void LoopbackDataService::SetDelay(double seconds) {
    std::lock_guard lock(impl_->mutex);
    impl_->delay = seconds;
}

int LoopbackDataService::uploadCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->uploads;
}

int LoopbackDataService::downloadCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->downloads;
}

int LoopbackDataService::refusedCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->refused;
}

std::optional<LoopbackDataService::Upload> LoopbackDataService::lastUpload() const {
    std::lock_guard lock(impl_->mutex);
    // Returns a copy made under the lock, so later uploads do not change what the caller holds.
    return impl_->lastUpload;
}

std::optional<std::string> LoopbackDataService::lastDownloadPath() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->lastDownloadPath;
}

}  // namespace testing_support
