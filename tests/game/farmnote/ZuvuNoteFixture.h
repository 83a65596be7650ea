// A booted entry with the archive, the schedule, the level module and the pass on small pass
// tables built in place: a pass window of 28 days from 2027-03-01, unlocked and switched on, the
// local clock pinned inside it. Chapters: 1 (delay 0: missions 1 wins, 2 wins), 2 (one day: 3
// stock draws), 3 (three days: 4 wild cards used). Daily slots: [11], [12, 13]. Track steps
// 101..103 at 10, 20, 30 drops; perks 10014 30%, 10013 10%, 10017 20%.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/events/MActivityOpenModule.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "tests/framework/core/EntryFixture.h"

namespace Lurix {

class ZuvuNoteTest : public EntryTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    static void LoadTable(const std::string& className, const engine::Json& rows);
    // Replaces the rows of the table of that class with these.
    template <class Sheet>
    static void Replace(const engine::Json& rows) {
        Sheet replacement;
        replacement.ReadRows(rows);
        V::SheetData<Sheet>()->CopyDataFromOther(replacement);
    }
    static engine::Json Mission(int32_t key, EZuvuNoteTaskType type, std::vector<int32_t> param,
                                int32_t drops = 5);
    // The pass's schedule row with that start and length.
    static void Schedule(std::vector<int32_t> start, int32_t days, int32_t deadlineType = 4);

    void Pin(const engine::DateTime& at) { engine::Clock::Pin(at); }
    void Advance(int64_t seconds);
    int32_t Active(EZuvuNoteTaskDataType i) const;
    int32_t Daily(EZuvuNoteTaskDataType i) const;
    void SetActive(EZuvuNoteTaskDataType i, int32_t value);
    std::shared_ptr<MZuvuNoteActiveMissionDynamicData> ActiveRecord(int32_t key) const;
    std::vector<int32_t> DailyKeys() const;

    std::shared_ptr<MArchiveModule> archive;
    std::shared_ptr<MZuvuNoteModule> note;
    std::shared_ptr<MLevelModule> level;

    static inline const engine::DateTime kStart{2027, 3, 1};
    static inline const engine::DateTime kInside{2027, 3, 10, 9, 0, 0};
};

}  // namespace Lurix
