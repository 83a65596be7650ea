// Key-value store: kinds and defaults on both back ends, durability of the SQLite file across a
// reopen and across a killed process, and keys that look like SQL.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/storage/SqliteKeyValueBackend.h"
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
    // KeyValueStore is reached through static calls, so the back end has to be chosen before the
    // test body runs; a failed ASSERT here makes gtest skip the body.
    void SetUp() override {
        if (GetParam()) {
            ASSERT_TRUE(KeyValueStore::UseSqlite(folder_.File("prefs.sqlite")));
        } else {
            KeyValueStore::UseMemory();
        }
    }
    // Runs before the fixture's members are destroyed, so the SQLite file is closed while folder_
    // still exists.
    void TearDown() override { KeyValueStore::Close(); }
    testing_support::TempFolder folder_{"zuvu-store"};
};

// Reading a missing key gives the caller's default, or 0 for an int when none is passed. A key
// holds a single value, so a write of another kind replaces it and a read of another kind gets the
// default instead of a conversion.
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
    // Deleting a key that was never set is no error; the Save below still succeeds.
    KeyValueStore::DeleteKey("never-set");
    EXPECT_FALSE(KeyValueStore::HasKey("a"));
    EXPECT_EQ(KeyValueStore::GetInt("b"), 2);
    EXPECT_TRUE(KeyValueStore::Save());

    // Hides every key at once, before any save. The Save after it has to clear the old entries and
    // still keep "c", which was set later.
    KeyValueStore::DeleteAll();
    EXPECT_FALSE(KeyValueStore::HasKey("b"));
    KeyValueStore::SetInt("c", 3);
    EXPECT_TRUE(KeyValueStore::Save());
    EXPECT_EQ(KeyValueStore::GetInt("c"), 3);
    EXPECT_FALSE(KeyValueStore::HasKey("b"));
}

