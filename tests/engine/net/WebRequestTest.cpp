// Web requests against files and the loopback server: bodies, HTTP and network errors, time
// limits, results that move only at a poll, aborts, POST, downloads and shutdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "engine/net/Net.h"
#include "engine/platform/Files.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Net;
using engine::WebRequest;
using testing_support::AwaitRequest;
using testing_support::LoopbackServer;
namespace fs = std::filesystem;

// Lowercases its own copy, so an error text can be searched whatever its capitals. The lambda
// takes unsigned char because std::tolower is undefined for negative values other than EOF, which
// a plain char can give for bytes above 0x7F.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Gives each test its own temporary folder and loopback server, while Net is state shared by the
// whole process. GoogleTest calls TearDown before it destroys the members, so Net is shut down
// while the server and the folder still exist, and a request left running by one test does not
// reach the next.
class WebRequestTest : public ::testing::Test {
  protected:
    void TearDown() override { Net::Shutdown(); }
    testing_support::TempFolder folder_{"zuvu-net"};
    LoopbackServer server_;
};

TEST_F(WebRequestTest, GetsAFileUrlAsTextAndBytes) {
    // The length is given because the text holds a zero byte, where the plain constructor would
    // stop after "binary". It counts 6 letters, the zero, "data" and a space, then three bytes
    // above 0x7F: 6 + 1 + 5 + 3 = 15.
    const std::string content("binary\0data \xE5\x8D\xA1", 15);
    const std::string path = folder_.File("dir with space/card.bin");
    ASSERT_TRUE(engine::Files::WriteAllText(path, content));

    // The same file is named twice, once with plain spaces and once with %20, and both forms must
    // read the same bytes.
    for (const std::string& url :
         {"file://" + path, "file://" + folder_.path().string() + "/dir%20with%20space/card.bin"}) {
        auto request = WebRequest::Get(url);
        request->Send();
        ASSERT_TRUE(AwaitRequest(request)) << url;
        EXPECT_FALSE(request->isNetworkError()) << request->error();
        EXPECT_FALSE(request->isHttpError());
        EXPECT_EQ(request->text(), content);
        // Stops the test on a wrong size, because the next line reads index 6 without a bounds
        // check.
        ASSERT_EQ(request->bytes().size(), content.size());
        // Index 6 is the zero byte right after the six letters of "binary"; reading it back as 0
        // shows that the body was not treated as a C string.
        EXPECT_EQ(request->bytes()[6], 0);
        EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
        EXPECT_TRUE(request->error().empty());
    }
}

TEST_F(WebRequestTest, AMissingFileIsANetworkErrorNamingThePath) {
    const std::string path = folder_.File("missing.bundle");
    auto request = WebRequest::Get("file://" + path);
    request->Send();
    ASSERT_TRUE(AwaitRequest(request));
    // A file has no HTTP status to report, so a failed read counts as a network error and the HTTP
    // flag stays clear.
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_FALSE(request->isHttpError());
    EXPECT_NE(request->error().find(path), std::string::npos) << request->error();
    // This is the start of the system's own text for ENOENT, so the error must carry the cause as
    // well as the path.
    EXPECT_NE(request->error().find("No such file"), std::string::npos) << request->error();
    EXPECT_TRUE(request->text().empty());
}

TEST_F(WebRequestTest, GetsFromTheServerAndChangesOnlyAtPoll) {
    server_.SetBody("/config.json", "{\"version\":2}", "application/json");
    auto request = WebRequest::Get(server_.Url("/config.json?v=1"));
    EXPECT_FALSE(request->isDone());
    request->Send();
    // Send alone makes the request count as running; no poll is needed for that.
    EXPECT_EQ(Net::runningCount(), 1);
    // The worker has finished, but the request learns of it only at the poll.
    ASSERT_TRUE(Net::Wait(10));
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_TRUE(request->text().empty());
    // The poll moves the whole result over in one step: done, status and text were false, 0 and
    // empty just before it, and the running count now falls from 1 to 0.
    Net::Poll();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(Net::runningCount(), 0);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "{\"version\":2}");
    EXPECT_FALSE(request->isNetworkError());
    EXPECT_FALSE(request->isHttpError());
    // The server keeps its records by path without the query, so "/config.json?v=1" is counted
    // under "/config.json" and its "v" is found in the query of that record.
    EXPECT_EQ(server_.RequestCount("/config.json"), 1);
    EXPECT_EQ(server_.LastRequest("/config.json")->query.count("v"), 1u);
}

