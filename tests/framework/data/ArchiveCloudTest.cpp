// The archive against the loopback data service: queued upload and download, the token check,
// the failures, applying a fetched archive through a restart, and the broken-archive backup.
#include <gtest/gtest.h>

#include "engine/storage/Storage.h"
#include "framework/core/V.h"
#include "framework/core/VLaunchManager.h"
#include "framework/data/VArchiveModule.h"
#include "tests/framework/core/EntryFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackDataService.h"
#include "tests/support/RecordingSocialLogin.h"

namespace Lurix {
namespace {

using engine::LogLevel;

// What a download callback delivered. The called flag separates a callback that reported failure
// from one that has not run.
struct Answer {
    bool called = false;
    bool ok = false;
    std::string json;
};

class ArchiveCloudTest : public EntryTest {
  protected:
    void SetUp() override {
        EntryTest::SetUp();
        VLaunchManager::ResetForTests();
        // The settings are static and outlive a test, so TearDown resets them. The tests call Boot
        // themselves, after this address is in place and any stored archive has been prepared.
        VArchiveModule::settings().cloud_url = service.rootUrl();
        // Two accounts with separate tokens let a test sign in as the wrong one. 1001 is signed in
        // by default.
        service.AddAccount("Facebook", "1001", "token-1001");
        service.AddAccount("Facebook", "2002", "token-2002");
        social.login().SignIn("1001", "token-1001");
    }
    void TearDown() override {
        // The entry is destroyed first, while the launcher state and the cloud settings it ran
        // with are still in place.
        EntryTest::TearDown();
        VLaunchManager::ResetForTests();
        VArchiveModule::ResetSettings();
    }

  public:
    // Looks the module up afresh each time. After a restart this is a different object, and in
    // between it can be null, so tests that cross a restart keep the old pointer themselves.
    std::shared_ptr<VArchiveModule> archive() { return V::ArchiveModule(); }

    // Queues a download of the account and runs until its callback has run.
    Answer Download(const std::string& id) {
        Answer answer;
        archive()->DownloadSpecifyArchive("Facebook", id,
                                          [&](auto&, auto&, bool ok, const std::string& json) {
                                              answer = {true, ok, json};
                                          });
        EXPECT_TRUE(RunUntilReal([&] { return answer.called; }, 10));
        return answer;
    }
    // Queues an upload and runs until its callback has run; the result.
    bool Upload() {
        // The optional tells "not answered yet" from "answered false". If the wait runs out, the
        // expectation fails and the result falls back to false.
        std::optional<bool> result;
        archive()->UploadArchive2Cloud([&](bool ok) { result = ok; });
        EXPECT_TRUE(RunUntilReal([&] { return result.has_value(); }, 10));
        return result.value_or(false);
    }
    // Applying a cloud archive needs a launcher that can restart the game, so only the tests that
    // expect a restart, or a refusal despite one being possible, create it. The name tells it
    // which entry type to create.
    VLaunchManager* CreateLauncher() {
        auto* launcher = engine::SceneObject::Create("Launcher")->AddComponent<VLaunchManager>();
        launcher->setEntryTypeName("Lurix.Test.TestEntry");
        return launcher;
    }