// Runs each StoreBehaviour test twice; the lambda turns the bool into the name shown for that run.
INSTANTIATE_TEST_SUITE_P(Backends, StoreBehaviour, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

// Builds valid JSON of at least the given number of bytes: the size is tested before each record,
// so the last one may overshoot. Records mix multi-byte text, an escaped quote and an apostrophe,
// which a careless encoding or SQL text would spoil.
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
    // Below the smallest normal float, about 1.18e-38, so it survives only if subnormal values are
    // stored without rounding to zero.
    KeyValueStore::SetFloat("tiny", 1e-38f);
    KeyValueStore::SetString(chineseKey, "小明 🃏");
    KeyValueStore::SetString("archive", json);
    // The explicit lengths keep the embedded NUL bytes; from the bare literals std::string would
    // take only "nul" and "a".
    KeyValueStore::SetString(std::string("nul\0key", 7), std::string("a\0b", 3));
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::Close();
    // Once closed, the store no longer answers from what it held, so the reads after the reopen
    // must come from the file.
    EXPECT_FALSE(KeyValueStore::HasKey("max"));

    ASSERT_TRUE(KeyValueStore::UseSqlite(path));
    EXPECT_EQ(KeyValueStore::GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(KeyValueStore::GetInt("min"), std::numeric_limits<int32_t>::min());
    // EXPECT_EQ on floats is deliberate here: the stored value has to come back exactly, not
    // merely close.
    EXPECT_EQ(KeyValueStore::GetFloat("pi"), 3.14159274f);
    EXPECT_EQ(KeyValueStore::GetFloat("tiny"), 1e-38f);
    EXPECT_EQ(KeyValueStore::GetString(chineseKey), "小明 🃏");
    EXPECT_EQ(KeyValueStore::GetString("archive"), json);
    EXPECT_EQ(KeyValueStore::GetString(std::string("nul\0key", 7)), std::string("a\0b", 3));
    // A key cut off at its NUL would have been stored under this name.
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
    // An overwrite, a delete and a new key, all left unsaved; closing must undo each of the three.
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
    // Closed without a save, so the reopened store still has level 3.
    KeyValueStore::Close();
    ASSERT_TRUE(KeyValueStore::UseSqlite(path));
    EXPECT_EQ(KeyValueStore::GetInt("level"), 3);
    // This time the wipe is saved together with a later write: "level" is gone and "fresh" stays.
    KeyValueStore::DeleteAll();
    KeyValueStore::SetInt("fresh", 1);
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::Close();
    ASSERT_TRUE(KeyValueStore::UseSqlite(path));
    EXPECT_FALSE(KeyValueStore::HasKey("level"));
    EXPECT_EQ(KeyValueStore::GetInt("fresh"), 1);
    KeyValueStore::Close();
}

// Values are numbered from v10 in array order, so the fourth key holds v13 and the empty key,
// seventh, holds v16.
TEST(SqliteStore, KeysThatLookLikeSqlAreJustKeys) {
    testing_support::TempFolder folder{"zuvu-store"};
    const std::string path = folder.File("prefs.sqlite");
    const std::string keys[] = {
        "'; DROP TABLE entries; --", "x' OR '1'='1", "\"quoted\"", "100%_match", "?1", "a;b", "",
    };
    ASSERT_TRUE(KeyValueStore::UseSqlite(path));
    // Bait for the delete below: pasted into a quoted SQL condition, that key would read as key =
    // 'x' OR '1'='1' and match every row. That "x" is still there shows the key was taken as plain
    // data.
    KeyValueStore::SetInt("x", 1);
    int i = 10;
    for (const auto& key : keys) KeyValueStore::SetString(key, "v" + std::to_string(i++));
    ASSERT_TRUE(KeyValueStore::Save());
    // Deleted after a save, so the second save has to remove a row already in the file.
    KeyValueStore::DeleteKey("x' OR '1'='1");
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::Close();

    ASSERT_TRUE(KeyValueStore::UseSqlite(path));
    EXPECT_EQ(KeyValueStore::GetInt("x"), 1);
    EXPECT_FALSE(KeyValueStore::HasKey("x' OR '1'='1"));
    EXPECT_EQ(KeyValueStore::GetString("'; DROP TABLE entries; --"), "v10");
    EXPECT_EQ(KeyValueStore::GetString("100%_match"), "v13");
    // Percent and underscore are wildcards in SQL's LIKE; here keys match only when equal.
    EXPECT_FALSE(KeyValueStore::HasKey("100x_match"));
    EXPECT_EQ(KeyValueStore::GetString(""), "v16");
    KeyValueStore::Close();
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed by the end of this statement, before
    // anyone opens the file again.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A saved store of a few pages, closed (its log folded into the file).
void MakeStore(const std::string& path) {
    ASSERT_TRUE(KeyValueStore::UseSqlite(path));
    // At least 20,000 bytes of values, which takes the file past the three 4096-byte pages that
    // the damage cases need.
    for (int i = 0; i < 200; ++i) KeyValueStore::SetString("key" + std::to_string(i), std::string(100, 'v'));
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::Close();
}

// A damaged file would stop every later start: it goes aside whole, the log says where, and a
// fresh store opens in its place.
TEST(SqliteStore, ADamagedFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(std::string& bytes)> damage;
    };
    // Each case hits a different part. Truncation keeps a third of the file. The damaged pages run
    // from byte 4104 up to 12288, sparing the first page. The damaged header starts at byte 16, so
    // SQLite's opening signature stays intact while the rest of its 100-byte header is
    // overwritten.
    const Case cases[] = {
        {"not a database",
         [](std::string& b) { b = "this is not a database, just some text long enough to fill a header"; }},
        {"truncated", [](std::string& b) { b.resize(b.size() / 3); }},
        {"damaged pages",
         [](std::string& b) { std::fill(b.begin() + 4096 + 8, b.begin() + 3 * 4096, '\xA5'); }},
        {"a damaged header", [](std::string& b) { std::fill(b.begin() + 16, b.begin() + 100, '\xFF'); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so exactly one moved file can be expected in it.
        testing_support::TempFolder folder{"zuvu-store"};
        const std::string path = folder.File("prefs.sqlite");
        MakeStore(path);
        std::string bytes = ReadFile(path);
        // The page damage writes up to byte 12288; a smaller file would make that fill run past
        // the end of the string.
        ASSERT_GT(bytes.size(), 3u * 4096);
        c.damage(bytes);
        WriteFile(path, bytes);

        testing_support::LogCapture log;
        ASSERT_TRUE(KeyValueStore::UseSqlite(path));
        // MakeStore wrote key1, so its absence shows that the open store is a new one, not a
        // partial rescue of the old.
        EXPECT_FALSE(KeyValueStore::HasKey("key1"));
        KeyValueStore::SetInt("fresh", 1);
        EXPECT_TRUE(KeyValueStore::Save());
        KeyValueStore::Close();

        std::vector<std::string> aside;
        for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
            // Matched by prefix, since the test does not fix what follows it; the full name found
            // here is then looked for in the log line.
            if (entry.path().filename().string().starts_with("prefs.sqlite.broken-"))
                aside.push_back(entry.path());
        }
        ASSERT_EQ(aside.size(), 1u);
        // Compared with the damaged bytes, not the original ones: the file is moved without any
        // repair.
        EXPECT_EQ(ReadFile(aside[0]), bytes) << "the damaged file is kept as it was";
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "is damaged; moved it to " + aside[0]), 1);
        // The replacement has to be an ordinary store that opens again with its saved value.
        ASSERT_TRUE(KeyValueStore::UseSqlite(path));
        EXPECT_EQ(KeyValueStore::GetInt("fresh"), 1);
        KeyValueStore::Close();
    }
}

