// Key-value store: kinds and defaults on both back ends, durability of the SQLite file across a
// reopen and across a killed process, and keys that look like SQL.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "engine/storage/Storage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestStore.h"

namespace {

using engine::KeyValueStore;
namespace fs = std::filesystem;

// The same behaviour is asked of the memory and the SQLite back end.
class StoreBehaviour : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        if (GetParam()) {
            ASSERT_TRUE(KeyValueStore::UseSqlite(folder_.File("prefs.sqlite")));
        } else {
            KeyValueStore::UseMemory();
        }
    }
    void TearDown() override { KeyValueStore::Close(); }
    testing_support::TempFolder folder_{"zuvu-store"};
};

TEST_P(StoreBehaviour, OneValueOfOneKindPerKey) {
    EXPECT_FALSE(KeyValueStore::HasKey("coins"));
    EXPECT_EQ(KeyValueStore::GetInt("coins"), 0);
    EXPECT_EQ(KeyValueStore::GetInt("coins", 7), 7);
    EXPECT_EQ(KeyValueStore::GetString("coins", "none"), "none");

    KeyValueStore::SetInt("coins", 120);
    EXPECT_TRUE(KeyValueStore::HasKey("coins"));
    EXPECT_EQ(KeyValueStore::GetInt("coins", 7), 120);
    // Another kind reads as its default.
    EXPECT_FLOAT_EQ(KeyValueStore::GetFloat("coins", 1.5f), 1.5f);
    EXPECT_EQ(KeyValueStore::GetString("coins", "d"), "d");

    // Setting another kind replaces the value.
    KeyValueStore::SetString("coins", "many");
    EXPECT_EQ(KeyValueStore::GetInt("coins", -1), -1);
    EXPECT_EQ(KeyValueStore::GetString("coins"), "many");
    KeyValueStore::SetFloat("coins", 2.25f);
    EXPECT_FLOAT_EQ(KeyValueStore::GetFloat("coins"), 2.25f);
    EXPECT_EQ(KeyValueStore::GetString("coins", "d"), "d");

    // An empty string is a value, not an absence.
    KeyValueStore::SetString("empty", "");
    EXPECT_TRUE(KeyValueStore::HasKey("empty"));
    EXPECT_EQ(KeyValueStore::GetString("empty", "d"), "");
}

