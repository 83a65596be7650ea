// The network thread over libcurl's multi interface.
#include "engine/net/NetWorker.h"

#include <signal.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/net/UriEscape.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// A running curl transfer and what it writes into.
struct Active {
    // Shared with the request on the main thread; moved out of here when the transfer is handed to
    // Finish.
    std::shared_ptr<Transfer> transfer;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* headers = nullptr;
    std::FILE* file = nullptr;
    std::string partPath;
    // curl writes into this array for as long as the easy handle lives. Active is held by
    // unique_ptr, so the address stays put when the map's owner pointer moves.
    char errorText[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still refers to the form and the header list. A file
    // still open here belongs to a transfer that did not run to its end (cancelled, or dropped at
    // shutdown), so its part file is deleted. The handle must have left the multi handle before
    // this runs.
    ~Active() {
        if (easy) curl_easy_cleanup(easy);
        curl_mime_free(mime);
        curl_slist_free_all(headers);
        if (file) {
            std::fclose(file);
            std::error_code ec;
            fs::remove(partPath, ec);
        }
    }
};

constexpr std::string_view kFileScheme = "file://";

bool IsFileUrl(const std::string& url) {
    return url.size() >= kFileScheme.size() &&
           std::equal(kFileScheme.begin(), kFileScheme.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// "file:///a/b%20c" and "file://localhost/a/b" -> "/a/b c"; a query is not part of the path.
std::string FilePathOf(const std::string& url) {
    // Cuts by length alone, so the caller must have checked IsFileUrl first.
    std::string_view rest = std::string_view(url).substr(kFileScheme.size());
    // The query is cut before unescaping, so an escaped "%3F" stays in the file name. Without a
    // "?" the whole text is kept.
    rest = rest.substr(0, rest.find('?'));
    if (rest.starts_with("localhost/")) rest.remove_prefix(std::string_view("localhost").size());
    return UnescapeUri(rest);
}

// The part file sits beside its target, which keeps the final rename within one folder.
std::string PartPathOf(const std::string& path) {
    return path + ".part";
}

// Moves a finished download into place, or reports why not.
bool CommitDownload(const std::string& partPath, const std::string& path, std::string& error) {
    std::error_code ec;
    // The rename replaces an older file in one step: a reader finds the old content or the
    // complete new one, never half a download.
    fs::rename(partPath, path, ec);
    if (!ec) return true;
    fs::remove(partPath, ec);
    error = "Cannot write " + path;
    return false;
}

// A failure to create the folders is not reported here; it shows up as a null result from fopen.
// partPath is set even then, so callers can use it for cleanup. "wb" empties any part file left
// from an earlier run.
std::FILE* OpenPart(const std::string& path, std::string& partPath) {
    std::error_code ec;
    const fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    partPath = PartPathOf(path);
    return std::fopen(partPath.c_str(), "wb");
}

std::string TooLargeText(int64_t limit) {
    return "Reply body over the size limit of " + std::to_string(limit) + " bytes";
}

// Runs to the end on the network thread, so curl transfers make no progress meanwhile. The outcome
// is left in t, with responseCode still 0, and Run then passes it to Finish.
void ReadFile(Transfer& t) {
    const std::string path = FilePathOf(t.url);
    std::error_code ec;
    // Opening a folder as a stream can succeed on POSIX systems and only fail on reading, so
    // folders are refused by name first.
    if (fs::is_directory(path, ec)) {
        t.networkError = true;
        t.error = "Cannot read file " + path + ": it is a folder";
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        t.networkError = true;
        t.error = "Cannot read file " + path + ": " + std::strerror(errno);
        return;
    }
    const auto size = fs::file_size(path, ec);
    // When file_size fails it returns the largest possible number, so ec is tested before the size
    // is compared. A file exactly at the limit passes.
    if (!ec && t.maxBodyBytes > 0 && size > static_cast<uintmax_t>(t.maxBodyBytes)) {
        t.networkError = true;
        t.error = TooLargeText(t.maxBodyBytes);
        return;
    }
    std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        t.networkError = true;
        t.error = "Cannot read file " + path;
        return;
    }
    t.expectedBytes = static_cast<int64_t>(body.size());
    t.receivedBytes = static_cast<int64_t>(body.size());
    if (t.downloadPath.empty()) {
        t.body = std::move(body);
        return;
    }
    std::string partPath;
    std::FILE* file = OpenPart(t.downloadPath, partPath);
    // The result is kept rather than acted on, because the file has to be closed whether or not
    // the write was complete.
    const bool written = file && std::fwrite(body.data(), 1, body.size(), file) == body.size();
    // fclose comes before the written test so that an open file is closed in either case. Its own
    // result counts as well, since buffered bytes may fail only when flushed.
    if (file && std::fclose(file) == 0 && written && CommitDownload(partPath, t.downloadPath, t.error))
        return;
    fs::remove(partPath, ec);
    t.networkError = true;
    // CommitDownload may already have given a reason, which is kept.
    if (t.error.empty()) t.error = "Cannot write " + t.downloadPath;
}

// curl calls this on the network thread for each piece of the body, with the Active given as
// WRITEDATA. A piece that would pass the limit is refused whole: with a limit of 100 and 90
// received, 10 more bytes are taken but 16 are not.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto& active = *static_cast<Active*>(user);
    const size_t bytes = size * count;
    Transfer& t = *active.transfer;
    // Returning short makes curl end the transfer with a write error.
    if (t.maxBodyBytes > 0 && t.receivedBytes + static_cast<int64_t>(bytes) > t.maxBodyBytes) {
        // curl reports the same write error for this and for a failed fwrite; the flag lets Run
        // tell them apart.
        t.tooLarge = true;
        return 0;
    }
    if (active.file) {
        if (std::fwrite(data, 1, bytes, active.file) != bytes) return 0;
    } else {
        active.transfer->body.append(data, bytes);
    }
    active.transfer->receivedBytes += static_cast<int64_t>(bytes);
    return bytes;
}

int ReportProgress(void* user, curl_off_t downloadTotal, curl_off_t, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<Active*>(user)->transfer;
    // curl passes 0 until it knows the size, so expectedBytes stays -1 until then.
    if (downloadTotal > 0) transfer.expectedBytes = downloadTotal;
    // Non-zero stops a transfer the main thread gave up on.
    return transfer.cancelled ? 1 : 0;
}

// The form is only attached here and sent later, so Active keeps it until the easy handle is gone.
void ApplyForm(Active& active) {
    active.mime = curl_mime_init(active.easy);
    for (const auto& part : active.transfer->form.parts()) {
        curl_mimepart* p = curl_mime_addpart(active.mime);
        curl_mime_name(p, part.name.c_str());
        // The length is passed explicitly, so file bytes containing zeros are sent in full.
        curl_mime_data(p, part.data.data(), part.data.size());
        if (part.isFile()) {
            curl_mime_filename(p, part.fileName.c_str());
            curl_mime_type(p, part.contentType.c_str());
        }
    }
    curl_easy_setopt(active.easy, CURLOPT_MIMEPOST, active.mime);
}

std::string CurlErrorText(CURLcode code, const char* detail) {
    if (code == CURLE_OPERATION_TIMEDOUT) return "Request timeout";
    std::string text = curl_easy_strerror(code);
    // The detail buffer may be empty, in which case curl's general text for the code stands alone.
    if (detail && *detail) {
        text += ": ";
        text += detail;
        while (!text.empty() && text.back() == '\n') text.pop_back();
    }
    return text;
}

}  // namespace