TEST_F(WebRequestTest, TheServerServesAFolder) {
    ASSERT_TRUE(engine::Files::WriteAllText(folder_.File("www/a/b.txt"), "inside"));
    // The served folder becomes the root of the URLs: www/a/b.txt on disk answers to /a/b.txt.
    server_.ServeFolder(folder_.File("www"));
    auto found = WebRequest::Get(server_.Url("/a/b.txt"));
    auto missing = WebRequest::Get(server_.Url("/a/c.txt"));
    // Both requests are sent before either is awaited, so the found and the missing file are also
    // a case of two requests under way together.
    found->Send();
    missing->Send();
    ASSERT_TRUE(AwaitRequest(found));
    ASSERT_TRUE(AwaitRequest(missing));
    EXPECT_EQ(found->text(), "inside");
    EXPECT_EQ(missing->responseCode(), 404);
}

TEST_F(WebRequestTest, ErrorStatusesAndBrokenConnections) {
    server_.SetStatus("/missing", 404);
    server_.SetStatus("/broken", 500);
    server_.SetBody("/dropped", std::string(4096, 'd'));
    // A dropped reply is cut after its status has gone out, which is why the table expects code
    // 200 together with a network error. A status of 200 alone therefore does not prove that the
    // body arrived.
    server_.SetDrop("/dropped");
    int closedPort;
    {
        // This server lives only to the end of the block. Its port was free a moment ago and
        // nothing should listen there afterwards, so a connection to it is refused and no status
        // arrives, which leaves the code at 0.
        LoopbackServer gone;
        closedPort = gone.port();
    }
    // One row per kind of failure. The HTTP flag has no column because it must be the opposite of
    // networkError: a full reply with an error status sets one flag, a broken or refused
    // connection the other.
    struct Case {
        std::string url;
        bool networkError;
        int64_t code;
    } cases[] = {
        {server_.Url("/missing"), false, 404},
        {server_.Url("/broken"), false, 500},
        {server_.Url("/dropped"), true, 200},
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/x", true, 0},
    };
    for (const auto& c : cases) {
        auto request = WebRequest::Get(c.url);
        request->Send();
        ASSERT_TRUE(AwaitRequest(request)) << c.url;
        EXPECT_EQ(request->isNetworkError(), c.networkError) << c.url << ": " << request->error();
        EXPECT_EQ(request->isHttpError(), !c.networkError) << c.url;
        EXPECT_EQ(request->responseCode(), c.code) << c.url;
        // Error statuses need a text as well, although the transfer itself went through.
        EXPECT_FALSE(request->error().empty()) << c.url;
    }
}

TEST_F(WebRequestTest, ATimeLimitCutsASlowReplyAndNoLimitWaitsForIt) {
    server_.SetBody("/slow", "finally");
    server_.SetDelay("/slow", 0.6);
    auto limited = WebRequest::Get(server_.Url("/slow"));
    // The limit of 0.2 s ends well before the reply at 0.6 s, with enough room between them for a
    // slow machine. It has to be set before Send to apply to this transfer.
    limited->setTimeout(0.2);
    auto patient = WebRequest::Get(server_.Url("/slow"));
    // Both are sent before the first wait, so the patient request is already running while the
    // limited one is cut, and must not be cut with it.
    limited->Send();
    patient->Send();

    ASSERT_TRUE(AwaitRequest(limited));
    EXPECT_TRUE(limited->isNetworkError());
    EXPECT_NE(Lower(limited->error()).find("timeout"), std::string::npos) << limited->error();
    EXPECT_TRUE(limited->text().empty());

    ASSERT_TRUE(AwaitRequest(patient));
    EXPECT_FALSE(patient->isNetworkError()) << patient->error();
    EXPECT_EQ(patient->text(), "finally");
}

// A server that accepts and then says nothing is cut by the low-speed limit, which every
// request has unless turned off.
TEST_F(WebRequestTest, ASilentServerIsCutByTheLowSpeedLimit) {
    // This request is never sent; it only shows that a connect limit above zero is there without
    // anyone setting it.
    auto fresh = WebRequest::Get(server_.Url("/any"));
    EXPECT_GT(fresh->connectTimeout(), 0);

    server_.SetBody("/silent", "too late");
    server_.SetDelay("/silent", 4);
    auto request = WebRequest::Get(server_.Url("/silent"));
    // With these values a transfer that stays under 100 bytes per second for 1 second is given up,
    // so a silent server is cut long before its reply at 4 s.
    request->setLowSpeedLimit(100, 1);
    request->Send();
    // The wait of 3.5 s is shorter than the server's delay of 4 s, so a request that ends only
    // because the reply came at last fails here.
    ASSERT_TRUE(AwaitRequest(request, 3.5));
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_NE(Lower(request->error()).find("timeout"), std::string::npos) << request->error();
}