TEST(SqliteStore, AStoreThatCannotBeReachedIsNotMoved) {
    testing_support::TempFolder folder{"zuvu-store"};
    const std::string path = folder.File("prefs.sqlite");
    // A directory under the store's name cannot be opened as a database. That is a failure to
    // reach the file, not damage to it, so it must stay where it is.
    fs::create_directories(path);
    testing_support::LogCapture log;
    EXPECT_FALSE(KeyValueStore::UseSqlite(path));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "prefs.sqlite"));
    EXPECT_TRUE(fs::is_directory(path));
    // After the refusal, values can still be set and read back, though UseSqlite returned false.
    KeyValueStore::SetInt("still", 1);
    EXPECT_EQ(KeyValueStore::GetInt("still"), 1);
    KeyValueStore::Close();
}

// A store held by one connection is refused to another with the reason, after a bounded wait,
// and the holder's saves go on; once it closes, the store opens again with what it saved.
TEST(SqliteStore, AnExclusiveStoreIsRefusedToASecondOpenerAndKeepsItsSaves) {
    testing_support::TempFolder folder{"zuvu-store"};
    const std::string path = folder.File("prefs.sqlite");
    // Starts as true so that the first Open has to clear it; a flag left untouched would fail the
    // check.
    bool inUse = true;
    // The test keeps its own share of the back end beside the store's, so it decides when the
    // connection ends.
    auto first = std::shared_ptr<engine::SqliteKeyValueBackend>(
        engine::SqliteKeyValueBackend::Open(path, true, &inUse));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(inUse);
    KeyValueStore::UseBackend(first);
    KeyValueStore::SetInt("level", 4);
    ASSERT_TRUE(KeyValueStore::Save());

    testing_support::LogCapture log;
    // The second opener is in this same process, so the lock works between connections, not just
    // between processes. It returns null and sets inUse, telling this failure from others.
    EXPECT_EQ(engine::SqliteKeyValueBackend::Open(path, true, &inUse), nullptr);
    EXPECT_TRUE(inUse);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is in use by another process"));
    KeyValueStore::SetInt("level", 5);
    EXPECT_TRUE(KeyValueStore::Save()) << "the holder still saves";

    // Both shares have to go, the store's and then the test's, because the file stays locked as
    // long as the first connection lives.
    KeyValueStore::Close();
    first.reset();
    const auto again = engine::SqliteKeyValueBackend::Open(path, true, &inUse);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(inUse);
    // Find gives null for a missing key, so it is checked before being dereferenced.
    ASSERT_NE(again->Find("level"), nullptr);
    // 5 was saved after the second opener had been refused, so the refusal cost the holder
    // nothing.
    EXPECT_TRUE(*again->Find("level") == engine::StoredValue(int32_t{5}));
}