// The order matters: curl's global setup comes before any handle, and the thread starts last
// because Run uses multi_ at once.
NetWorker::NetWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { Run(); });
}

// The flag is set under the mutex Run reads it with, and the wake-up ends a poll that could
// otherwise last a second. curl is torn down only after the join, when nothing else uses multi_.
NetWorker::~NetWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    Wake();
    thread_.join();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void NetWorker::Submit(std::shared_ptr<Transfer> transfer) {
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(transfer));
    }
    // curl remembers a wake-up sent while the thread is not polling, so a transfer queued just
    // before the poll is still picked up without delay.
    Wake();
}

void NetWorker::Cancel(Transfer& transfer) {
    // The flag is atomic, so no lock is needed. Run skips a cancelled transfer that has not
    // started and drops a running one. One already in finished_ still comes out of TakeFinished,
    // and Net::Poll ignores it because its entry is gone.
    transfer.cancelled = true;
    Wake();
}

std::vector<std::shared_ptr<Transfer>> NetWorker::TakeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

bool NetWorker::WaitForFinished(double seconds) {
    std::unique_lock lock(mutex_);
    // The condition is tested before sleeping, so a result already waiting returns at once.
    // Nothing is taken out of finished_ here.
    return finishedChanged_.wait_for(lock, std::chrono::duration<double>(seconds),
                                     [this] { return !finished_.empty(); });
}

