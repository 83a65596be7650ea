// Request headers: what a header may hold, and that a set header reaches the server.
#include <gtest/gtest.h>

#include <httplib.h>

#include <thread>

#include "engine/net/Net.h"
#include "tests/support/LoopbackServer.h"

namespace engine {
namespace {

TEST(RequestHeaderTest, HeadersThatWouldSplitTheRequestAreRefused) {
    auto request = WebRequest::Get("http://127.0.0.1:1/");
    EXPECT_TRUE(request->SetRequestHeader("Authorization", "Bearer abc"));
    EXPECT_FALSE(request->SetRequestHeader("X-Evil", "a\r\nHost: elsewhere"));
    EXPECT_FALSE(request->SetRequestHeader("X-Evil\n", "a"));
    EXPECT_FALSE(request->SetRequestHeader("Bad:Name", "a"));
    EXPECT_FALSE(request->SetRequestHeader("", "a"));
}

TEST(RequestHeaderTest, ASetHeaderReachesTheServer) {
    httplib::Server server;
    std::string seen;
    server.Get("/h", [&](const httplib::Request& req, httplib::Response& res) {
        seen = req.get_header_value("Authorization");
        res.set_content("ok", "text/plain");
    });
    server.set_keep_alive_max_count(1);
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/h");
    request->SetRequestHeader("Authorization", "Bearer abc");
    request->Send();
    EXPECT_TRUE(testing_support::AwaitRequest(request));
    EXPECT_FALSE(request->SetRequestHeader("Late", "x")) << "headers are fixed once sent";
    server.stop();
    thread.join();
    EXPECT_EQ(seen, "Bearer abc");
}

}  // namespace
}  // namespace engine
