// Loopback HTTP server for network tests, on cpp-httplib.
#include "tests/support/LoopbackServer.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <thread>

#include "engine/net/Net.h"
#include "engine/platform/Files.h"

namespace testing_support {

// Answers HTTP requests on the loopback address from a table of per-path routes that the test can
// change while the server runs. A request is recorded first, then takes its answer in a fixed
// order: delay, error status, fixed body, folder file, 404. Setters and handlers run on different
// threads and share the tables, the folder and the stopping flag under the one mutex in Impl. In a
// route, status 0 means no error is set, and a body without a value sends the lookup on to the
// folder, while an empty string still counts as a body.
struct LoopbackServer::Route {
    std::optional<std::string> body;
    std::string contentType = "application/octet-stream";
    int status = 0;
    double delay = 0;
    bool drop = false;
};

struct LoopbackServer::Impl {
    httplib::Server server;
    std::thread thread;
    mutable std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::string folder;
    std::map<std::string, Route> routes;
    std::map<std::string, int> counts;
    std::map<std::string, Received> last;

    void Handle(const httplib::Request& request, httplib::Response& response);
    // False when the server stops during the wait.
    bool Delay(double seconds);
};

bool LoopbackServer::Impl::Delay(double seconds) {
    // wait_for gives the mutex back while it waits, so other requests and the setters go on during
    // a delay. It returns the predicate's value: false after the full time, true once stopping is
    // set, hence the negation.
    std::unique_lock lock(mutex);
    return !stopped.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping; });
}

void LoopbackServer::Impl::Handle(const httplib::Request& request, httplib::Response& response) {
    // Route and folder are copied under the lock so that the answer is built without it. The block
    // must end before Delay, which locks the same non-recursive mutex.
    Route route;
    std::string folderCopy;
    {
        std::lock_guard lock(mutex);
        // Counted before any delay or fault, so a test sees the request while its reply is still
        // held back.
        ++counts[request.path];
        Received received{request.method, request.body, {}, {}};
        for (const auto& [name, value] : request.params) received.query.emplace(name, value);
        for (const auto& [name, part] : request.files) {
            received.parts[name] = FormPart{part.content, part.filename, part.content_type};
        }
        last[request.path] = std::move(received);
        if (const auto it = routes.find(request.path); it != routes.end()) route = it->second;
        folderCopy = folder;
    }
    if (route.delay > 0 && !Delay(route.delay)) {
        response.status = 503;
        return;
    }
    if (route.status != 0) {
        response.status = route.status;
        response.set_content("status " + std::to_string(route.status), "text/plain");
        return;
    }
    std::optional<std::string> body = route.body;
    // The path "/" leaves no file name once its slash is cut, so it falls through to 404;
    // "/a/b.json" is looked up as "a/b.json".
    if (!body && !folderCopy.empty() && request.path.size() > 1) {
        if (const auto file = engine::Files::JoinUnder(folderCopy, request.path.substr(1))) {
            body = engine::Files::ReadAllText(*file);
        }
    }
    if (!body) {
        response.status = 404;
        response.set_content("not found", "text/plain");
        return;
    }
    response.status = 200;
    if (route.drop) {
        // Promise the whole body, send half, then give up: httplib closes the connection.
        auto shared = std::make_shared<std::string>(std::move(*body));
        // The provider runs after Handle has returned, so it shares ownership of the body.
        response.set_content_provider(shared->size(), route.contentType,
                                      [shared](size_t offset, size_t, httplib::DataSink& sink) {
                                          // For a 10-byte body the first call, at offset 0, sends
                                          // 5 bytes; the next comes at offset 5 and returns false,
                                          // which ends the reply short. A 1-byte body has no half
                                          // to send and fails at once.
                                          if (offset > 0 || shared->size() < 2) return false;
                                          sink.write(shared->data(), shared->size() / 2);
                                          return true;
                                      });
        return;
    }
    response.set_content(*body, route.contentType);
}

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        impl_->Handle(request, response);
    };
    impl_->server.Get(".*", handler);
    impl_->server.Post(".*", handler);
    impl_->server.set_keep_alive_timeout(1);
    // Binding listens at once, so requests made before the thread runs wait in the backlog.
    port_ = impl_->server.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("LoopbackServer: cannot bind 127.0.0.1");
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    // stop() does nothing until the accept loop runs, so a server destroyed at once would never end.
    for (int i = 0; i < 5000 && !impl_->server.is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(impl_->mutex);
        // Set under the mutex, or a Delay between its check and its sleep could miss the wake-up.
        // It comes before the join, which would otherwise wait out the whole delay.
        impl_->stopping = true;
    }
    impl_->stopped.notify_all();
    impl_->server.stop();
    impl_->thread.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackServer::ServeFolder(std::string folder) {
    std::lock_guard lock(impl_->mutex);
    impl_->folder = std::move(folder);
}

void LoopbackServer::SetBody(const std::string& path, std::string body, std::string contentType) {
    std::lock_guard lock(impl_->mutex);
    // A new entry gets the Route defaults; an existing one keeps its status, delay and drop.
    auto& route = impl_->routes[path];
    route.body = std::move(body);
    route.contentType = std::move(contentType);
}

void LoopbackServer::SetStatus(const std::string& path, int status) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes[path].status = status;
}

void LoopbackServer::SetDelay(const std::string& path, double seconds) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes[path].delay = seconds;
}

void LoopbackServer::SetDrop(const std::string& path, bool drop) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes[path].drop = drop;
}

void LoopbackServer::ClearPath(const std::string& path) {
    std::lock_guard lock(impl_->mutex);
    // The count and the last request of the path stay.
    impl_->routes.erase(path);
}

int LoopbackServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    const auto it = impl_->counts.find(path);
    return it == impl_->counts.end() ? 0 : it->second;
}

std::optional<LoopbackServer::Received> LoopbackServer::LastRequest(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    const auto it = impl_->last.find(path);
    if (it == impl_->last.end()) return std::nullopt;
    return it->second;
}

bool AwaitRequest(const std::shared_ptr<engine::WebRequest>& request, double maxSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    // This first poll catches a request that is already finished, even with maxSeconds 0. The loop
    // then waits in slices of 0.05 s, so that the deadline is looked at between them.
    engine::Net::Poll();
    while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
        engine::Net::Wait(0.05);
        engine::Net::Poll();
    }
    return request->isDone();
}

}  // namespace testing_support
