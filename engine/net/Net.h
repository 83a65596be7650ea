// engine/net: web requests, URI escaping, MD5 and the reachability setting; and Net, which runs
// the network thread and hands finished requests to the main thread once a frame.
#pragma once

#include <memory>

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

  private:
    friend class WebRequest;
    static void Start(std::shared_ptr<WebRequest> request, std::shared_ptr<Transfer> transfer);
    static void Cancel(Transfer& transfer);
};

}  // namespace engine
