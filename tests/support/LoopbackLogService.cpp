// Loopback log service for the statistics tests, on cpp-httplib.
#include "tests/support/LoopbackLogService.h"

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "engine/net/UriEscape.h"

namespace testing_support {
namespace {

// Answers GET requests on a log store's track path from its own thread and keeps the accepted ones
// as records. Handle counts the request and reads the mode under one lock, then fails, breaks off,
// or has ParseQuery split the query and appends a record, so the request count includes failures
// and the accepted list does not. ParseQuery keeps order, repeated keys and empty values but skips
// empty pieces: "a=1&&b" gives a with "1" and b with "".
LoopbackLogService::Pairs ParseQuery(std::string_view query) {
    LoopbackLogService::Pairs pairs;
    while (!query.empty()) {
        const auto end = query.find('&');
        const std::string_view piece = query.substr(0, end);
        if (!piece.empty()) {
            const auto eq = piece.find('=');
            const std::string_view key = piece.substr(0, eq);
            const std::string_view value =
                eq == std::string_view::npos ? std::string_view() : piece.substr(eq + 1);
            // Unescaping after the split keeps an escaped '&' or '=' inside its own key or value.
            pairs.emplace_back(engine::UnescapeUri(key), engine::UnescapeUri(value));
        }
        // Needed before the line below: npos + 1 wraps to 0, so nothing would be removed and the
        // loop would not end.
        if (end == std::string_view::npos) break;
        query.remove_prefix(end + 1);
    }
    return pairs;
}

}  // namespace

std::string LoopbackLogService::Record::Get(const std::string& key) const {
    for (const auto& [k, v] : pairs) {
        // The first of several equal keys wins. A missing key and an empty value both give an
        // empty string.
        if (k == key) return v;
    }
    return {};
}

struct LoopbackLogService::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    Mode mode = Mode::Accept;
    std::vector<Record> accepted;
    int requests = 0;

    void Handle(const httplib::Request& request, httplib::Response& response) {
        Mode current;
        {
            std::lock_guard lock(mutex);
            ++requests;
            current = mode;
        }
        if (current == Mode::ServerError) {
            response.status = 500;
            response.set_content("error", "text/plain");
            return;
        }
        if (current == Mode::BreakOff) {
            // Promise a body and send none: the connection closes with the reply incomplete.
            response.set_content_provider(64, "text/plain",
                                          [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        Record record;
        record.logStore = request.matches.size() > 1 ? request.matches[1].str() : std::string();
        // The target holds the query as it was sent, so rawQuery is still escaped while pairs is
        // not.
        const auto q = request.target.find('?');
        record.rawQuery = q == std::string::npos ? std::string() : request.target.substr(q + 1);
        record.pairs = ParseQuery(record.rawQuery);
        {
            std::lock_guard lock(mutex);
            // Stored before the reply goes out, so a client that has its 200 will find the record
            // in accepted().
            accepted.push_back(std::move(record));
        }
        response.status = 200;
        response.set_content("", "text/plain");
    }
};

LoopbackLogService::LoopbackLogService() : impl_(std::make_unique<Impl>()) {
    // The group captures one path segment as the store's name; "/logstores/app/track" gives "app",
    // with or without a final slash.
    impl_->server.Get(R"(/logstores/([^/]+)/track/?)",
                      [this](const httplib::Request& request, httplib::Response& response) {
                          impl_->Handle(request, response);
                      });
    // One request per connection: a stop never waits on an idle kept-alive connection.
    impl_->server.set_keep_alive_max_count(1);
    impl_->port = impl_->server.bind_to_any_port("127.0.0.1");
    // Thrown while no thread is running yet, since destroying a joinable one would end the
    // process.
    if (impl_->port <= 0) throw std::runtime_error("LoopbackLogService: cannot bind 127.0.0.1");
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    for (int i = 0; i < 5000 && !impl_->server.is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LoopbackLogService::~LoopbackLogService() {
    // The thread's listen call returns only once the server is stopped, so the join has to come
    // second.
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

std::string LoopbackLogService::origin() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port);
}

void LoopbackLogService::SetMode(Mode mode) {
    std::lock_guard lock(impl_->mutex);
    impl_->mode = mode;
}

std::vector<LoopbackLogService::Record> LoopbackLogService::accepted() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->accepted;
}

int LoopbackLogService::requestCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

}  // namespace testing_support
