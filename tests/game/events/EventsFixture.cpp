// The events fixture.
#include "tests/game/events/EventsFixture.h"

#include "framework/core/V.h"
#include "game/events/MActivityOpenModule.h"

namespace Lurix {

namespace {

using A = MArchiveModule;
// Counters and CounterSum both walk this one list, so a counter missing here is neither set nor
// summed. The login days are not in it, so tests that need them must set them separately.
constexpr int32_t A::*kCounters[] = {&A::_grassPokerNum,
                                     &A::_waterPokerNum,
                                     &A::_hammerPokerNum,
                                     &A::_sunPokerNum,
                                     &A::_festivalEntryGameNum,
                                     &A::_flipHandPokerNum,
                                     &A::_festivalUseWildCardNum,
                                     &A::_festivalUseAddFiveCardNum,
                                     &A::_festivalUseBackNum,
                                     &A::_festivalGetComboRewardNum,
                                     &A::_festivalSpecialAddPokerNum,
                                     &A::_festivalGetItemNum,
                                     &A::_festivalUnUseItemPassLevelNum,
                                     &A::_festivalPassLevelNum,
                                     &A::_festivalGetCoinNum,
                                     &A::_festivalBuyWildCardNum,
                                     &A::_festivalBuyAddFiveCardNum,
                                     &A::_festivalBuyBackNum};

}  // namespace

// The base fixture is set up first, since the clock and the table below build on it. energyRow is
// read here, so a fixture that wants the row for 10011 must set it before SetUp runs.
void EventsTest::SetUp() {
    PlayTest::SetUp();
    // A Saturday, 10:00.
    Pin(engine::DateTime(2026, 1, 3, 10, 0, 0));
    LoadTable("Lurix.ItemSheetData", "Item",
              engine::Json::array({{{"key", energyRow ? 10011 : 10001}, {"initNum", 5}}}));
}

// Every Row yields a table row and a saved record with the same key, so the two match up when the
// module starts. The func doubles as the key and should appear only once per call.
void EventsTest::Schedule(const std::vector<Row>& rows) {
    engine::Json table = engine::Json::array();
    engine::Json records = engine::Json::array();
    for (const Row& r : rows) {
        table.push_back({{"key", r.func},
                         {"func", r.func},
                         {"condition", 1},
                         {"parameter", "1"},
                         {"open_state", r.open},
                         {"deadline_type", r.type},
                         {"deadline", r.deadline},
                         {"reset", 0}});
        // The record says open whatever the row's open_state is, so the outcome depends on the
        // schedule given and not on an activity still waiting to be unlocked.
        records.push_back({{"_key", r.func}, {"_isOpen", true}});
    }
    LoadTable("Lurix.Activity_openSheetData", "Activity_open", table);
    LoadTable("Lurix.LevelSheetData", "AllLevels", engine::Json::array({LevelRow(1, 1)}));
    archive()->setNextLevel(2);
    engine::FromJson(archive()->activityOpenData, engine::Json{{"dynamicDataList", records}});
    // The list was just replaced from JSON, so an index built over the old entries has to go
    // before anything looks up a record.
    archive()->activityOpenData.ForgetIndex();
    // This comes last because the module starts from the tables, the level and the records
    // prepared above.
    V::Module<MActivityOpenModule>()->InitAfterArchiveLoaded();
}

// One chapter is built per delay, each with five levels and its own copy of every mission. No
// missions gives an empty mission table and empty lists.
void EventsTest::FestivalChapters(const std::vector<float>& delays,
                                  const std::vector<engine::Json>& missions) {
    engine::Json chapters = engine::Json::array();
    engine::Json levels = engine::Json::array();
    engine::Json missionRows = engine::Json::array();
    // The key runs on across chapters and is never reused: with three missions, chapter 1 gets 1
    // to 3 and chapter 2 gets 4 to 6.
    int32_t missionKey = 0;
    for (size_t c = 0; c < delays.size(); ++c) {
        std::vector<int32_t> keys;
        for (int32_t l = 1; l <= 5; ++l) {
            // Each chapter takes the next five keys: 3001 to 3005 for the first, 3006 to 3010 for
            // the second.
            const int32_t key = 3000 + static_cast<int32_t>(c) * 5 + l;
            keys.push_back(key);
            levels.push_back(LevelRow(key, key));
        }
        std::vector<int32_t> chapterMissions;
        for (const auto& m : missions) {
            // The copy is needed because the key is overwritten, so the caller's rows need no key
            // of their own and stay unchanged for the next chapter.
            engine::Json row = m;
            row["key"] = ++missionKey;
            missionRows.push_back(row);
            chapterMissions.push_back(missionKey);
        }
        chapters.push_back({{"key", c + 1},
                            {"index", c + 1},
                            {"delayTime", delays[c]},
                            {"mission", chapterMissions},
                            {"level", keys},
                            {"rewards", static_cast<int32_t>(c) + 2}});
    }
    LoadTable("Lurix.Festival_chapterSheetData", "Festival_chapter", chapters);
    LoadTable("Lurix.Festival_missionSheetData", "Festival_mission", missionRows);
    LoadTable("Lurix.LevelSheetData", "FestivalLevels", levels);
}

void EventsTest::Counters(int32_t n) {
    for (const auto counter : kCounters) archive().get()->*counter = n;
}

// The sum shows at once whether anything was reset: after Counters(1) it is 18, and clearing a
// single counter makes it 17.
int32_t EventsTest::CounterSum() const {
    int32_t sum = 0;
    for (const auto counter : kCounters) sum += archive().get()->*counter;
    return sum;
}

}  // namespace Lurix