// A full disk fails the save in one clear line; the file keeps the last save, and the writes
// stay for the next try.
TEST(SqliteStore, AFullDiskFailsTheSaveOnceAndKeepsTheLastSave) {
    testing_support::TempFolder folder{"zuvu-store"};
    const std::string path = folder.File("prefs.sqlite");
    // Opened without the exclusive flag, because a second connection reads the same file further
    // down while this one is open.
    auto store = std::shared_ptr<engine::SqliteKeyValueBackend>(engine::SqliteKeyValueBackend::Open(path));
    ASSERT_NE(store, nullptr);
    KeyValueStore::UseBackend(store);
    KeyValueStore::SetString("archive", "saved");
    ASSERT_TRUE(KeyValueStore::Save());
    // Stands in for a full disk: with 4096-byte pages the file may hold 16 KiB, and the 64 KiB
    // value below cannot fit.
    store->LimitPages(4);

    testing_support::LogCapture log;
    KeyValueStore::SetString("archive", std::string(64 * 1024, 'n'));
    // Small enough to fit by itself, but a save is all or nothing, so the reader below must not
    // find it.
    KeyValueStore::SetInt("level", 9);
    EXPECT_FALSE(KeyValueStore::Save());
    const auto errors = log.Messages(engine::LogLevel::Error);
    // Two writes were waiting, yet the failed save reports a single error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("save failed, the store keeps its last save"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("full"), std::string::npos) << errors[0];
    EXPECT_EQ(KeyValueStore::GetInt("level"), 9) << "the writes are kept for the next save";
    {
        // The file as another reader sees it: the last save, whole.
        const auto reader = engine::SqliteKeyValueBackend::Open(path);
        ASSERT_NE(reader, nullptr);
        ASSERT_NE(reader->Find("archive"), nullptr);
        EXPECT_TRUE(*reader->Find("archive") == engine::StoredValue(std::string("saved")));
        EXPECT_EQ(reader->Find("level"), nullptr);
    }
    // With room again, Save writes the pending values without their being set a second time.
    store->LimitPages(1000000);
    EXPECT_TRUE(KeyValueStore::Save()) << "a later save succeeds once there is room";
    // Drops the test's share, so that Close ends the connection and the reopen reads from the
    // file.
    store.reset();
    KeyValueStore::Close();
    ASSERT_TRUE(KeyValueStore::UseSqlite(path));
    EXPECT_EQ(KeyValueStore::GetInt("level"), 9);
    KeyValueStore::Close();
}

// A row whose kind does not match what it holds (or an unknown kind) is read as what it holds.
TEST(SqliteStore, ARowOfAnUnexpectedKindIsReadAsWhatItHolds) {
    testing_support::TempFolder folder{"zuvu-store"};
    const std::string path = folder.File("prefs.sqlite");
    ASSERT_TRUE(KeyValueStore::UseSqlite(path));
    KeyValueStore::SetString("archive", "{\"a\":1}");
    KeyValueStore::SetInt("count", 3);
    KeyValueStore::SetFloat("volume", 0.5f);
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::Close();
    {
        // A plain SQLite connection, opened after the store has closed, changes only the kind
        // column; each row's value stays as saved, so the two disagree.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "UPDATE entries SET kind = 0 WHERE key = 'archive';"
                               "UPDATE entries SET kind = 7 WHERE key = 'count';"
                               "UPDATE entries SET kind = 2 WHERE key = 'volume';",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // Closed before the store opens the file again, so the two connections never overlap.
        sqlite3_close(db);
    }
    testing_support::LogCapture log;
    ASSERT_TRUE(KeyValueStore::UseSqlite(path));
    EXPECT_EQ(KeyValueStore::GetString("archive"), "{\"a\":1}");
    EXPECT_EQ(KeyValueStore::GetInt("count"), 3);
    EXPECT_FLOAT_EQ(KeyValueStore::GetFloat("volume"), 0.5f);
    // One warning for each of the three altered rows; the values are delivered all the same.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "holds a value of another kind"), 3);
    KeyValueStore::Close();
}