void NetWorker::Wake() {
    // This is the curl multi call that may be made from another thread while the network thread
    // uses the handle.
    curl_multi_wakeup(multi_);
}

// The worker must have written its last result field before this call. Passing through the mutex
// is what makes the plain, non-atomic fields of Transfer visible to the main thread.
void NetWorker::Finish(std::shared_ptr<Transfer> transfer) {
    {
        std::lock_guard lock(mutex_);
        finished_.push_back(std::move(transfer));
    }
    finishedChanged_.notify_all();
}

void NetWorker::Run() {
    // A peer that closes early must give an error, not a signal that ends the process. Stop
    // signals go to the main thread, whose handler stops what it is doing (and its writes).
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGPIPE);
    sigaddset(&blocked, SIGTERM);
    sigaddset(&blocked, SIGINT);
    // The mask applies to this thread and to threads started from it, which inherit it.
    pthread_sigmask(SIG_BLOCK, &blocked, nullptr);

    // Keyed by easy handle because that is what curl's completion messages carry. Only this thread
    // touches the map, so it needs no lock.
    std::map<CURL*, std::unique_ptr<Active>> running;
    while (true) {
        std::vector<std::shared_ptr<Transfer>> incoming;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            // Swapping the list out keeps the lock short: Submit does not wait while files are
            // read or handles are set up.
            incoming.swap(incoming_);
        }
        for (auto& transfer : incoming) {
            // A cancelled transfer is dropped without Finish, since nobody waits for its result.
            if (transfer->cancelled) continue;
            if (IsFileUrl(transfer->url)) {
                ReadFile(*transfer);
                Finish(std::move(transfer));
                continue;
            }
            auto active = std::make_unique<Active>();
            active->transfer = std::move(transfer);
            Transfer& t = *active->transfer;
            if (!t.downloadPath.empty()) {
                active->file = OpenPart(t.downloadPath, active->partPath);
                if (!active->file) {
                    t.networkError = true;
                    t.error = "Cannot write " + t.downloadPath;
                    Finish(std::move(active->transfer));
                    continue;
                }
            }
            CURL* easy = active->easy = curl_easy_init();
            curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str());
            // Keeps curl from using signals for timeouts, which does not suit a process with
            // several threads.
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
            // A transfer dropped or timed out while its host name is still being looked up
            // lets its lookup thread finish alone; otherwise curl waits for the lookup (a name
            // server that does not answer holds it for seconds) and every transfer behind it,
            // file reads too, waits with it.
            curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
