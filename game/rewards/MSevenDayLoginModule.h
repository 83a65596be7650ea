// The seven-day login: one reward a day over a cycle of seven days, alternating between two
// reward groups. The day statuses and the cycle live in the player archive; this module keeps the
// rows of the current group by day, the base drawing order of the page and the click gate its
// day items share.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "framework/core/VModule.h"
#include "game/base/records/RewardRecords.h"

namespace Lurix {

class Seven_day_loginRowData;

class MSevenDayLoginModule : public VModule {
    ENGINE_TYPE(MSevenDayLoginModule, VModule)

    static constexpr int32_t kDayCount = 7;
    static constexpr int32_t kFirstSortOrder = 100;
    static constexpr int32_t kNextCycleSortOrder = 90;

    // Refreshes the statuses of the days and the row index of the current group: at launch, at the
    // first offer and at the start of a cycle.
    virtual void initStatusList();

    // The feature is unlocked.
    virtual bool SevenDayLoginIsOpen();
    // Whole 24-hour periods since the current cycle began; -1 when it never began.
    virtual int32_t GetDayInterval();
    // The status of day seq (1 to 7) of the cycle; NotAllow outside the list.
    virtual ESevenDayLogin GetDayStatue(int32_t seq);
    void setDayStatue(int32_t seq, ESevenDayLogin status);
    // The row of that day in the current group; null when the group has none.
    std::shared_ptr<Seven_day_loginRowData> GetDayRowData(int32_t seq) const;
    int32_t GetDayStatusCount() const;
    // Empties the day statuses and the row index.
    virtual void ClearDayData();

    // Pays the day of that row and marks it claimed: its coins, its first reward entry when that is
    // a wild card, an undo or a ticket, the hooks and the signed count. False (nothing paid) when
    // the day is already claimed or is not a day of the current group.
    bool GrantDay(const Seven_day_loginRowData& row);
    // The data side of the next cycle: the other group, no days signed, the start now, day 1 due,
    // the page drawn beneath the leaving one.
    void BeginNextCycle();

    const std::map<int32_t, std::shared_ptr<Seven_day_loginRowData>>& currentSevenDayRowData() const {
        return _currentSevenDayRowData;
    }
    int32_t cur_sort_order = kFirstSortOrder;
    // Shared by every day item of the page: a claim or regain closes it until it is done.
    bool rewardItemCanClick = true;

  private:
    std::map<int32_t, std::shared_ptr<Seven_day_loginRowData>> _currentSevenDayRowData;
};

}  // namespace Lurix
