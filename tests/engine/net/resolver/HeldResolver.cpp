// A resolver that holds lookups of names ending in ".held.invalid" until the test lets them go,
// as a name server that does not answer holds them for its time-out. It stands in for the C
// library's getaddrinfo in this test binary only (the binary's definition comes first for the
// network library too); every other name goes to the C library's.
#include "tests/engine/net/resolver/HeldResolver.h"

#include <dlfcn.h>
#include <netdb.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string_view>

namespace {

struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = true;
    int waiting = 0;
};

Gate& gate() {
    static Gate* g = new Gate;
    return *g;
}

bool IsHeld(const char* node) {
    if (node == nullptr) return false;
    constexpr std::string_view kSuffix = ".held.invalid";
    const std::string_view name(node);
    return name.size() > kSuffix.size() && name.ends_with(kSuffix);
}

}  // namespace

namespace testing_support {

void HoldLookups() {
    std::lock_guard lock(gate().mutex);
    gate().open = false;
}

void ReleaseLookups() {
    {
        std::lock_guard lock(gate().mutex);
        gate().open = true;
    }
    gate().changed.notify_all();
}

bool AwaitHeldLookup(double seconds) {
    std::unique_lock lock(gate().mutex);
    return gate().changed.wait_for(lock, std::chrono::duration<double>(seconds),
                                   [] { return gate().waiting > 0; });
}

}  // namespace testing_support

extern "C" int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints,
                           struct addrinfo** result) {
    if (IsHeld(node)) {
        Gate& g = gate();
        std::unique_lock lock(g.mutex);
        ++g.waiting;
        g.changed.notify_all();
        g.changed.wait(lock, [&g] { return g.open; });
        --g.waiting;
        return EAI_NONAME;
    }
    using Lookup = int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
    static const auto real = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return real(node, service, hints, result);
}