    testing_support::LoopbackDataService service;
    testing_support::SocialLoginScope social;
};

TEST_F(ArchiveCloudTest, BindingUploadsTheArchiveWithTheFormAndTheToken) {
    Boot();
    ASSERT_TRUE(archive()->BindAccountInfo("Facebook", "1001"));
    // BindAccountInfo queued the upload by itself, so the test has no callback and waits for the
    // queue to empty.
    ASSERT_TRUE(RunUntilReal([&] { return archive()->queuedUploadCount() == 0; }, 10));

    ASSERT_EQ(service.uploadCount(), 1);
    const auto upload = service.lastUpload();
    ASSERT_TRUE(upload);
    // The two text fields must come before the file part; the list compares order as well as
    // content.
    EXPECT_EQ(upload->partOrder, (std::vector<std::string>{"gameName", "accountPlatform", "archive"}));
    EXPECT_EQ(upload->gameName, "Zuvu");
    EXPECT_EQ(upload->accountPlatform, "Facebook");
    EXPECT_EQ(upload->fileName, "00CF2305E2AEB9322DCFA51302A4FE2B.es3");
    EXPECT_EQ(upload->contentType, "application/octet-stream");
    EXPECT_EQ(upload->authorization, "Bearer token-1001");
    // Every upload also saves: what went up is what is stored.
    EXPECT_EQ(upload->content, engine::KeyValueStore::GetString(VArchiveModule::kArchiveKey));
    // The form has no field for the account id, yet the content is filed under 1001.
    EXPECT_EQ(service.Archive("Zuvu", "Facebook", "1001"), upload->content);
    // The token travels in the authorization header only and must not end up inside the stored
    // archive.
    EXPECT_EQ(upload->content.find("token-1001"), std::string::npos);
}

TEST_F(ArchiveCloudTest, UploadFailuresReportFalse) {
    // reachesService separates failures found on the device, which must send nothing, from those
    // the service answers.
    struct Case {
        const char* name;
        std::function<void(ArchiveCloudTest&)> arrange;
        bool reachesService;
    };
    const Case cases[] = {
        {"unbound", [](ArchiveCloudTest& t) { t.archive()->bind_platform_name.clear(); }, false},
        {"signed out", [](ArchiveCloudTest& t) { t.social.login().loggedIn = false; }, false},
        {"another account signed in",
         [](ArchiveCloudTest& t) { t.social.login().SignIn("2002", "token-2002"); }, false},
        {"token does not match", [](ArchiveCloudTest& t) { t.social.login().token = "stolen"; }, true},
        {"service error", [](ArchiveCloudTest& t) { t.service.SetStatus(500); }, true},
    };
    Boot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round restores a working binding, login and service before arranging its single
        // fault, so no fault carries over into the next case. Status 0 ends a forced answer such
        // as 500.
        archive()->bind_platform_name = "Facebook";
        archive()->bind_platform_id = "1001";
        social.login().SignIn("1001", "token-1001");
        service.SetStatus(0);
        c.arrange(*this);
        testing_support::LogCapture log;
        // The service's count runs on through all the cases, so each round compares the
        // difference.
        const int before = service.uploadCount();
        EXPECT_FALSE(Upload());
        EXPECT_EQ(service.uploadCount() - before, c.reachesService ? 1 : 0);
        // The unbound case is left out of the log check; it only has to report false and send
        // nothing.
        if (c.arrange && std::string(c.name) != "unbound") {
            EXPECT_TRUE(log.Contains(LogLevel::Error, "存档上传错误 error "));
        }
    }
    // Two cases reach the service, but only the token mismatch counts as refused; the forced 500
    // does not.
    EXPECT_EQ(service.refusedCount(), 1);
    EXPECT_FALSE(service.Archive("Zuvu", "Facebook", "1001"));
}

TEST_F(ArchiveCloudTest, AnArchiveGoesUpAndComesBackIdentical) {
    Boot();
    archive()->BindAccountInfo("Facebook", "1001");
    // Changing a value after binding makes the explicit upload carry more than the binding alone,
    // so the comparison below covers a field with a value of its own.
    archive()->set_request_asset_batch_index(7);
    ASSERT_TRUE(Upload());
    const std::string sent = *service.Archive("Zuvu", "Facebook", "1001");

    const Answer answer = Download("1001");
    EXPECT_TRUE(answer.ok);
    EXPECT_EQ(answer.json, sent);
    // Loading the text and saving it again must give the same bytes, so a trip through the cloud
    // alters neither field order nor formatting.
    EXPECT_EQ(VArchiveModule::FromJson(answer.json)->SaveAll(), sent);
    EXPECT_EQ(service.lastDownloadPath(), "/cloud/Zuvu/Facebook/00CF2305E2AEB9322DCFA51302A4FE2B.es3");
}

// The login is 1001 while the first fetch runs. The third callback then signs in as 2002, which
// works only because the entry for 2002 is started after the callbacks of the first fetch have
// run.
TEST_F(ArchiveCloudTest, DownloadsOfOneAccountShareOneFetchAndOthersKeepTheirTurn) {
    service.PutArchive("Zuvu", "Facebook", "1001",
                       R"({"bind_platform_name":"Facebook","bind_platform_id":"1001"})");
    Boot();
    std::vector<std::string> calls;
    auto record = [&](const std::string& tag) {
        return [&calls, tag](const std::string&, const std::string& id, bool ok, const std::string& json) {
            calls.push_back(tag + " " + id + (ok ? " ok " : " failed ") + (json.empty() ? "empty" : "json"));
        };
    };
    // Queued A, B, A: the one fetch of A answers both A entries; B is next, in the next frame.
    archive()->DownloadSpecifyArchive("Facebook", "1001", record("first"));
    archive()->DownloadSpecifyArchive("Facebook", "2002", [&](auto&, auto& id, bool ok, auto& json) {
        record("second")("", id, ok, json);
    });
    archive()->DownloadSpecifyArchive("Facebook", "1001", [&](auto&, auto& id, bool ok, auto& json) {
        record("third")("", id, ok, json);
        // The player signs in with the other account before its turn comes.
        social.login().SignIn("2002", "token-2002");
    });
    ASSERT_TRUE(RunUntilReal([&] { return calls.size() == 2; }, 10));
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1001 ok json", "third 1001 ok json"}));
    EXPECT_EQ(service.downloadCount(), 1);
    // The single fetch removed both entries for 1001, although the one for 2002 was queued between
    // them.
    EXPECT_EQ(archive()->queuedDownloadCount(), 1u);

    // 2002 has nothing on the service: a 404, which means no cloud archive yet.
    ASSERT_TRUE(RunUntilReal([&] { return calls.size() == 3; }, 10));
    // A 404 is reported as success with empty text, which a caller can tell from a failure.
    // ApplyCloudArchive takes that empty text as a player without a cloud archive.
    EXPECT_EQ(calls[2], "second 2002 ok empty");
    EXPECT_EQ(service.downloadCount(), 2);
}

TEST_F(ArchiveCloudTest, DownloadFailuresChangeNothingAndReportFailure) {
    struct Case {
        const char* name;
        std::function<void(ArchiveCloudTest&)> arrange;
    };
    const Case cases[] = {
        {"service error", [](ArchiveCloudTest& t) { t.service.SetStatus(500); }},
        {"token does not match", [](ArchiveCloudTest& t) { t.social.login().token = "stolen"; }},
        {"signed out", [](ArchiveCloudTest& t) { t.social.login().loggedIn = false; }},
        {"not an archive",
         [](ArchiveCloudTest& t) {
             // A successful answer with a body that is not JSON, as a proxy or maintenance page
             // might give, must count as a failed download.
             t.service.PutArchive("Zuvu", "Facebook", "1001", "<html>maintenance</html>");
         }},
        {"bound to another account",
         [](ArchiveCloudTest& t) {
             // The text is a valid archive, but its binding names 2002 while 1001 was asked for,
             // so it is rejected before the caller sees it.
             t.service.PutArchive("Zuvu", "Facebook", "1001",
                                  R"({"bind_platform_name":"Facebook","bind_platform_id":"2002"})");
         }},
        {"no service",
         [](ArchiveCloudTest&) { VArchiveModule::settings().cloud_url = "http://127.0.0.1:1/cloud"; }},
    };
    Boot();
    archive()->BindAccountInfo("Facebook", "1001");
    // The device's saved text before any failure; the last check of the test compares the store
    // with it.
    const std::string stored = archive()->SaveAll();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        social.login().SignIn("1001", "token-1001");
        service.SetStatus(0);
        // A good archive is put back for every round, so a download can fail only through the
        // fault arranged next.
        service.PutArchive("Zuvu", "Facebook", "1001",
                           R"({"bind_platform_name":"Facebook","bind_platform_id":"1001"})");
        VArchiveModule::settings().cloud_url = service.rootUrl();
        c.arrange(*this);
        testing_support::LogCapture log;
        const Answer answer = Download("1001");
        EXPECT_FALSE(answer.ok);
        EXPECT_TRUE(answer.json.empty());
        // At least one and not exactly one, because the upload queued by BindAccountInfo can fail
        // and log in the same frames as the first download.
        EXPECT_GE(log.Count(LogLevel::Error, "error"), 1);
        // Error messages must not carry the login token, whatever the failure.
        EXPECT_EQ(log.Count(LogLevel::Error, "token-1001"), 0);
    }
    EXPECT_EQ(engine::KeyValueStore::GetString(VArchiveModule::kArchiveKey), stored);
}