TEST_P(StoreBehaviour, DeleteKeyAndDeleteAll) {
    KeyValueStore::SetInt("a", 1);
    KeyValueStore::SetInt("b", 2);
    KeyValueStore::DeleteKey("a");
    KeyValueStore::DeleteKey("never-set");
    EXPECT_FALSE(KeyValueStore::HasKey("a"));
    EXPECT_EQ(KeyValueStore::GetInt("b"), 2);
    EXPECT_TRUE(KeyValueStore::Save());

    KeyValueStore::DeleteAll();
    EXPECT_FALSE(KeyValueStore::HasKey("b"));
    KeyValueStore::SetInt("c", 3);
    EXPECT_TRUE(KeyValueStore::Save());
    EXPECT_EQ(KeyValueStore::GetInt("c"), 3);
    EXPECT_FALSE(KeyValueStore::HasKey("b"));
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreBehaviour, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

std::string LargeJson(size_t approximateBytes) {
    std::string json = "{\"records\":[";
    for (int i = 0; json.size() < approximateBytes; ++i) {
        if (i > 0) json += ',';
        json +=
            "{\"id\":" + std::to_string(i) + ",\"name\":\"卡牌 " + std::to_string(i) + "\",\"q\":\"\\\"'\"}";
    }
    return json + "]}";
}

TEST(SqliteStore, SavedValuesSurviveAReopenExactly) {
    testing_support::TempFolder folder{"zuvu-store"};
    const std::string path = folder.File("data/prefs.sqlite");
    const std::string json = LargeJson(300 * 1024);
    const std::string chineseKey = "玩家名字";
    ASSERT_TRUE(KeyValueStore::UseSqlite(path));
    KeyValueStore::SetInt("max", std::numeric_limits<int32_t>::max());
    KeyValueStore::SetInt("min", std::numeric_limits<int32_t>::min());
    KeyValueStore::SetFloat("pi", 3.14159274f);
    KeyValueStore::SetFloat("tiny", 1e-38f);
    KeyValueStore::SetString(chineseKey, "小明 🃏");
    KeyValueStore::SetString("archive", json);
    KeyValueStore::SetString(std::string("nul\0key", 7), std::string("a\0b", 3));
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::Close();
    EXPECT_FALSE(KeyValueStore::HasKey("max"));

    ASSERT_TRUE(KeyValueStore::UseSqlite(path));
    EXPECT_EQ(KeyValueStore::GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(KeyValueStore::GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(KeyValueStore::GetFloat("pi"), 3.14159274f);
    EXPECT_EQ(KeyValueStore::GetFloat("tiny"), 1e-38f);
    EXPECT_EQ(KeyValueStore::GetString(chineseKey), "小明 🃏");
    EXPECT_EQ(KeyValueStore::GetString("archive"), json);
    EXPECT_EQ(KeyValueStore::GetString(std::string("nul\0key", 7)), std::string("a\0b", 3));
    EXPECT_FALSE(KeyValueStore::HasKey("nul"));
    KeyValueStore::Close();
}

TEST(SqliteStore, WritesAfterTheLastSaveAreLostOnClose) {
    testing_support::TempFolder folder{"zuvu-store"};
    const std::string path = folder.File("prefs.sqlite");
    ASSERT_TRUE(KeyValueStore::UseSqlite(path));
    KeyValueStore::SetInt("level", 3);
    KeyValueStore::SetString("name", "Ann");
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::SetInt("level", 4);
    KeyValueStore::DeleteKey("name");
    KeyValueStore::SetInt("unsaved", 1);
    KeyValueStore::Close();

    ASSERT_TRUE(KeyValueStore::UseSqlite(path));
    EXPECT_EQ(KeyValueStore::GetInt("level"), 3);
    EXPECT_EQ(KeyValueStore::GetString("name"), "Ann");
    EXPECT_FALSE(KeyValueStore::HasKey("unsaved"));

    // DeleteAll is a write like any other: undone by closing, kept by saving.
    KeyValueStore::DeleteAll();
    KeyValueStore::Close();
    ASSERT_TRUE(KeyValueStore::UseSqlite(path));
    EXPECT_EQ(KeyValueStore::GetInt("level"), 3);
    KeyValueStore::DeleteAll();
    KeyValueStore::SetInt("fresh", 1);
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::Close();
    ASSERT_TRUE(KeyValueStore::UseSqlite(path));
    EXPECT_FALSE(KeyValueStore::HasKey("level"));
    EXPECT_EQ(KeyValueStore::GetInt("fresh"), 1);
    KeyValueStore::Close();
}

TEST(SqliteStore, KeysThatLookLikeSqlAreJustKeys) {
    testing_support::TempFolder folder{"zuvu-store"};
    const std::string path = folder.File("prefs.sqlite");
    const std::string keys[] = {
        "'; DROP TABLE entries; --", "x' OR '1'='1", "\"quoted\"", "100%_match", "?1", "a;b", "",
    };
    ASSERT_TRUE(KeyValueStore::UseSqlite(path));
    KeyValueStore::SetInt("x", 1);
    int i = 10;
    for (const auto& key : keys) KeyValueStore::SetString(key, "v" + std::to_string(i++));
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::DeleteKey("x' OR '1'='1");
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::Close();

    ASSERT_TRUE(KeyValueStore::UseSqlite(path));
    EXPECT_EQ(KeyValueStore::GetInt("x"), 1);
    EXPECT_FALSE(KeyValueStore::HasKey("x' OR '1'='1"));
    EXPECT_EQ(KeyValueStore::GetString("'; DROP TABLE entries; --"), "v10");
    EXPECT_EQ(KeyValueStore::GetString("100%_match"), "v13");
    EXPECT_FALSE(KeyValueStore::HasKey("100x_match"));
    EXPECT_EQ(KeyValueStore::GetString(""), "v16");
    KeyValueStore::Close();
}

TEST(SqliteStore, AFileThatIsNotAStoreFallsBackToMemory) {
    testing_support::TempFolder folder{"zuvu-store"};
    const std::string path = folder.File("prefs.sqlite");
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("this is not a database, just some text long enough to fill a header", f);
        std::fclose(f);
    }
    testing_support::LogCapture log;
    EXPECT_FALSE(KeyValueStore::UseSqlite(path));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "prefs.sqlite"));
    KeyValueStore::SetInt("still", 1);
    EXPECT_EQ(KeyValueStore::GetInt("still"), 1);
    EXPECT_TRUE(KeyValueStore::Save());
    KeyValueStore::Close();
}

// Runs body in a child process that tells the parent how far it got through a pipe, and kills
// it with SIGKILL once it has sent `signals` bytes and beforeKill has returned.
void RunAndKill(
    const std::function<void(int notify)>& body, int signals,
    const std::function<void()>& beforeKill = [] {}) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        body(fds[1]);
        // The body waits to be killed; getting here is a failure the parent sees as a short read.
        ::_exit(1);
    }
    ::close(fds[1]);
    int received = 0;
    char byte;
    while (received < signals && ::read(fds[0], &byte, 1) == 1) ++received;
    if (received == signals) beforeKill();
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(fds[0]);
    ASSERT_EQ(received, signals);
    EXPECT_TRUE(WIFSIGNALED(status));
}

