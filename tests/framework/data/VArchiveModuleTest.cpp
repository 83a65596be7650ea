// The archive's saved form, binding rules, launch and batch values, and service names.
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/storage/Storage.h"
#include "framework/data/VArchiveModule.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestStore.h"

namespace Lurix {
namespace {

using engine::LogLevel;

// Exercises the archive as an object, as JSON text and as a row in the key-value store. SaveAll
// links the three by writing the text to the store and returning it; FromJson and LoadStoredOrNew
// lead back to an object, the latter backing up what it can't fully read. The tests share static
// state, namely the application version, the clock, the service settings and the store, so the
// fixture resets what they change, and its own resets run before the base class tears down.
class VArchiveModuleTest : public testing_support::EngineWorldTest {
  protected:
    void TearDown() override {
        VArchiveModule::ResetSettings();
        engine::Application::Reset();
        EngineWorldTest::TearDown();
    }
};

// Returns the names in the order the parsed Json yields them. The order check below needs a Json
// that keeps insertion order, since the expected list is not alphabetical.
std::vector<std::string> MemberNames(const std::string& json) {
    std::vector<std::string> names;
    const auto parsed = engine::Json::parse(json);
    for (const auto& [name, value] : parsed.items()) names.push_back(name);
    return names;
}

TEST_F(VArchiveModuleTest, SaveAllStoresTheMembersInOrderAndReloadsIdentically) {
    VArchiveModule archive;
    archive.bind_platform_name = "Facebook";
    archive.bind_platform_id = "1001";
    archive.set_request_asset_batch_index(4);
    // Initialize runs before saving because it fills the first launch values, which are part of
    // the saved text.
    archive.Initialize();
    const std::string json = archive.SaveAll();

    EXPECT_EQ(engine::KeyValueStore::GetString(VArchiveModule::kArchiveKey), json);
    EXPECT_EQ(MemberNames(json), (std::vector<std::string>{
                                     "bind_platform_name", "bind_platform_id", "_request_asset_batch_index",
                                     "_firstLaunchVersion", "_firstLaunchDateTime", "_userPropertiesKeyList",
                                     "_userPropertiesValueList", "_logCacheList"}));

    const auto back = VArchiveModule::FromJson(json);
    ASSERT_NE(back, nullptr);
    // Comparing the whole text again covers the members that have no check of their own here.
    EXPECT_EQ(back->SaveAll(), json);
    EXPECT_EQ(back->request_asset_batch_index(), 4);
}

TEST_F(VArchiveModuleTest, ReadingIsTolerant) {
    // The id is a number where text is expected and the batch index is text where a number is
    // expected; neither is converted, and neither stops the other members from being read.
    const auto archive = VArchiveModule::FromJson(
        R"({"_logCacheList":["a","b"],"unknown":{"x":1},"bind_platform_id":7,"bind_platform_name":"Facebook",)"
        R"("_request_asset_batch_index":"high"})");
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(archive->bind_platform_name, "Facebook");
    EXPECT_EQ(archive->logCacheList(), (std::vector<std::string>{"a", "b"}));
    // Members of the wrong kind and missing ones keep their defaults.
    EXPECT_EQ(archive->bind_platform_id, "");
    EXPECT_EQ(archive->request_asset_batch_index(), 0);
    EXPECT_TRUE(archive->firstLaunchVersion().empty());

    // A JSON null gives a null pointer, while broken text or an array throws, so a caller has to
    // handle both outcomes.
    EXPECT_EQ(VArchiveModule::FromJson("null"), nullptr);
    EXPECT_THROW(VArchiveModule::FromJson("{broken"), std::exception);
    EXPECT_THROW(VArchiveModule::FromJson("[1,2]"), std::exception);
}

TEST_F(VArchiveModuleTest, FirstLaunchValuesAreSetOnceAndKept) {
    engine::Application::setVersion("2.3.0");
    // The pinned clock makes the text predictable, and the one-digit parts show the padding: 9:7:5
    // becomes 09:07:05.
    engine::Clock::Pin(engine::DateTime(2024, 3, 5, 9, 7, 5));
    VArchiveModule archive;
    archive.Initialize();
    EXPECT_EQ(archive.firstLaunchDateTime(), "2024-03-05 09:07:05");
    EXPECT_EQ(archive.firstLaunchVersion(), "2.3.0");

    engine::Application::setVersion("2.4.0");
    engine::Clock::Pin(engine::DateTime(2024, 6, 1, 12, 0, 0));
    // Initialize runs again on the reloaded archive under a newer version and time, and must leave
    // the values it finds filled.
    const auto later = VArchiveModule::FromJson(archive.SaveAll());
    later->Initialize();
    EXPECT_EQ(later->firstLaunchDateTime(), "2024-03-05 09:07:05");
    EXPECT_EQ(later->firstLaunchVersion(), "2.3.0");
}

TEST_F(VArchiveModuleTest, LaunchAndBatchValues) {
    VArchiveModule archive;
    archive.set_request_asset_batch_index(3);
    // The index only moves up: setting 2 after 3 leaves 3.
    archive.set_request_asset_batch_index(2);
    EXPECT_EQ(archive.request_asset_batch_index(), 3);

    engine::Application::setVersion("1.0.0");
    VArchiveModule first;
    EXPECT_EQ(first.currentVersionCompleteLaunchTimes(), 0);
    first.setCurrentVersionCompleteLaunchTimes(2);
    // The count lives in the store under the version followed directly by the key name, not in the
    // archive object. Changing the version therefore selects another key, and a new object starts
    // at 0 there.
    EXPECT_EQ(engine::KeyValueStore::GetInt("1.0.0CurrentVersionCompleteLaunchTime"), 2);
    engine::Application::setVersion("1.1.0");
    EXPECT_EQ(VArchiveModule().currentVersionCompleteLaunchTimes(), 0) << "a new version counts from 0";

    // With nothing stored the valid index is -1, unlike the requested index, which starts at 0.
    EXPECT_EQ(archive.valid_asset_batch_index(), -1);
    EXPECT_FALSE(archive.valid_asset_batch_from_server());
    // Writing straight to the store changes what the same archive object returns, so these getters
    // must read the store on each call. The flag is kept as an int, with 1 for true.
    engine::KeyValueStore::SetInt("Valid_asset_batch_index", 6);
    engine::KeyValueStore::SetInt("Valid_asset_batch_from_server", 1);
    EXPECT_EQ(archive.valid_asset_batch_index(), 6);
    EXPECT_TRUE(archive.valid_asset_batch_from_server());
}

TEST_F(VArchiveModuleTest, BindingRules) {
    testing_support::LogCapture log;
    VArchiveModule archive;
    EXPECT_FALSE(archive.BindAccountInfo("", "1001"));
    EXPECT_FALSE(archive.BindAccountInfo("Facebook", ""));
    // Both refused calls log the error, and neither queues an upload.
    EXPECT_EQ(log.Count(LogLevel::Error, "参数无效……"), 2);
    EXPECT_EQ(archive.queuedUploadCount(), 0u);

    EXPECT_TRUE(archive.BindAccountInfo("Facebook", "1001"));
    EXPECT_EQ(archive.bind_platform_name, "Facebook");
    EXPECT_EQ(archive.bind_platform_id, "1001");
    // The user properties are the statistics module's; without one nothing is recorded.
    EXPECT_TRUE(archive.userPropertiesKeyList().empty());
    EXPECT_EQ(archive.queuedUploadCount(), 1u);

    // The same account again: true, and no second upload.
    EXPECT_TRUE(archive.BindAccountInfo("Facebook", "1001"));
    EXPECT_EQ(archive.queuedUploadCount(), 1u);

    // Once bound, an archive refuses another id: it keeps the old binding, logs an error and adds
    // no upload to the one already queued.
    EXPECT_FALSE(archive.BindAccountInfo("Facebook", "2002"));
    EXPECT_EQ(log.Count(LogLevel::Error, "需要切换存档,请调用别的接口……"), 1);
    EXPECT_EQ(archive.bind_platform_id, "1001");
    EXPECT_EQ(archive.queuedUploadCount(), 1u);
}

TEST_F(VArchiveModuleTest, ServiceNames) {
    EXPECT_EQ(VArchiveModule::CalculateMD5Hash(""), "D41D8CD98F00B204E9800998ECF8427E");
    // The file name is a digest of the account in uppercase hex plus the extension, so the account
    // id does not appear in the download address.
    EXPECT_EQ(VArchiveModule::ServerFileName("Facebook", "1001"), "00CF2305E2AEB9322DCFA51302A4FE2B.es3");

    // This is a reference to the shared settings, so the changes below reach the static functions
    // at once and last until TearDown resets them.
    auto& settings = VArchiveModule::settings();
    settings.cloud_url = "https://data.example/root";
    EXPECT_EQ(settings.upload_full_url(), "https://data.example/root/upload_data_file.php");
    // The address is built from the root, the game name, the platform and the hashed file name, in
    // that order.
    EXPECT_EQ(VArchiveModule::DownloadUrl("Facebook", "1001"),
              "https://data.example/root/Zuvu/Facebook/00CF2305E2AEB9322DCFA51302A4FE2B.es3");
    settings.cloud_url = "https://data.example/root/";
    settings.gameName = "Zuvu Two";
    // No doubled slash; a space or slash in the data is escaped inside its segment.
    EXPECT_EQ(VArchiveModule::DownloadUrl("Face/book", "1"),
              "https://data.example/root/Zuvu%20Two/Face%2Fbook/" +
                  VArchiveModule::ServerFileName("Face/book", "1"));
}

TEST_F(VArchiveModuleTest, BackupsGetKeysOfTheirOwn) {
    EXPECT_EQ(VArchiveModule::BackupStoredArchive("broken"), "") << "nothing stored, nothing to copy";
    // Text that is not valid JSON is copied unchanged, since a backup must work for exactly such
    // content.
    engine::KeyValueStore::SetString(VArchiveModule::kArchiveKey, "{broken");
    const std::string first = VArchiveModule::BackupStoredArchive("broken");
    const std::string second = VArchiveModule::BackupStoredArchive("broken");
    EXPECT_EQ(first, std::string(VArchiveModule::kArchiveKey) + "_broken_2026-03-02-090000");
    // The stamp goes down to the second only, so two backups within one second need something more
    // to keep the second from overwriting the first.
    EXPECT_NE(first, second);
    EXPECT_EQ(engine::KeyValueStore::GetString(first), "{broken");
    EXPECT_EQ(engine::KeyValueStore::GetString(second), "{broken");
}

// A stored archive that does not read cleanly is copied aside before anything can save over it;
// the members that did read are kept. The log names the backup and describes the text by its
// length and digest only (it can be huge and holds account ids).
TEST_F(VArchiveModuleTest, AStoredArchiveThatDoesNotReadCleanlyIsBackedUpFirst) {
    // A distinctive id, so that finding it in a log message can only mean that the stored text
    // leaked there.
    const std::string accountId = "acct-7731";
    struct Case {
        std::string name;
        engine::StoredValue stored;
        bool kept;  // an archive with the members that read, not a new one
        std::string backupTag;
    };
    // The id still reads, but 1e300 is a valid JSON number far outside the int range, and the log
    // cache is text instead of a list.
    const std::string damaged = R"({"bind_platform_name":"Facebook","bind_platform_id":")" + accountId +
                                R"(","_request_asset_batch_index":1e300,"_logCacheList":"x"})";
    // The run of 5000 quotes makes the text both invalid and long, so a message that quoted it
    // would break the 300 character limit checked below.
    const std::string broken =
        R"({"bind_platform_id":")" + accountId + R"(","_logCacheList":[)" + std::string(5000, '"');
    // The number 2147483648 is one more than the largest 32-bit int. The last two rows are not
    // text at all, so they fail before any JSON parsing could help.
    const Case cases[] = {
        {"members of the wrong kind or out of range", damaged, true, "damaged"},
        {"an int as large as 2^31", R"({"bind_platform_id":"a","_request_asset_batch_index":2147483648})",
         true, "damaged"},
        {"text that is no JSON", broken, false, "broken"},
        {"a JSON array", std::string("[1,2]"), false, "broken"},
        {"a row of another kind", int32_t{42}, false, "broken"},
        {"a float row", 1.5f, false, "broken"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own store: a backup left by an earlier case would hold the expected
        // key, and this case's copy would get a different one.
        testing_support::TestStore store;
        // Set goes through the backend because the row may be an int or a float, and its kind must
        // be kept for the comparison with the backup.
        engine::KeyValueStore::backend()->Set(VArchiveModule::kArchiveKey, c.stored);
        testing_support::LogCapture log;
        const auto archive = VArchiveModule::LoadStoredOrNew();
        ASSERT_NE(archive, nullptr);
        // The flag marks an archive that kept some members. When nothing could be read, a new
        // archive is returned with the flag false, although a backup was made then too.
        EXPECT_EQ(archive->readDamaged(), c.kept);
        if (c.kept) {
            EXPECT_FALSE(archive->bind_platform_id.empty()) << "the members that read are kept";
            // An out of range index falls back to 0 and is not clamped to the largest int.
            EXPECT_EQ(archive->request_asset_batch_index(), 0);
        } else {
            EXPECT_EQ(archive->bind_platform_id, "");
        }
        const std::string backup =
            std::string(VArchiveModule::kArchiveKey) + "_" + c.backupTag + "_2026-03-02-090000";
        // This check must stop the test on failure, since the pointer is dereferenced next.
        ASSERT_NE(engine::KeyValueStore::backend()->Find(backup), nullptr);
        EXPECT_EQ(*engine::KeyValueStore::backend()->Find(backup), c.stored) << "a copy of the row as it was";
        EXPECT_EQ(log.Count(LogLevel::Error, "损坏的存档已备份到键 " + backup), 1);
        // Saving over the archive leaves the backup alone.
        archive->SaveAll();
        EXPECT_EQ(*engine::KeyValueStore::backend()->Find(backup), c.stored);

        for (const auto& entry : log.entries()) {
            EXPECT_EQ(entry.message.find(accountId), std::string::npos) << entry.message;
            EXPECT_LT(entry.message.size(), 300u) << entry.message;
        }
        // Only text rows have a length and digest to log, so the int and float cases skip this
        // check.
        if (const auto* text = std::get_if<std::string>(&c.stored)) {
            EXPECT_EQ(log.Count(LogLevel::Error, std::to_string(text->size()) + " bytes, md5 " +
                                                     VArchiveModule::CalculateMD5Hash(*text)),
                      1);
        }
    }
    testing_support::LogCapture log;
    engine::KeyValueStore::SetString(VArchiveModule::kArchiveKey, damaged);
    VArchiveModule::LoadStoredOrNew();
    // The log also names the members that failed, in the archive's order and with a comma after
    // each one.
    EXPECT_EQ(log.Count(LogLevel::Error, "members:_request_asset_batch_index,_logCacheList,"), 1);
}

TEST_F(VArchiveModuleTest, AStoredArchiveThatReadsCleanlyIsNotBackedUp) {
    testing_support::TestStore store;
    // A member the archive doesn't know is ignored and does not count as damage.
    engine::KeyValueStore::SetString(VArchiveModule::kArchiveKey,
                                     R"({"bind_platform_id":"a","unknown":[1]})");
    testing_support::LogCapture log;
    const auto archive = VArchiveModule::LoadStoredOrNew();
    EXPECT_EQ(archive->bind_platform_id, "a");
    EXPECT_FALSE(archive->readDamaged());
    EXPECT_TRUE(log.entries().empty());
    // One row means that only the archive itself is stored and no backup was added.
    EXPECT_EQ(store.memory().size(), 1u);
}

TEST_F(VArchiveModuleTest, IsArchiveOfChecksTheTextAndTheBinding) {
    struct Case {
        const char* json;
        bool expected;
    };
    // An archive with no binding at all is accepted for the account, but one with an id and an
    // empty platform name is refused. Text that doesn't parse to an object gives false here
    // instead of an exception.
    const Case cases[] = {
        {R"({"bind_platform_name":"Facebook","bind_platform_id":"1001","_logCacheList":[]})", true},
        {R"({"_logCacheList":[]})", true},
        {R"({"bind_platform_name":"Facebook","bind_platform_id":"2002"})", false},
        {R"({"bind_platform_name":"Google","bind_platform_id":"1001"})", false},
        {R"({"bind_platform_name":"","bind_platform_id":"1001"})", false},
        {"{broken", false},
        {"[]", false},
        {"null", false},
        {"", false},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(VArchiveModule::IsArchiveOf(c.json, "Facebook", "1001", &why), c.expected) << c.json;
        // The reason must be filled exactly when the answer is false, so a new string is used for
        // each case.
        EXPECT_EQ(why.empty(), c.expected) << c.json;
    }
}

}  // namespace
}  // namespace Lurix
