// The archive's saved form, binding rules, launch and batch values, and service names.
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/storage/Storage.h"
#include "framework/data/VArchiveModule.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

using engine::LogLevel;

class VArchiveModuleTest : public testing_support::EngineWorldTest {
  protected:
    void TearDown() override {
        VArchiveModule::ResetSettings();
        engine::Application::Reset();
        EngineWorldTest::TearDown();
    }
};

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
    archive.Initialize();
    const std::string json = archive.SaveAll();

    EXPECT_EQ(engine::KeyValueStore::GetString(VArchiveModule::kArchiveKey), json);
    EXPECT_EQ(MemberNames(json), (std::vector<std::string>{
                                     "bind_platform_name", "bind_platform_id", "_request_asset_batch_index",
                                     "_firstLaunchVersion", "_firstLaunchDateTime", "_userPropertiesKeyList",
                                     "_userPropertiesValueList", "_logCacheList"}));

    const auto back = VArchiveModule::FromJson(json);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->SaveAll(), json);
    EXPECT_EQ(back->request_asset_batch_index(), 4);
}

TEST_F(VArchiveModuleTest, ReadingIsTolerant) {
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

    EXPECT_EQ(VArchiveModule::FromJson("null"), nullptr);
    EXPECT_THROW(VArchiveModule::FromJson("{broken"), std::exception);
    EXPECT_THROW(VArchiveModule::FromJson("[1,2]"), std::exception);
}

TEST_F(VArchiveModuleTest, FirstLaunchValuesAreSetOnceAndKept) {
    engine::Application::setVersion("2.3.0");
    engine::Clock::Pin(engine::DateTime(2024, 3, 5, 9, 7, 5));
    VArchiveModule archive;
    archive.Initialize();
    EXPECT_EQ(archive.firstLaunchDateTime(), "2024-03-05 09:07:05");
    EXPECT_EQ(archive.firstLaunchVersion(), "2.3.0");

    engine::Application::setVersion("2.4.0");
    engine::Clock::Pin(engine::DateTime(2024, 6, 1, 12, 0, 0));
    const auto later = VArchiveModule::FromJson(archive.SaveAll());
    later->Initialize();
    EXPECT_EQ(later->firstLaunchDateTime(), "2024-03-05 09:07:05");
    EXPECT_EQ(later->firstLaunchVersion(), "2.3.0");
}

TEST_F(VArchiveModuleTest, LaunchAndBatchValues) {
    VArchiveModule archive;
    archive.set_request_asset_batch_index(3);
    archive.set_request_asset_batch_index(2);
    EXPECT_EQ(archive.request_asset_batch_index(), 3);

    engine::Application::setVersion("1.0.0");
    VArchiveModule first;
    EXPECT_EQ(first.currentVersionCompleteLaunchTimes(), 0);
    first.setCurrentVersionCompleteLaunchTimes(2);
    EXPECT_EQ(engine::KeyValueStore::GetInt("1.0.0CurrentVersionCompleteLaunchTime"), 2);
    engine::Application::setVersion("1.1.0");
    EXPECT_EQ(VArchiveModule().currentVersionCompleteLaunchTimes(), 0) << "a new version counts from 0";

    EXPECT_EQ(archive.valid_asset_batch_index(), -1);
    EXPECT_FALSE(archive.valid_asset_batch_from_server());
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
    EXPECT_EQ(log.Count(LogLevel::Error, "参数无效……"), 2);
    EXPECT_EQ(archive.queuedUploadCount(), 0u);

    EXPECT_TRUE(archive.BindAccountInfo("Facebook", "1001"));
    EXPECT_EQ(archive.bind_platform_name, "Facebook");
    EXPECT_EQ(archive.bind_platform_id, "1001");
    EXPECT_EQ(archive.userPropertiesKeyList(),
              (std::vector<std::string>{"__bind_platform_name", "__bind_platform_id"}));
    EXPECT_EQ(archive.userPropertiesValueList(), (std::vector<std::string>{"Facebook", "1001"}));
    EXPECT_EQ(archive.queuedUploadCount(), 1u);

    // The same account again: true, and no second upload.
    EXPECT_TRUE(archive.BindAccountInfo("Facebook", "1001"));
    EXPECT_EQ(archive.queuedUploadCount(), 1u);

    EXPECT_FALSE(archive.BindAccountInfo("Facebook", "2002"));
    EXPECT_EQ(log.Count(LogLevel::Error, "需要切换存档,请调用别的接口……"), 1);
    EXPECT_EQ(archive.bind_platform_id, "1001");
    EXPECT_EQ(archive.queuedUploadCount(), 1u);
}

TEST_F(VArchiveModuleTest, ServiceNames) {
    EXPECT_EQ(VArchiveModule::CalculateMD5Hash(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(VArchiveModule::ServerFileName("Facebook", "1001"), "00CF2305E2AEB9322DCFA51302A4FE2B.es3");

    auto& settings = VArchiveModule::settings();
    settings.cloud_url = "https://data.example/root";
    EXPECT_EQ(settings.upload_full_url(), "https://data.example/root/upload_data_file.php");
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
    engine::KeyValueStore::SetString(VArchiveModule::kArchiveKey, "{broken");
    const std::string first = VArchiveModule::BackupStoredArchive("broken");
    const std::string second = VArchiveModule::BackupStoredArchive("broken");
    EXPECT_EQ(first, std::string(VArchiveModule::kArchiveKey) + "_broken_2026-03-02-090000");
    EXPECT_NE(first, second);
    EXPECT_EQ(engine::KeyValueStore::GetString(first), "{broken");
    EXPECT_EQ(engine::KeyValueStore::GetString(second), "{broken");
}

TEST_F(VArchiveModuleTest, IsArchiveOfChecksTheTextAndTheBinding) {
    struct Case {
        const char* json;
        bool expected;
    };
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
        EXPECT_EQ(why.empty(), c.expected) << c.json;
    }
}

}  // namespace
}  // namespace Lurix
