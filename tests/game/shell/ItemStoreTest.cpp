/*
 * Checks how the player archive keeps item counts, which events a change raises and how spendings
 * reach the pass. The tests drive ModifyItemNum, which adds an amount, or sets it when the init
 * flag is true, and raises the item change, the guide change and the spending in that order. Tests
 * of the records use archives of their own, which the booted pass does not hear; tests of the pass
 * take the registered archive through V. A fake pass decides which task types are open and records
 * what it is fed, in static lists the fixture empties before each boot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VPoolModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/tables/ItemSheetData.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "tests/framework/core/EntryFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

using Change = std::tuple<EItem, int32_t, int32_t>;

// A pass whose open challenges are of the given types; records what it is fed.
class FakeZuvuNote : public MZuvuNoteModule {
    ENGINE_TYPE(FakeZuvuNote, MZuvuNoteModule)
    static inline std::set<EZuvuNoteTaskType> types;
    // Static, so tests reach it without holding the module. The override records and does not pass
    // the call on, so the daily counters read from the archive are not kept by this call.
    static inline std::vector<std::pair<EZuvuNoteTaskDataType, int32_t>> fed;
    bool IsTaskHasTaskType(EZuvuNoteTaskType type) override { return types.count(type) != 0; }
    void AddZuvuNoteActiveData(EZuvuNoteTaskDataType type, int32_t n) override { fed.emplace_back(type, n); }
};
ENGINE_TYPE_DEFINE(FakeZuvuNote, "Lurix.Test.FakeZuvuNote")

struct Held {
    std::vector<std::pair<EItem, int32_t>> items;
};

// The expectations describe the archive after one ModifyItemNum call: the item's count, the number
// of records held, and the events as key, old count, new count.
struct Case {
    const char* name;
    Held before;
    EItem key;
    int32_t num;
    bool isInit;
    int32_t expectedNum;
    int32_t expectedCount;
    std::vector<Change> events;
};

class ItemStoreTest : public EntryTest {
  protected:
    void SetUp() override {
        EntryTest::SetUp();
        FakeZuvuNote::types.clear();
        FakeZuvuNote::fed.clear();
        // The pass hears the registered archive's spendings.
        TestEntry::extraModules = [](VEntry& e) {
            e.AddModule(std::make_shared<MArchiveModule>());
            e.AddModule(std::make_shared<FakeZuvuNote>());
        };
        Boot();
    }
    // Fills with the init flag set, which raises no change events.
    void Fill(MArchiveModule& a, const Held& held) {
        for (const auto& [key, num] : held.items) a.ModifyItemNum(key, num, true);
    }
};

TEST_F(ItemStoreTest, ChangesAndTheirEvents) {
    // An amount is added without a floor, 30 - 50 = -20, and the negative record stays. A record
    // that lands on exactly 0 is removed if another is held, as with GOLD 30 - 30 next to STAR.
    // With the init flag the amount is stored as it is: 3 over TICKET 5 gives 3, not 8.
    const Case cases[] = {
        {"spending below zero",
         {{{EItem::GOLD, 30}, {EItem::STAR, 1}}},
         EItem::GOLD,
         -50,
         false,
         -20,
         2,
         {{EItem::GOLD, 30, -20}}},
        {"the last record stays at zero",
         {{{EItem::GOLD, 30}}},
         EItem::GOLD,
         -30,
         false,
         0,
         1,
         {{EItem::GOLD, 30, 0}}},
        {"a record at zero goes when others remain",
         {{{EItem::GOLD, 30}, {EItem::STAR, 2}}},
         EItem::GOLD,
         -30,
         false,
         0,
         1,
         {{EItem::GOLD, 30, 0}}},
        {"an initialising set raises nothing", {{{EItem::TICKET, 5}}}, EItem::TICKET, 3, true, 3, 1, {}},
        {"an initialising set makes a record", {{{EItem::GOLD, 5}}}, EItem::TICKET, 3, true, 3, 2, {}},
        {"spending what is not held changes nothing", {{{EItem::GOLD, 5}}}, EItem::STAR, -1, false, 0, 1, {}},
        {"zero changes nothing", {{{EItem::GOLD, 5}}}, EItem::GOLD, 0, false, 5, 1, {}},
        {"a grant appends a record",
         {{{EItem::GOLD, 5}}},
         EItem::STAR,
         2,
         false,
         2,
         2,
         {{EItem::STAR, 0, 2}}},
    };
    for (const auto& c : cases) {
        MArchiveModule a;
        // Filled before the listeners are added, so the events seen belong to the one call under
        // test.
        Fill(a, c.before);
        std::vector<Change> events;
        int guide = 0;
        a.onItemChange += [&](EItem k, int32_t o, int32_t n) { events.emplace_back(k, o, n); };
        a.onGuideItemChange += [&] { ++guide; };
        a.ModifyItemNum(c.key, c.num, c.isInit);
        EXPECT_EQ(a.GetItemNum(c.key), c.expectedNum) << c.name;
        EXPECT_EQ(a.GetItemCount(), c.expectedCount) << c.name;
        EXPECT_EQ(events, c.events) << c.name;
        EXPECT_EQ(guide, static_cast<int>(c.events.size())) << c.name;
    }
}

TEST_F(ItemStoreTest, ARemovedRecordComesBackAtTheEnd) {
    MArchiveModule a;
    Fill(a, {{{EItem::GOLD, 10}, {EItem::STAR, 1}}});
    // Gold falls to 0 beside the star and its record goes, so the grant of 4 makes a new one: the
    // order turns from gold, star into star alone, then star, gold.
    a.ModifyItemNum(EItem::GOLD, -10, false);
    a.ModifyItemNum(EItem::GOLD, 4, false);
    ASSERT_EQ(a._itemDataList.size(), 2u);
    EXPECT_EQ(a._itemDataList[0]->key(), static_cast<int32_t>(EItem::STAR));
    EXPECT_EQ(a._itemDataList[1]->key(), static_cast<int32_t>(EItem::GOLD));
}

// Every spending is raised after the change events, with whether a held count changed; an archive
// nobody hears (the pass absent) spends as well.
TEST_F(ItemStoreTest, SpendingsAreRaisedAfterTheChangeEvents) {
    // The registered pass would count both; it hears the registered archive only.
    FakeZuvuNote::types = {EZuvuNoteTaskType::UseCoinNum, EZuvuNoteTaskType::Energy};
    using Spent = std::tuple<EItem, int32_t, bool>;
    // The spent event carries the amount as a positive number. Its flag is true for -5 of 30 gold
    // held, and false for -2 of an item not held and for a set to -3.
    const struct {
        const char* name;
        EItem key;
        int32_t num;
        bool isInit;
        std::vector<std::string> order;
        std::vector<Spent> spent;
    } cases[] = {
        {"held, spent", EItem::GOLD, -5, false, {"change", "guide", "spent"}, {{EItem::GOLD, 5, true}}},
        {"what is not held", EItem::ENERGY, -2, false, {"spent"}, {{EItem::ENERGY, 2, false}}},
        {"a set below zero", EItem::GOLD, -3, true, {"spent"}, {{EItem::GOLD, 3, false}}},
        {"a grant", EItem::GOLD, 4, false, {"change", "guide"}, {}},
    };
    for (const auto& c : cases) {
        MArchiveModule a;
        Fill(a, {{{EItem::GOLD, 30}}});
        // Kept to show that an archive outside the entry leaves its own daily counters alone.
        const auto daily = a.currentZuvuNoteDailyTaskStruct()._task_data_list;
        std::vector<std::string> order;
        std::vector<Spent> spent;
        a.onItemChange += [&](EItem, int32_t, int32_t) { order.push_back("change"); };
        a.onGuideItemChange += [&] { order.push_back("guide"); };
        a.onItemSpent += [&](EItem k, int32_t n, bool changed) {
            order.push_back("spent");
            spent.emplace_back(k, n, changed);
        };
        a.ModifyItemNum(c.key, c.num, c.isInit);
        EXPECT_EQ(order, c.order) << c.name;
        EXPECT_EQ(spent, c.spent) << c.name;
        EXPECT_EQ(a.currentZuvuNoteDailyTaskStruct()._task_data_list, daily) << c.name;
    }
    EXPECT_TRUE(FakeZuvuNote::fed.empty());
}

TEST_F(ItemStoreTest, CoinsAndEnergySpentFeedThePass) {
    FakeZuvuNote::types = {EZuvuNoteTaskType::UseCoinNum, EZuvuNoteTaskType::Energy};
    // The registered archive is the one the pass hears; spendings on a local one would feed
    // nothing.
    MArchiveModule& a = *V::ArchiveModule<MArchiveModule>();
    const auto daily = [&](EZuvuNoteTaskDataType i) {
        return a.currentZuvuNoteDailyTaskStruct()._task_data_list[static_cast<size_t>(i)];
    };
    // Energy is fed even without a record; coins only when a record changed and not on a set.
    a.ModifyItemNum(EItem::ENERGY, -5, false);
    a.ModifyItemNum(EItem::GOLD, -5, false);
    Fill(a, {{{EItem::GOLD, 20}}});
    // A set, then a spending of the same amount: the set is not counted, the spending is, and the
    // grant of 9 is not, so the coin counter ends at 5.
    a.ModifyItemNum(EItem::GOLD, -5, true);
    a.ModifyItemNum(EItem::GOLD, -5, false);
    a.ModifyItemNum(EItem::GOLD, 9, false);
    EXPECT_EQ(FakeZuvuNote::fed,
              (std::vector<std::pair<EZuvuNoteTaskDataType, int32_t>>{
                  {EZuvuNoteTaskDataType::Energy, 5}, {EZuvuNoteTaskDataType::UseCoinNum, 5}}));
    EXPECT_EQ(daily(EZuvuNoteTaskDataType::Energy), 5);
    EXPECT_EQ(daily(EZuvuNoteTaskDataType::UseCoinNum), 5);

    // With no coin task open, a spending leaves the daily counter at 5.
    FakeZuvuNote::types.clear();
    a.ModifyItemNum(EItem::GOLD, -1, false);
    EXPECT_EQ(daily(EZuvuNoteTaskDataType::UseCoinNum), 5);
}

TEST_F(ItemStoreTest, AShortStoredCounterListGrowsInsteadOfOverflowing) {
    FakeZuvuNote::types = {EZuvuNoteTaskType::Energy};
    const auto a = V::ArchiveModule<MArchiveModule>();
    // A stored list with one counter is shorter than the Energy index, 11. The spending has to
    // lengthen it to 12 entries before it adds 2 there.
    ASSERT_TRUE(a->ReadMembers(
        engine::Json::parse(R"({"_currentZuvuNoteDailyTaskStruct": {"_task_data_list": [1]}})")));
    a->ModifyItemNum(EItem::ENERGY, -2, false);
    EXPECT_EQ(a->currentZuvuNoteDailyTaskStruct()._task_data_list.size(), 12u);
    EXPECT_EQ(a->currentZuvuNoteDailyTaskStruct()._task_data_list[11], 2);
}

TEST_F(ItemStoreTest, ARecordFindsItsItemRowOnceAndKeepsIt) {
    engine::Json rows = engine::Json::array();
    rows.push_back({{"key", 10001}, {"initNum", 500}, {"spriteName", "coin"}});
    engine::Json json = {{"type", "Lurix.ItemSheetData"}, {"name", "Item"}, {"rows", rows}};
    const auto tables = V::PoolModule()->GetLogic<VSheetDataPool>();
    ASSERT_NE(tables->LoadFromJson(json), nullptr);

    MItemData coins(10001, 3);
    const auto row = coins.row();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->spriteName, "coin");
    // The second call must return the same row object, not merely an equal one.
    EXPECT_EQ(coins.row(), row);

    testing_support::LogCapture log;
    MItemData unknown(10099, 1);
    // A key without a row gives null and one warning. The capture begins just before, so the count
    // covers this lookup alone.
    EXPECT_EQ(unknown.row(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "can't fing id:10099"), 1);
}

}  // namespace
}  // namespace Lurix