TEST_F(ArchiveCloudTest, ASlowAnswerKeepsTheQueueWaiting) {
    service.PutArchive("Zuvu", "Facebook", "1001",
                       R"({"bind_platform_name":"Facebook","bind_platform_id":"1001"})");
    // The delay keeps the fetch open well past the three frames below, so the second request
    // arrives while the first is still running.
    service.SetDelay(0.3);
    Boot();
    int answers = 0;
    // Adding ok counts successful answers only, so reaching 2 proves that both callbacks ran and
    // both succeeded.
    archive()->DownloadSpecifyArchive("Facebook", "1001",
                                      [&](auto&, auto&, bool ok, auto&) { answers += ok; });
    RunFrames(3);
    EXPECT_EQ(answers, 0);
    // Queued while the fetch runs: answered by the same fetch.
    archive()->DownloadSpecifyArchive("Facebook", "1001",
                                      [&](auto&, auto&, bool ok, auto&) { answers += ok; });
    ASSERT_TRUE(RunUntilReal([&] { return answers == 2; }, 10));
    // One fetch for two answers: the late request joined the running one and did not start
    // another.
    EXPECT_EQ(service.downloadCount(), 1);
}

TEST_F(ArchiveCloudTest, DownloadWithAnEmptyArgumentQueuesNothing) {
    Boot();
    testing_support::LogCapture log;
    bool called = false;
    archive()->DownloadSpecifyArchive("", "1001", [&](auto&, auto&, bool, auto&) { called = true; });
    // The platform name becomes a folder in the download path, as in /cloud/Zuvu/Facebook/, so
    // ".." would change the path and is refused like an empty name.
    archive()->DownloadSpecifyArchive("..", "1001", [&](auto&, auto&, bool, auto&) { called = true; });
    archive()->DownloadSpecifyArchive("Facebook", "", [&](auto&, auto&, bool, auto&) { called = true; });
    RunFrames(3);
    // A refused request does not call back at all, not even with a failure, so a caller must not
    // wait for an answer to invalid arguments.
    EXPECT_FALSE(called);
    EXPECT_EQ(archive()->queuedDownloadCount(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error, "参数无效"), 3);
}

