// Bundle requests: the install package read in place, downloads into the versioned cache, a
// second request served from the cache, HTTP and damaged-file errors.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/net/Net.h"
#include "engine/platform/Platform.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Drives bundle requests from a path on disk and from a loopback server, both backed by the same
// small archive written in SetUp. A request for a disk path is finished as soon as Get returns,
// whereas a download needs Await to poll the network until it is done. The cache lies under a
// persistent data path inside the temporary folder. Tests then look at the request's state, the
// cache entry for the URL and version, and the server's request count to tell where a bundle came
// from.
class BundleRequestTest : public testing_support::EngineWorldTest {
  protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        fs::create_directories(dir / "served");
        // Set before any request is made, so that what the tests cache goes into this fixture's
        // own folder and not into one shared with other runs.
        engine::Application::setPersistentDataPath((dir / "data").string());
        const std::string payload = R"({"v":1})";
        engine::ZipArchive::WriteAll(
            (dir / "served" / "a.asset").string(),
            engine::Bundle::MakeEntries("assets/vbundles/data/a.asset", "a", engine::BundleKind::Data,
                                        std::vector<uint8_t>(payload.begin(), payload.end())));
        server.ServeFolder((dir / "served").string());
    }
    // Undoes SetUp in reverse: the application settings made after the base set-up are reset
    // before the base tears down.
    void TearDown() override {
        engine::Application::Reset();
        EngineWorldTest::TearDown();
    }
    // Polls until done, waiting on the network thread in between.
    bool Await(engine::BundleRequest& request) {
        // The bound of 1000 rounds turns a request that never finishes into a false result, which
        // the callers assert on, instead of a hanging test.
        for (int i = 0; i < 1000 && !request.isDone(); ++i) {
            engine::Net::Wait(0.01);
            engine::Net::Poll();
        }
        return request.isDone();
    }
    // Declared before dir, because members are initialised in declaration order and dir takes its
    // value from temp.
    testing_support::TempFolder temp{"zuvu-bundlerequest"};
    fs::path dir = temp.path();
    testing_support::LoopbackServer server;
    const engine::Hash128 version{1, 2, 3, 4};
};

TEST_F(BundleRequestTest, PackagePathIsOpenedInPlaceAtOnce) {
    // A plain path instead of a URL. No Await follows, so the request has to be complete when Get
    // returns.
    auto request = engine::BundleRequest::Get((dir / "served" / "a.asset").string(), version);
    EXPECT_TRUE(request->isDone());
    EXPECT_FALSE(request->isNetworkError());
    auto bundle = request->TakeBundle();
    ASSERT_TRUE(bundle);
    EXPECT_NE(bundle->LoadAsset("a"), nullptr);

    // Its manifest says the content holds fewer bytes than it does: damaged, read no further.
    const std::string path = (dir / "served" / "a.asset").string();
    const auto whole = engine::ZipArchive::ReadAll(path);
    ASSERT_TRUE(whole);
    // The limit is one byte below the real content size, the closest value that must fail. The
    // same call with the exact size succeeds below, which puts the boundary at "more than", not
    // "equal to".
    auto small = engine::BundleRequest::Get(path, version, 0, engine::BundleContentBytes(*whole) - 1);
    EXPECT_TRUE(small->isBundleError());
    EXPECT_NE(small->error().find(path), std::string::npos) << small->error();
    EXPECT_TRUE(
        engine::BundleRequest::Get(path, version, 0, engine::BundleContentBytes(*whole))->TakeBundle());

    // A file that does not exist ends as a finished request with a network error and a null
    // bundle, so callers can handle it like a failed download.
    auto missing = engine::BundleRequest::Get((dir / "nothing").string(), version);
    EXPECT_TRUE(missing->isDone());
    EXPECT_TRUE(missing->isNetworkError());
    EXPECT_EQ(missing->TakeBundle(), nullptr);
}

