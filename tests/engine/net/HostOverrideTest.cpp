// Host overrides: which addresses they rewrite, and that a request for an overridden https host
// reaches the loopback server.
#include <gtest/gtest.h>

#include "engine/net/Net.h"
#include "tests/support/LoopbackServer.h"

namespace engine {
namespace {

class HostOverrideTest : public testing::Test {
  protected:
    void TearDown() override { Net::ClearHostOverrides(); }
};

TEST_F(HostOverrideTest, OnlyTheOverriddenHostIsRewritten) {
    Net::SetHostOverride("Proj.Log.Example", "http://127.0.0.1:9");
    const struct {
        const char* url;
        const char* resolved;
    } cases[] = {
        {"https://proj.log.example/logstores/db/track?a=1&b=%20",
         "http://127.0.0.1:9/logstores/db/track?a=1&b=%20"},
        {"HTTP://PROJ.LOG.EXAMPLE?x", "http://127.0.0.1:9?x"},
        {"https://proj.log.example", "http://127.0.0.1:9"},
        // Another host, a longer one, one with a port, another scheme: untouched.
        {"https://other.example/a", "https://other.example/a"},
        {"https://proj.log.example.evil/a", "https://proj.log.example.evil/a"},
        {"https://proj.log.example:8443/a", "https://proj.log.example:8443/a"},
        {"file:///proj.log.example/a", "file:///proj.log.example/a"},
        {"not a url", "not a url"},
    };
    for (const auto& c : cases) EXPECT_EQ(Net::Resolve(c.url), c.resolved) << c.url;

    Net::SetHostOverride("proj.log.example", "");
    EXPECT_EQ(Net::Resolve("https://proj.log.example/a"), "https://proj.log.example/a");
}

TEST_F(HostOverrideTest, ARequestForTheHostReachesTheLoopbackServer) {
    testing_support::LoopbackServer server;
    server.SetBody("/track", "ok", "text/plain");
    Net::SetHostOverride("proj.log.example", server.Url(""));
    auto request = WebRequest::Get("https://proj.log.example/track?k=a%26b");
    request->Send();
    ASSERT_TRUE(testing_support::AwaitRequest(request));
    EXPECT_FALSE(request->isNetworkError()) << request->error();
    EXPECT_EQ(request->text(), "ok");
    // The request keeps the address it was made for.
    EXPECT_EQ(request->url(), "https://proj.log.example/track?k=a%26b");
    const auto last = server.LastRequest("/track");
    ASSERT_TRUE(last);
    const auto k = last->query.find("k");
    ASSERT_NE(k, last->query.end());
    EXPECT_EQ(k->second, "a&b");
}

}  // namespace
}  // namespace engine