TEST_F(ArchiveCloudTest, ApplyingWithoutALauncherChangesNothing) {
    Boot();
    const std::string stored = archive()->SaveAll();
    testing_support::LogCapture log;
    // The archive offered is valid and matches the account. What stops it is the missing launcher:
    // without a restart the running module would go on with its old data, so the store is left
    // alone.
    archive()->ApplyCloudArchive("Facebook", "1001",
                                 R"({"bind_platform_name":"Facebook","bind_platform_id":"1001"})");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "无法重启游戏，不能更换存档……"));
    EXPECT_EQ(engine::KeyValueStore::GetString(VArchiveModule::kArchiveKey), stored);
}

TEST_F(ArchiveCloudTest, ApplyingAFetchedArchiveBacksUpTheDevicesAndRestartsOnIt) {
    CreateLauncher();
    Boot();
    archive()->set_request_asset_batch_index(2);
    const std::string device = archive()->SaveAll();
    // Holding the module keeps it alive through the restart. The wait below can then compare
    // pointers, and its destroyed flag can still be read.
    const auto old = archive();
    const std::string cloud =
        R"({"bind_platform_name":"Facebook","bind_platform_id":"1001","_request_asset_batch_index":9})";

    testing_support::LogCapture log;
    old->ApplyCloudArchive("Facebook", "1001", cloud);
    // The store is replaced within the call, before any frame runs; the restart afterwards only
    // has to load it.
    EXPECT_EQ(engine::KeyValueStore::GetString(VArchiveModule::kArchiveKey), cloud);
    const std::string backup = std::string(VArchiveModule::kArchiveKey) + "_before_cloud_2026-03-02-090000";
    // The backup holds the device's text with index 2, saved under its own key before the cloud
    // text took its place.
    EXPECT_EQ(engine::KeyValueStore::GetString(backup), device);
    EXPECT_TRUE(log.Contains(LogLevel::Error, backup));
    // The warning identifies the archive by length and hash and does not print the player's data.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "使用云端存档重启游戏,Json=" + std::to_string(cloud.size()) +
                                                    " bytes, md5 " +
                                                    VArchiveModule::CalculateMD5Hash(cloud)));

    // The old entry goes without saving over the restored archive; a new one boots on it.
    ASSERT_TRUE(RunUntilReal([&] { return archive() && archive() != old; }, 10));
    EXPECT_TRUE(old->isDestroyed());
    // 9 comes from the cloud text; 2 would mean the device's archive had been loaded or saved
    // back.
    EXPECT_EQ(archive()->request_asset_batch_index(), 9);
    EXPECT_EQ(archive()->bind_platform_id, "1001");
}

