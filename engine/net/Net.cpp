// The network thread's owner and the main thread's list of running requests.
#include "engine/net/Net.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <string_view>
#include <unordered_map>

#include "engine/net/NetWorker.h"
#include "engine/net/Transfer.h"
#include "engine/world/World.h"

namespace engine {
namespace {

struct NetState {
    std::unique_ptr<NetWorker> worker;
    // Requests are held weakly: a request nobody keeps is cancelled by its destructor.
    std::unordered_map<const Transfer*, std::weak_ptr<WebRequest>> running;
    NetworkReachability reachability = NetworkReachability::LocalNetwork;
    // Lower-case host -> origin.
    std::map<std::string, std::string> hostOverrides;
};

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Never destroyed, so a request released by some late static destructor still finds it.
NetState& state() {
    static NetState* s = new NetState;
    return *s;
}

void ShutdownAtExit() {
    Net::Shutdown();
}

// Finished requests first, then the device's answers (which may follow from them).
[[maybe_unused]] const bool kPolled = (World::AddFramePoll(0, &Net::Poll), true);

}  // namespace

void Net::Start(std::shared_ptr<WebRequest> request, std::shared_ptr<Transfer> transfer) {
    auto& s = state();
    if (!s.worker) {
        s.worker = std::make_unique<NetWorker>();
        // Registered after the worker set up curl and TLS, so it runs before their own exit
        // handlers: the thread is joined while the libraries it uses still stand.
        static const bool registered = std::atexit(ShutdownAtExit) == 0;
        (void)registered;
    }
    s.running[transfer.get()] = request;
    s.worker->Submit(std::move(transfer));
}

void Net::Cancel(Transfer& transfer) {
    auto& s = state();
    s.running.erase(&transfer);
    if (s.worker) s.worker->Cancel(transfer);
}

void Net::SetHostOverride(const std::string& host, const std::string& origin) {
    auto& overrides = state().hostOverrides;
    if (origin.empty()) {
        overrides.erase(Lower(host));
    } else {
        overrides[Lower(host)] = origin;
    }
}

void Net::ClearHostOverrides() {
    state().hostOverrides.clear();
}

std::string Net::Resolve(const std::string& url) {
    const auto& overrides = state().hostOverrides;
    if (overrides.empty()) return url;
    const std::string_view view(url);
    const auto schemeEnd = view.find("://");
    if (schemeEnd == std::string_view::npos) return url;
    const std::string scheme = Lower(view.substr(0, schemeEnd));
    if (scheme != "http" && scheme != "https") return url;
    const size_t hostStart = schemeEnd + 3;
    const size_t hostEnd = std::min(view.find_first_of("/?#", hostStart), view.size());
    const auto it = overrides.find(Lower(view.substr(hostStart, hostEnd - hostStart)));
    if (it == overrides.end()) return url;
    return it->second + std::string(view.substr(hostEnd));
}

void Net::Poll() {
    auto& s = state();
    if (!s.worker) return;
    for (const auto& transfer : s.worker->TakeFinished()) {
        const auto it = s.running.find(transfer.get());
        if (it == s.running.end()) continue;
        const std::shared_ptr<WebRequest> request = it->second.lock();
        s.running.erase(it);
        if (request) request->Complete(*transfer);
    }
    for (const auto& [transfer, weak] : s.running) {
        if (const auto request = weak.lock()) request->UpdateProgress();
    }
}

bool Net::Wait(double seconds) {
    auto& s = state();
    return s.worker && s.worker->WaitForFinished(seconds);
}

int Net::runningCount() {
    return static_cast<int>(state().running.size());
}

void Net::Shutdown() {
    auto& s = state();
    s.worker.reset();
    auto running = std::move(s.running);
    s.running.clear();
    for (const auto& [transfer, weak] : running) {
        if (const auto request = weak.lock()) request->Fail("Request aborted: the network was shut down");
    }
}

NetworkReachability Net::reachability() {
    return state().reachability;
}
void Net::setReachability(NetworkReachability reachability) {
    state().reachability = reachability;
}

}  // namespace engine