// Runs body in a child process that tells the parent how far it got through a pipe, and kills
// it with SIGKILL once it has sent `signals` bytes and beforeKill has returned.
void RunAndKill(
    const std::function<void(int notify)>& body, int signals,
    const std::function<void()>& beforeKill = [] {}) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // From here two processes run this function: the child goes into the branch below and never
    // leaves it, the parent carries on after it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        // The child must not return from here into gtest, or it would run the remaining tests a
        // second time; _exit also skips the exit handlers copied from the parent.
        body(fds[1]);
        // The body waits to be killed; getting here is a failure the parent sees as a short read.
        ::_exit(1);
    }
    ::close(fds[1]);
    // Reads one byte per signal. As the parent has closed its own write end, a child that dies
    // early ends the pipe, and read returns 0 instead of blocking for good.
    int received = 0;
    char byte;
    while (received < signals && ::read(fds[0], &byte, 1) == 1) ++received;
    // Skipped when the child stopped short, as there is then nothing worth waiting for.
    if (received == signals) beforeKill();
    ::kill(child, SIGKILL);
    // Collects the child, so that it has really ended and let go of the file before the caller
    // opens it.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(fds[0]);
    // Checked only after the child is killed and collected, since a failed ASSERT returns at once
    // and would leave it running.
    ASSERT_EQ(received, signals);
    // True only if a signal ended the child; one that left through _exit fails here.
    EXPECT_TRUE(WIFSIGNALED(status));
}

// Sends a single byte, the unit RunAndKill counts. The odd cast discards write's result without a
// compiler warning.
void Notify(int fd) {
    (void)!::write(fd, "x", 1);
}

// Waits (boundedly) until the file's size or modification time moves: a save is being written.
void WaitForWrite(const std::string& file) {
    // Zeroed first, so that if the file does not exist yet, its appearance counts as a change.
    struct stat before {};
    ::stat(file.c_str(), &before);
    // At least two seconds in all, 20,000 sleeps of 100 microseconds; after that it returns
    // quietly and the kill goes ahead anyway.
    for (int i = 0; i < 20000; ++i) {
        struct stat now {};
        ::stat(file.c_str(), &now);
        // Nanoseconds are compared too, since a write may leave both the size and the whole second
        // unchanged.
        if (now.st_size != before.st_size || now.st_mtim.tv_nsec != before.st_mtim.tv_nsec ||
            now.st_mtim.tv_sec != before.st_mtim.tv_sec) {
            return;
        }
        ::usleep(100);
    }
}

// Keeps the child alive until SIGKILL; pause returns after a handled signal, which the loop
// absorbs.
void WaitForever() {
    for (int i = 0; i < 600; ++i) ::pause();
}

TEST(SqliteStore, AKilledProcessKeepsWhatItSavedAndNothingElse) {
    testing_support::TempFolder folder{"zuvu-store"};
    const std::string path = folder.File("prefs.sqlite");
    RunAndKill(
        [&](int notify) {
            // The child opens the store itself, since an SQLite connection must not be carried
            // across a fork. On failure it exits before notifying, which the parent sees as a
            // short read.
            if (!KeyValueStore::UseSqlite(path)) ::_exit(2);
            KeyValueStore::SetInt("level", 5);
            KeyValueStore::SetString("name", "Ann");
            if (!KeyValueStore::Save()) ::_exit(3);
            KeyValueStore::SetInt("level", 6);
            KeyValueStore::DeleteKey("name");
            KeyValueStore::SetInt("unsaved", 1);
            // Sent only after the unsaved writes, so the kill finds them still pending.
            Notify(notify);
            WaitForever();
        },
        1);

    ASSERT_TRUE(KeyValueStore::UseSqlite(path));
    // 5 and not 6: the overwrite and the delete made after the save died with the child.
    EXPECT_EQ(KeyValueStore::GetInt("level"), 5);
    EXPECT_EQ(KeyValueStore::GetString("name"), "Ann");
    EXPECT_FALSE(KeyValueStore::HasKey("unsaved"));
    KeyValueStore::Close();
}