TEST_F(BundleRequestTest, DownloadIsCachedUnderItsVersionAndServedFromTheCacheNextTime) {
    const std::string url = server.Url("/a.asset");
    EXPECT_FALSE(engine::BundleCache::IsVersionCached(url, version));
    auto first = engine::BundleRequest::Get(url, version);
    ASSERT_TRUE(Await(*first));
    ASSERT_TRUE(first->TakeBundle());
    EXPECT_TRUE(engine::BundleCache::IsVersionCached(url, version));
    const std::string cached = engine::BundleCache::PathFor(url, version);
    // The URL ends in a.asset, so finding that text in the cache path would mean that the name was
    // taken from the server's side.
    EXPECT_EQ(cached.find("a.asset"), std::string::npos) << "no served name reaches the disk";

    auto second = engine::BundleRequest::Get(url, version);
    EXPECT_TRUE(second->isDone());
    EXPECT_TRUE(second->servedFromCache());
    EXPECT_TRUE(second->TakeBundle());
    // The count is still 1 after two requests, which shows that the second one never reached the
    // server, whatever servedFromCache says.
    EXPECT_EQ(server.RequestCount("/a.asset"), 1);

    // The URL is the same and only the hash differs, so the cache has to be keyed by both. The
    // server's count rises to 2.
    auto other = engine::BundleRequest::Get(url, engine::Hash128{9, 9, 9, 9});
    EXPECT_FALSE(other->servedFromCache()) << "another version is downloaded";
    ASSERT_TRUE(Await(*other));
    EXPECT_EQ(server.RequestCount("/a.asset"), 2);

    EXPECT_TRUE(engine::BundleCache::ClearCache());
    // Clearing removes the entry that was shown to be cached earlier in this test.
    EXPECT_FALSE(engine::BundleCache::IsVersionCached(url, version));
}

TEST_F(BundleRequestTest, HttpErrorsAndDamagedBodiesAreReported) {
    server.SetStatus("/a.asset", 500);
    auto failed = engine::BundleRequest::Get(server.Url("/a.asset"), version);
    ASSERT_TRUE(Await(*failed));
    EXPECT_TRUE(failed->isHttpError());
    EXPECT_FALSE(failed->error().empty());

    // The transfer itself succeeds here and only the content is wrong, so the failure is a bundle
    // error and not an HTTP one. Keeping the body would make the next request for this version
    // read the same damage from the cache.
    server.SetBody("/junk", "not a zip");
    auto damaged = engine::BundleRequest::Get(server.Url("/junk"), version);
    ASSERT_TRUE(Await(*damaged));
    EXPECT_TRUE(damaged->isBundleError());
    EXPECT_FALSE(engine::BundleCache::IsVersionCached(server.Url("/junk"), version))
        << "a damaged file is not kept";
}

}  // namespace

namespace {

TEST_F(BundleRequestTest, ADownloadOverItsTimeLimitFailsAsANetworkErrorAndCachesNothing) {
    // The answer is held back for 5 against a limit of 0.2, a gap wide enough that a slow machine
    // does not change the outcome.
    server.SetDelay("/a.asset", 5);
    const std::string url = server.Url("/a.asset");
    auto request = engine::BundleRequest::Get(url, version, 0.2);
    ASSERT_TRUE(Await(*request));
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_FALSE(request->TakeBundle());
    EXPECT_FALSE(engine::BundleCache::IsVersionCached(url, version));

    // The second try uses the same URL, version and limit, so the path's delay has to go first.
    // Its success also shows that the earlier timeout left nothing behind that blocks a later
    // download.
    server.ClearPath("/a.asset");
    auto again = engine::BundleRequest::Get(url, version, 0.2);
    ASSERT_TRUE(Await(*again));
    EXPECT_FALSE(again->isNetworkError()) << "a prompt answer is within the limit";
    EXPECT_TRUE(engine::BundleCache::IsVersionCached(url, version));
}

}  // namespace
