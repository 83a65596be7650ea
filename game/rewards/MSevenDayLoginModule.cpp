// The seven-day login.
#include "game/rewards/MSevenDayLoginModule.h"

#include <string>

#include "engine/device/Analytics.h"
#include "framework/core/V.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MOpenModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/tables/ItemSheetData.h"
#include "game/rewards/tables/Seven_day_loginSheetData.h"
#include "game/shell/panels/PanelTools.h"

namespace Lurix {

// Keeps the day list of a login cycle and pays single days from it. Statuses, group number, start
// time and signed count sit in the player archive, while the index of the current group's rows is
// held in memory, so initStatusList must have run before GetDayRowData or GrantDay can find a day.
// Each refresh compares a row's sequence with the whole days since the start and moves its status
// on. GrantDay turns a day to Signed, and BeginNextCycle switches the group, resets the archive
// data and runs the refresh again.
ENGINE_TYPE_DEFINE(MSevenDayLoginModule, "Lurix.MSevenDayLoginModule")
ENGINE_TYPE_DEFINE(Seven_day_loginRowData, "Lurix.Seven_day_loginRowData")
ENGINE_TYPE_DEFINE(Seven_day_loginSheetData, "Lurix.Seven_day_loginSheetData")

namespace {

using PanelTools::Archive;

// The items a day may add besides its coins; any other key is reported but not added.
bool IsGrantedItem(int32_t item) {
    return item == static_cast<int32_t>(EItem::WILD_POKER) ||
           item == static_cast<int32_t>(EItem::UNDO_PROP) || item == static_cast<int32_t>(EItem::TICKET);
}

// Sends one gain to two places: the statistics module under the row key, and the engine analytics
// under the item's gaTag. An item without a row or with an empty gaTag skips the second. No
// balance changes here.
void Report(const Seven_day_loginRowData& row, int32_t item, int32_t count) {
    if (const auto statistics = V::Module<MStatisticsModule>())
        statistics->SendResourceEvent("seven_day_reward", std::to_string(row.key), item, count, {});
    const auto items = V::SheetData<ItemSheetData>();
    const auto itemRow = items ? items->GetRowData(item) : nullptr;
    if (itemRow && !itemRow->gaTag.empty())
        engine::Analytics::ResourceEvent(engine::ResourceFlow::Source, itemRow->gaTag,
                                         static_cast<float>(count), "Reward", "SevenDayReward");
}

}  // namespace

bool MSevenDayLoginModule::SevenDayLoginIsOpen() {
    const auto open = V::Module<MOpenModule>();
    return open && open->IsOpen(EOpenFunc::SevenDayLogin);
}

int32_t MSevenDayLoginModule::GetDayInterval() {
    const auto archive = Archive();
    // Without this test a zero start would count the whole calendar as days passed, and a refresh
    // would time out the cycle.
    if (!archive || archive->_firstOpenCurrentSevenDayLoginDateTime == 0) return -1;
    const int64_t since = archive->currentLocalDT().ticks() - archive->_firstOpenCurrentSevenDayLoginDateTime;
    // The division drops the part day: 47 hours after the start gives 1, which makes sequence 2
    // the current day. A clock set back by a day or more gives a negative number, and
    // initStatusList then leaves the statuses alone.
    return static_cast<int32_t>(since / engine::DateTime::TicksPerDay);
}

void MSevenDayLoginModule::initStatusList() {
    const auto archive = Archive();
    if (!archive) return;
    auto& statuses = archive->CurrentSevenDayStatusData;
    // Filled only when empty, so claims survive a refresh. Day 1 is due at once, even while no
    // start time is stored.
    if (statuses.empty()) {
        statuses.assign(kDayCount, ESevenDayLogin::NotAllow);
        statuses[0] = ESevenDayLogin::UnSigned;
    }
    // The index is rebuilt whole, so a second refresh in one run finds no day twice.
    _currentSevenDayRowData.clear();
    const int32_t group = archive->currentSevenDayLoginGroup();
    const auto table = V::SheetData<Seven_day_loginSheetData>();
    // Without the table the index stays empty, and GrantDay refuses whatever row it is given until
    // a later refresh fills it.
    if (!table) return;
    for (const auto& row : table->rows()) {
        if (!row || row->group != group) continue;
        if (row->sequence < 1 || row->sequence > kDayCount) {
            V::LogError("Seven_day_login row " + std::to_string(row->key) + ": day " +
                        std::to_string(row->sequence) + " is not 1 to 7");
            continue;
        }
        // The first row of a day wins; a duplicate is logged and touches neither the index nor the
        // status.
        if (!_currentSevenDayRowData.emplace(row->sequence, row).second) {
            V::LogError("Seven_day_login row " + std::to_string(row->key) + ": group " +
                        std::to_string(group) + " has day " + std::to_string(row->sequence) + " twice");
            continue;
        }
        const int32_t day = GetDayInterval();
        if (day < 0) continue;
        const ESevenDayLogin status = GetDayStatue(row->sequence);
        // With two whole days passed, day + 1 is 3: days 1 and 2 become TimeOut unless Signed, day
        // 3 goes from NotAllow to UnSigned, and days 4 to 7 stay as they are. Neither branch
        // accepts Signed, so repeated refreshes cannot reopen a claimed day.
        if (row->sequence < day + 1 &&
            (status == ESevenDayLogin::UnSigned || status == ESevenDayLogin::NotAllow)) {
            setDayStatue(row->sequence, ESevenDayLogin::TimeOut);
        } else if (row->sequence == day + 1 && status == ESevenDayLogin::NotAllow) {
            setDayStatue(row->sequence, ESevenDayLogin::UnSigned);
        }
    }
    for (int32_t seq = 1; seq <= kDayCount; ++seq) {
        if (!_currentSevenDayRowData.contains(seq))
            V::LogError("Seven_day_login: group " + std::to_string(group) + " has no row for day " +
                        std::to_string(seq));
    }
}

ESevenDayLogin MSevenDayLoginModule::GetDayStatue(int32_t seq) {
    const auto archive = Archive();
    if (!archive || seq <= 0 || seq > static_cast<int32_t>(archive->CurrentSevenDayStatusData.size()))
        return ESevenDayLogin::NotAllow;
    return archive->CurrentSevenDayStatusData[static_cast<size_t>(seq - 1)];
}

void MSevenDayLoginModule::setDayStatue(int32_t seq, ESevenDayLogin status) {
    const auto archive = Archive();
    if (!archive || seq <= 0 || seq > static_cast<int32_t>(archive->CurrentSevenDayStatusData.size())) return;
    archive->CurrentSevenDayStatusData[static_cast<size_t>(seq - 1)] = status;
}

std::shared_ptr<Seven_day_loginRowData> MSevenDayLoginModule::GetDayRowData(int32_t seq) const {
    const auto it = _currentSevenDayRowData.find(seq);
    return it == _currentSevenDayRowData.end() ? nullptr : it->second;
}

int32_t MSevenDayLoginModule::GetDayStatusCount() const {
    const auto archive = Archive();
    return archive ? static_cast<int32_t>(archive->CurrentSevenDayStatusData.size()) : 0;
}

void MSevenDayLoginModule::ClearDayData() {
    if (const auto archive = Archive()) archive->CurrentSevenDayStatusData.clear();
    _currentSevenDayRowData.clear();
}

bool MSevenDayLoginModule::GrantDay(const Seven_day_loginRowData& row) {
    const auto archive = Archive();
    // Compares addresses, not keys: the caller must pass the very row object the index holds, so a
    // row of the other group or a copy is refused.
    if (!archive || GetDayRowData(row.sequence).get() != &row) return false;
    if (GetDayStatue(row.sequence) == ESevenDayLogin::Signed) return false;
    // Marked before any item changes, so a second call made while the items are being added is
    // already refused.
    setDayStatue(row.sequence, ESevenDayLogin::Signed);
    archive->ModifyItemNum(EItem::GOLD, row.goldReward, false);
    Report(row, static_cast<int32_t>(EItem::GOLD), row.goldReward);
    // An entry holds the item first and its count second; with a shorter list the day pays its
    // coins alone.
    if (!row.reward.empty() && row.reward[0].list.size() >= 2) {
        const int32_t item = row.reward[0].list[0];
        const int32_t count = row.reward[0].list[1];
        if (IsGrantedItem(item)) archive->ModifyItemNum(item, count, false);
        Report(row, item, count);
    }
    archive->setCurrentSevenDayLoginSignedNum(archive->currentSevenDayLoginSignedNum() + 1);
    return true;
}

void MSevenDayLoginModule::BeginNextCycle() {
    const auto archive = Archive();
    if (!archive) return;
    // The order matters: initStatusList reads the group to choose rows and the start time to count
    // days, so both are set before it runs. Group 1 leads to 2, and any other value to 1.
    archive->setCurrentSevenDayLoginGroup(archive->currentSevenDayLoginGroup() == 1 ? 2 : 1);
    archive->setCurrentSevenDayLoginSignedNum(0);
    archive->setFirstOpenCurrentSevenDayLoginDateTime(archive->currentLocalDT());
    // Emptying the statuses is what makes the refresh below lay out a new list; left in place, the
    // Signed days of the old cycle would carry over.
    ClearDayData();
    initStatusList();
    cur_sort_order = kNextCycleSortOrder;
}

}  // namespace Lurix