// A body over the limit ends the request as an error, from a server or a file, in memory or as a
// download, and keeps nothing of it.
TEST_F(WebRequestTest, ABodyOverTheSizeLimitIsRefused) {
    // Three times the limit of 100'000 set in the loop, so the body cannot fit whether its size is
    // announced or found while reading.
    const std::string big(300'000, 'x');
    server_.SetBody("/big", big);
    const std::string path = folder_.File("big.bin");
    ASSERT_TRUE(engine::Files::WriteAllText(path, big));
    const std::string target = folder_.File("out/big.bundle");

    // The two downloads share one target. That works because the loop sends a request only after
    // the one before it has ended, so the file checks see what a single request left behind.
    const std::shared_ptr<WebRequest> requests[] = {
        WebRequest::Get(server_.Url("/big")), WebRequest::Get("file://" + path),
        WebRequest::Download(server_.Url("/big"), target), WebRequest::Download("file://" + path, target)};
    for (const auto& request : requests) {
        request->setMaxBodyBytes(100'000);
        request->Send();
        ASSERT_TRUE(AwaitRequest(request)) << request->url();
        EXPECT_TRUE(request->isNetworkError()) << request->url();
        EXPECT_NE(request->error().find("size limit"), std::string::npos) << request->error();
        EXPECT_TRUE(request->text().empty());
        EXPECT_FALSE(fs::exists(target));
        // Nothing may be left beside the target under the ".part" name either, or refused bodies
        // would pile up on the disk.
        EXPECT_FALSE(fs::exists(target + ".part"));
    }

    auto fits = WebRequest::Get(server_.Url("/big"));
    // The limit is inclusive: a body of exactly 300'000 bytes under a limit of 300'000 is accepted
    // whole.
    fits->setMaxBodyBytes(static_cast<int64_t>(big.size()));
    fits->Send();
    ASSERT_TRUE(AwaitRequest(fits));
    EXPECT_EQ(fits->text(), big) << fits->error();
}

TEST_F(WebRequestTest, AbortEndsARequestAtOnceAndItsLateResultIsIgnored) {
    server_.SetBody("/slow", "late");
    // The delay keeps the reply away until after Abort, which is called right after Send.
    server_.SetDelay("/slow", 0.3);
    auto request = WebRequest::Get(server_.Url("/slow"));
    request->Send();
    // Abort is an exception to the rule that state moves only at a poll: done, the error and the
    // running count are checked straight after it, with no Poll between.
    request->Abort();
    EXPECT_TRUE(request->isDone());
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(Net::runningCount(), 0);

    // Something else sent later still completes, and the aborted request stays as it was.
    server_.SetBody("/fast", "ok");
    auto next = WebRequest::Get(server_.Url("/fast"));
    next->Send();
    ASSERT_TRUE(AwaitRequest(next));
    EXPECT_EQ(next->text(), "ok");
    // Awaiting the second request has polled Net since the abort, and none of that may have
    // replaced the abort's error or filled in a text.
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_TRUE(request->text().empty());
}

TEST_F(WebRequestTest, PostsFieldsAndAFilePart) {
    server_.SetBody("/upload", "stored");
    engine::WebForm form;
    // Text outside ASCII and a space must come back unchanged on the server's side.
    form.AddField("user", "玩家 1");
    // An empty value is still sent as a part of its own; the count of 3 parts below includes it.
    form.AddField("empty", "");
    // The content holds a zero byte, so its length is given: "line1", a newline, "line2", the zero
    // and "end" make 5 + 1 + 5 + 1 + 3 = 15.
    form.AddFile("log", std::string("line1\nline2\0end", 15), "client.log", "text/plain");
    auto request = WebRequest::Post(server_.Url("/upload"), form);
    EXPECT_STREQ(request->method(), "POST");
    request->Send();
    ASSERT_TRUE(AwaitRequest(request));
    EXPECT_EQ(request->responseCode(), 200) << request->error();
    EXPECT_EQ(request->text(), "stored");

    const auto received = server_.LastRequest("/upload");
    // Stops here if no request was recorded, since the lines below dereference the result.
    ASSERT_TRUE(received);
    EXPECT_EQ(received->method, "POST");
    ASSERT_EQ(received->parts.size(), 3u);
    EXPECT_EQ(received->parts.at("user").content, "玩家 1");
    EXPECT_EQ(received->parts.at("empty").content, "");
    EXPECT_EQ(received->parts.at("log").content, std::string("line1\nline2\0end", 15));
    EXPECT_EQ(received->parts.at("log").fileName, "client.log");
    EXPECT_EQ(received->parts.at("log").contentType, "text/plain");
}

TEST_F(WebRequestTest, DownloadsToAFileAndLeavesNothingOnFailure) {
    // 300 * 1024 = 307200 bytes, the number that downloadedBytes must report for the finished
    // download.
    const std::string body(300 * 1024, 'b');
    server_.SetBody("/bundle", body);
    server_.SetStatus("/gone", 404);
    server_.SetBody("/cut", body);
    server_.SetDrop("/cut");
    const std::string target = folder_.File("cache/v2/bundle.zip");

    auto ok = WebRequest::Download(server_.Url("/bundle"), target);
    ok->Send();
    ASSERT_TRUE(AwaitRequest(ok));
    EXPECT_FALSE(ok->isNetworkError()) << ok->error();
    EXPECT_EQ(engine::Files::ReadAllText(target), body);
    EXPECT_FALSE(engine::Files::Exists(target + ".part"));
    // A download puts the body in the file only, so text stays empty even on success.
    EXPECT_TRUE(ok->text().empty());
    EXPECT_EQ(ok->downloadedBytes(), static_cast<int64_t>(body.size()));
    EXPECT_FLOAT_EQ(ok->downloadProgress(), 1.0f);

    // "/gone" fails by its status and "/cut" by its broken connection, so either error flag is
    // accepted. Both must leave no file, which means the body of an error page is not kept as the
    // bundle.
    for (const char* path : {"/gone", "/cut"}) {
        // The path brings its own slash: "cache/v2" + "/gone" gives "cache/v2/gone".
        const std::string failedTarget = folder_.File(std::string("cache/v2") + path);
        auto failed = WebRequest::Download(server_.Url(path), failedTarget);
        failed->Send();
        ASSERT_TRUE(AwaitRequest(failed));
        EXPECT_TRUE(failed->isNetworkError() || failed->isHttpError()) << path;
        EXPECT_FALSE(engine::Files::Exists(failedTarget)) << path;
        EXPECT_FALSE(engine::Files::Exists(failedTarget + ".part")) << path;
    }
}

TEST_F(WebRequestTest, ShutdownEndsRunningRequestsAndTheNextSendStartsAgain) {
    server_.SetBody("/slow", "x");
    // At 30 s neither request can finish by itself during the test, so whatever ends the held one
    // must be Shutdown.
    server_.SetDelay("/slow", 30);
    // One request is dropped by its owner while running, one is still held at shutdown.
    WebRequest::Get(server_.Url("/slow"))->Send();
    auto held = WebRequest::Get(server_.Url("/slow"));
    held->Send();
    Net::Poll();
    // Two were sent, but after a poll only the one that still has an owner is counted.
    EXPECT_EQ(Net::runningCount(), 1);
    Net::Shutdown();
    // Shutdown settles the held request itself; no poll follows that could do it.
    EXPECT_TRUE(held->isDone());
    EXPECT_TRUE(held->isNetworkError());
    EXPECT_EQ(Net::runningCount(), 0);

    server_.SetBody("/fast", "again");
    auto again = WebRequest::Get(server_.Url("/fast"));
    // No start call is needed after Shutdown, since Send brings the network side up again.
    // TearDown then shuts it down a second time.
    again->Send();
    ASSERT_TRUE(AwaitRequest(again));
    EXPECT_EQ(again->text(), "again");
}

TEST_F(WebRequestTest, SendingTwiceIsIgnored) {
    server_.SetBody("/once", "1");
    auto request = WebRequest::Get(server_.Url("/once"));
    request->Send();
    request->Send();
    ASSERT_TRUE(AwaitRequest(request));
    // Gives a wrongly started second transfer time to reach the server before the requests are
    // counted; without it the count could be read too early and still be 1.
    Net::Wait(0.05);
    Net::Poll();
    EXPECT_EQ(server_.RequestCount("/once"), 1);
}

}  // namespace
