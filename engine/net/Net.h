// engine/net: web requests, URI escaping, MD5 and the reachability setting; and Net, which runs
// the network thread and hands finished requests to the main thread once a frame.
#pragma once

#include <memory>
#include <string>

#include "engine/net/Md5.h"
#include "engine/net/NetworkReachability.h"
#include "engine/net/UriEscape.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"

namespace engine {

struct Transfer;

class Net {
  public:
    // Moves finished transfers into their requests and refreshes progress. Once per frame, on the
    // main thread; this is the only place requests change.
    static void Poll();
    // Blocks until a finished transfer waits for the next Poll, or seconds pass; true if one waits.
    // For tests and scripted runs that would otherwise spin.
    static bool Wait(double seconds);
    // Requests sent and not yet done.
    static int runningCount();
    // Stops and joins the network thread; requests still running end as aborted. The next Send
    // starts it again. Also run at exit.
    static void Shutdown();

    // The device's connection as the game sees it; LocalNetwork unless set.
    static NetworkReachability reachability();
    static void setReachability(NetworkReachability reachability);

    // Sends every request for an http:// or https:// address on host (letter case ignored, a
    // port included when the address names one) to origin instead, keeping the path and query:
    // SetHostOverride("zuvu.log.example", "http://127.0.0.1:8123"). A fixed remote address is
    // then played by a loopback service, in tests and local runs. An empty origin removes it.
    static void SetHostOverride(const std::string& host, const std::string& origin);
    static void ClearHostOverrides();
    // The address a request for url goes to: url with an overridden host's origin replaced.
    static std::string Resolve(const std::string& url);

  private:
    friend class WebRequest;
    static void Start(std::shared_ptr<WebRequest> request, std::shared_ptr<Transfer> transfer);
    static void Cancel(Transfer& transfer);
};

}  // namespace engine
