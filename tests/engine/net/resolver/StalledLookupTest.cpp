// A web request given up on while its host name is still being looked up: curl waits for the
// lookup before it lets the transfer go, and the files the game reads meanwhile must not wait
// behind it (a name server that does not answer holds a lookup for seconds).
#include <gtest/gtest.h>

#include "engine/net/Net.h"
#include "engine/platform/Files.h"
#include "tests/engine/net/resolver/HeldResolver.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Net;
using engine::WebRequest;

TEST(StalledLookupTest, FilesAreReadWhileADroppedRequestsLookupHangs) {
    testing_support::TempFolder folder("zuvu-lookup");
    const std::string path = folder.File("table.bundle");
    ASSERT_TRUE(engine::Files::WriteAllText(path, "rows"));

    testing_support::HoldLookups();
    auto stalled = WebRequest::Get("http://log.held.invalid/track");
    stalled->Send();
    ASSERT_TRUE(testing_support::AwaitHeldLookup(10)) << "the request never looked its host up";
    stalled.reset();

    // One read after another, as a loader reads its bundles: the network thread may take the first
    // in the same turn as the dropped request, the next ones come after it.
    bool read = true;
    for (int i = 0; i < 3 && read; ++i) {
        auto file = WebRequest::Get("file://" + path);
        file->Send();
        read = testing_support::AwaitRequest(file, 5) && file->text() == "rows";
    }
    testing_support::ReleaseLookups();
    EXPECT_TRUE(read) << "the file read waited for the dropped request's lookup";
    Net::Shutdown();
}

}  // namespace