#endif
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            // Redirects are held to the same schemes, so a server cannot send a request on to a
            // local file.
            curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
            curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
            curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, active->errorText);
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, active.get());
            curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, ReportProgress);
            curl_easy_setopt(easy, CURLOPT_XFERINFODATA, active.get());
            if (t.timeoutSeconds > 0) {
                // curl takes 0 as no timeout, so a tiny positive value is raised to 1 ms: 0.0004 s
                // would otherwise truncate to 0.
                curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                                 std::max(1L, static_cast<long>(t.timeoutSeconds * 1000)));
            }
            if (t.connectTimeoutSeconds > 0) {
                curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                                 std::max(1L, static_cast<long>(t.connectTimeoutSeconds * 1000)));
            }
            if (t.lowSpeedBytesPerSecond > 0 && t.lowSpeedSeconds > 0) {
                curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(t.lowSpeedBytesPerSecond));
                curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(t.lowSpeedSeconds));
            }
            // This ends a transfer whose announced length is over the limit; WriteBody catches a
            // body whose length was not known beforehand.
            if (t.maxBodyBytes > 0)
                curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t{t.maxBodyBytes});
            if (t.post) ApplyForm(*active);
            for (const auto& [name, value] : t.headers) {
                // curl copies the text, so the temporary string may die after the call. The
                // returned list head is stored each time because the first append creates it.
                active->headers = curl_slist_append(active->headers, (name + ": " + value).c_str());
            }
            if (active->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, active->headers);
            curl_multi_add_handle(multi_, easy);
            running.emplace(easy, std::move(active));
        }

        for (auto it = running.begin(); it != running.end();) {
            if (it->second->transfer->cancelled) {
                // The handle must leave the multi handle before the erase, whose destructor cleans
                // it up.
                curl_multi_remove_handle(multi_, it->first);
                it = running.erase(it);
            } else {
                ++it;
            }
        }

        int stillRunning = 0;
        curl_multi_perform(multi_, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto it = running.find(message->easy_handle);
            if (it == running.end()) continue;
            Active& active = *it->second;
            Transfer& t = *active.transfer;
            long code = 0;
            curl_easy_getinfo(active.easy, CURLINFO_RESPONSE_CODE, &code);
            t.responseCode = code;
            // Tested before the general failure branch, which would otherwise report a body over
            // the limit as a mere write error.
            if (t.tooLarge || message->data.result == CURLE_FILESIZE_EXCEEDED) {
                t.networkError = true;
                t.error = TooLargeText(t.maxBodyBytes);
                t.body.clear();
                t.body.shrink_to_fit();
            } else if (message->data.result != CURLE_OK) {
                t.networkError = true;
                t.error = CurlErrorText(message->data.result, active.errorText);
            } else if (code >= 400) {
                // The server did answer, so networkError stays false and a body held in memory is
                // kept for the caller.
                t.error = "HTTP " + std::to_string(code);
            }
            if (active.file) {
                const bool closed = std::fclose(active.file) == 0;
                // Cleared so that ~Active does not close the file a second time.
                active.file = nullptr;
                std::error_code ec;
                if (t.networkError || code >= 400) {
                    // An error page must not replace the target file, so only a reply without
                    // error is moved into place.
                    fs::remove(active.partPath, ec);
                } else if (!closed || !CommitDownload(active.partPath, t.downloadPath, t.error)) {
                    t.networkError = true;
                    if (t.error.empty()) t.error = "Cannot write " + t.downloadPath;
                }
            }
            curl_multi_remove_handle(multi_, active.easy);
            // The transfer is moved out before the erase destroys Active; from then on active and
            // t may not be used. Finish comes last, when the curl handle and the file are already
            // gone.
            std::shared_ptr<Transfer> done = std::move(active.transfer);
            running.erase(it);
            Finish(std::move(done));
        }
        // Sleeps until a socket is ready, curl has a timer due, Wake is called or 1000 ms have
        // passed.
        curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }

    // Detaches the handles while multi_ still exists; the map then destroys each Active, which
    // also deletes unfinished part files.
    for (auto& [easy, active] : running) curl_multi_remove_handle(multi_, easy);
}

}  // namespace engine