// Applied between frames (from a click) while transfers are queued: the old entry runs one more
// frame, and nothing of it may save over the restored text.
TEST_F(ArchiveCloudTest, TransfersQueuedBeforeARestoreDoNotSaveOverIt) {
    CreateLauncher();
    Boot();
    const auto old = archive();
    ASSERT_TRUE(old->BindAccountInfo("Facebook", "1001"));  // queues an upload
    // A download without a callback is accepted and queued as well, so both queues hold something
    // when the archive is applied.
    old->DownloadSpecifyArchive("Facebook", "1001", nullptr);
    const std::string cloud =
        R"({"bind_platform_name":"Facebook","bind_platform_id":"1001","_request_asset_batch_index":9})";
    old->ApplyCloudArchive("Facebook", "1001", cloud);
    // Both queues are emptied inside the call. Since every upload also saves, a single one left
    // over would write the old data over the restored text in the entry's last frame.
    EXPECT_EQ(old->queuedUploadCount(), 0u);
    EXPECT_EQ(old->queuedDownloadCount(), 0u);

    ASSERT_TRUE(RunUntilReal([&] { return archive() && archive() != old; }, 10));
    EXPECT_EQ(archive()->request_asset_batch_index(), 9);
    EXPECT_EQ(service.uploadCount(), 0);
    // Whoever still holds the replaced archive cannot write it back.
    const std::string stored = engine::KeyValueStore::GetString(VArchiveModule::kArchiveKey);
    // After the replacement the old module's SaveAll returns an empty string and leaves the store
    // untouched.
    EXPECT_EQ(old->SaveAll(), "");
    EXPECT_EQ(engine::KeyValueStore::GetString(VArchiveModule::kArchiveKey), stored);
}

TEST_F(ArchiveCloudTest, ApplyingNoCloudArchiveStartsANewPlayerBoundToTheAccount) {
    CreateLauncher();
    Boot();
    // A value other than the default, so that the 0 at the end shows the old progress was not
    // carried over.
    archive()->set_request_asset_batch_index(2);
    archive()->SaveAll();
    const auto old = archive();
    old->ApplyCloudArchive("Facebook", "1001", "");
    // The new text holds only the two binding fields, so everything else takes its default when
    // the new entry loads it.
    EXPECT_EQ(engine::KeyValueStore::GetString(VArchiveModule::kArchiveKey),
              R"({"bind_platform_name":"Facebook","bind_platform_id":"1001"})");
    ASSERT_TRUE(RunUntilReal([&] { return archive() && archive() != old; }, 10));
    EXPECT_EQ(archive()->bind_platform_name, "Facebook");
    EXPECT_EQ(archive()->request_asset_batch_index(), 0);
}

TEST_F(ArchiveCloudTest, ApplyingAnArchiveOfAnotherAccountOrNoArchiveIsRefused) {
    // The launcher is there, so a restart would be possible; the archive comes through unchanged
    // because both texts are refused.
    CreateLauncher();
    Boot();
    const std::string stored = archive()->SaveAll();
    const auto current = archive();
    testing_support::LogCapture log;
    // The first text parses but is bound to 2002, the second does not parse at all. Both end in
    // the same error, hence the count of 2.
    current->ApplyCloudArchive("Facebook", "1001",
                               R"({"bind_platform_name":"Facebook","bind_platform_id":"2002"})");
    current->ApplyCloudArchive("Facebook", "1001", "{broken");
    EXPECT_EQ(log.Count(LogLevel::Error, "云端存档不可用,不更换存档"), 2);
    // A few frames give a wrongly requested restart time to show before the pointers are compared.
    RunFrames(3);
    EXPECT_EQ(archive(), current) << "no restart";
    EXPECT_EQ(engine::KeyValueStore::GetString(VArchiveModule::kArchiveKey), stored);
}

TEST_F(ArchiveCloudTest, ABrokenStoredArchiveSurvivesAsABackupWhileTheGameGoesOn) {
    // Cut off in the middle of a value, and stored before Boot because the archive is loaded while
    // booting.
    engine::KeyValueStore::SetString(VArchiveModule::kArchiveKey, "{\"bind_platform_name\":\"Face");
    testing_support::LogCapture log;
    Boot();
    const std::string backup = std::string(VArchiveModule::kArchiveKey) + "_broken_2026-03-02-090000";
    EXPECT_EQ(log.Count(LogLevel::Error, "整个存档丢失 error:"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "损坏的存档已备份到键 " + backup), 1);
    ASSERT_NE(archive(), nullptr);
    // The game goes on with a fresh, unbound archive; nothing of the broken text is taken over.
    EXPECT_TRUE(archive()->bind_platform_name.empty());

    // The next save replaces the stored archive; the copy stays, also through a restart.
    archive()->SaveAll();
    // The save above put a readable archive in the store, so the second boot loads it without
    // trouble. The error count stays at 1 and the backup still holds the broken text exactly as it
    // was.
    DestroyEntry();
    Boot();
    EXPECT_EQ(engine::KeyValueStore::GetString(backup), "{\"bind_platform_name\":\"Face");
    EXPECT_EQ(log.Count(LogLevel::Error, "整个存档丢失 error:"), 1);
}

}  // namespace
}  // namespace Lurix