// Each round gives all twenty numbers and paddings the same round value in one save, so a
// half-written save would show as keys from different rounds.
TEST(SqliteStore, AProcessKilledWhileSavingLeavesOneWholeSave) {
    testing_support::TempFolder folder{"zuvu-store"};
    const std::string path = folder.File("prefs.sqlite");
    constexpr int kKeys = 20;
    constexpr int kStarted = 3;
    // Twenty of these make about 1.25 MiB per save, giving the kill a good chance to land while
    // one is being written.
    const std::string padding(64 * 1024, 'p');
    // Each cycle kills a child once its save has begun writing the log file, then checks the
    // file holds one whole round; where the kill lands varies, so several cycles share one file.
    for (int cycle = 0; cycle < 10; ++cycle) {
        // Gives each cycle its own range of rounds, such as 2001 to 2999 for cycle 2, so values
        // left by an earlier cycle always fall below base.
        const int base = cycle * 1000;
        RunAndKill(
            [&](int notify) {
                if (!KeyValueStore::UseSqlite(path)) ::_exit(2);
                for (int round = base + 1; round < base + 1000; ++round) {
                    for (int k = 0; k < kKeys; ++k) {
                        KeyValueStore::SetInt("key" + std::to_string(k), round);
                        KeyValueStore::SetString("pad" + std::to_string(k), padding + std::to_string(round));
                    }
                    // Sent before the save, not after: when the third byte arrives, rounds base +
                    // 1 and base + 2 are saved and base + 3 is about to be.
                    if (round <= base + kStarted) Notify(notify);
                    if (!KeyValueStore::Save()) ::_exit(3);
                }
                WaitForever();
            },
            kStarted, [&] { WaitForWrite(path + "-wal"); });

        ASSERT_TRUE(KeyValueStore::UseSqlite(path));
        const int round = KeyValueStore::GetInt("key0");
        // The save under way may be lost but the one before it may not, so cycle 0 must show at
        // least round 2. There is no upper limit, as the child may get further before the kill
        // lands.
        EXPECT_GE(round, base + kStarted - 1);
        for (int k = 0; k < kKeys; ++k) {
            const std::string pad = KeyValueStore::GetString("pad" + std::to_string(k));
            EXPECT_EQ(KeyValueStore::GetInt("key" + std::to_string(k)), round)
                << "cycle " << cycle << " key " << k;
            // A plain comparison inside EXPECT_TRUE keeps two 64 KiB strings out of the failure
            // message.
            EXPECT_TRUE(pad == padding + std::to_string(round)) << "cycle " << cycle << " pad " << k;
        }
        // Closed before the next cycle forks, so the child does not inherit an open connection.
        KeyValueStore::Close();
        // The cycles share one file, so after a failure the later ones would only repeat it.
        if (HasFailure()) break;
    }
}

TEST(TestStore, SwapsInAnEmptyMemoryStoreAndRestores) {
    KeyValueStore::UseMemory();
    KeyValueStore::SetInt("outer", 1);
    {
        // Swaps the back end for as long as this object lives; leaving the block puts the earlier
        // one back.
        testing_support::TestStore store;
        EXPECT_FALSE(KeyValueStore::HasKey("outer"));
        KeyValueStore::SetInt("inner", 2);
        // Only "inner" is counted, so the swapped-in store began empty.
        EXPECT_EQ(store.memory().size(), 1u);
    }
    // The earlier back end was set aside with its contents, not built anew.
    EXPECT_EQ(KeyValueStore::GetInt("outer"), 1);
    EXPECT_FALSE(KeyValueStore::HasKey("inner"));
    KeyValueStore::Close();
}

}  // namespace