void Notify(int fd) {
    (void)!::write(fd, "x", 1);
}

// Waits (boundedly) until the file's size or modification time moves: a save is being written.
void WaitForWrite(const std::string& file) {
    struct stat before {};
    ::stat(file.c_str(), &before);
    for (int i = 0; i < 20000; ++i) {
        struct stat now {};
        ::stat(file.c_str(), &now);
        if (now.st_size != before.st_size || now.st_mtim.tv_nsec != before.st_mtim.tv_nsec ||
            now.st_mtim.tv_sec != before.st_mtim.tv_sec) {
            return;
        }
        ::usleep(100);
    }
}

void WaitForever() {
    for (int i = 0; i < 600; ++i) ::pause();
}

TEST(SqliteStore, AKilledProcessKeepsWhatItSavedAndNothingElse) {
    testing_support::TempFolder folder{"zuvu-store"};
    const std::string path = folder.File("prefs.sqlite");
    RunAndKill(
        [&](int notify) {
            if (!KeyValueStore::UseSqlite(path)) ::_exit(2);
            KeyValueStore::SetInt("level", 5);
            KeyValueStore::SetString("name", "Ann");
            if (!KeyValueStore::Save()) ::_exit(3);
            KeyValueStore::SetInt("level", 6);
            KeyValueStore::DeleteKey("name");
            KeyValueStore::SetInt("unsaved", 1);
            Notify(notify);
            WaitForever();
        },
        1);

    ASSERT_TRUE(KeyValueStore::UseSqlite(path));
    EXPECT_EQ(KeyValueStore::GetInt("level"), 5);
    EXPECT_EQ(KeyValueStore::GetString("name"), "Ann");
    EXPECT_FALSE(KeyValueStore::HasKey("unsaved"));
    KeyValueStore::Close();
}

TEST(SqliteStore, AProcessKilledWhileSavingLeavesOneWholeSave) {
    testing_support::TempFolder folder{"zuvu-store"};
    const std::string path = folder.File("prefs.sqlite");
    constexpr int kKeys = 20;
    constexpr int kStarted = 3;
    const std::string padding(64 * 1024, 'p');
    // Each cycle kills a child once its save has begun writing the log file, then checks the
    // file holds one whole round; where the kill lands varies, so several cycles share one file.
    for (int cycle = 0; cycle < 10; ++cycle) {
        const int base = cycle * 1000;
        RunAndKill(
            [&](int notify) {
                if (!KeyValueStore::UseSqlite(path)) ::_exit(2);
                for (int round = base + 1; round < base + 1000; ++round) {
                    for (int k = 0; k < kKeys; ++k) {
                        KeyValueStore::SetInt("key" + std::to_string(k), round);
                        KeyValueStore::SetString("pad" + std::to_string(k), padding + std::to_string(round));
                    }
                    if (round <= base + kStarted) Notify(notify);
                    if (!KeyValueStore::Save()) ::_exit(3);
                }
                WaitForever();
            },
            kStarted, [&] { WaitForWrite(path + "-wal"); });

        ASSERT_TRUE(KeyValueStore::UseSqlite(path));
        const int round = KeyValueStore::GetInt("key0");
        EXPECT_GE(round, base + kStarted - 1);
        for (int k = 0; k < kKeys; ++k) {
            const std::string pad = KeyValueStore::GetString("pad" + std::to_string(k));
            EXPECT_EQ(KeyValueStore::GetInt("key" + std::to_string(k)), round)
                << "cycle " << cycle << " key " << k;
            EXPECT_TRUE(pad == padding + std::to_string(round)) << "cycle " << cycle << " pad " << k;
        }
        KeyValueStore::Close();
        if (HasFailure()) break;
    }
}

TEST(TestStore, SwapsInAnEmptyMemoryStoreAndRestores) {
    KeyValueStore::UseMemory();
    KeyValueStore::SetInt("outer", 1);
    {
        testing_support::TestStore store;
        EXPECT_FALSE(KeyValueStore::HasKey("outer"));
        KeyValueStore::SetInt("inner", 2);
        EXPECT_EQ(store.memory().size(), 1u);
    }
    EXPECT_EQ(KeyValueStore::GetInt("outer"), 1);
    EXPECT_FALSE(KeyValueStore::HasKey("inner"));
    KeyValueStore::Close();
}

}  // namespace
