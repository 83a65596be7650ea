// Sale offers with their count-downs.
#include "game/monetisation/MSaleModule.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/time/LocalZone.h"
#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MFeatureModules.h"
#include "game/base/records/MonetisationRecords.h"
#include "game/monetisation/panels/MSalePanel.h"
#include "game/monetisation/tables/SaleSheetData.h"
#include "game/monetisation/tables/Sale_configSheetData.h"

namespace Lurix {

// Picks at most one sale offer for a moment and helps keep the count-downs of running ones.
// JudgeSaleOrNot gathers matching rows in _accordant_sale_data, over as many calls as there are
// triggers; JudgeOpenSalePanel then lets SaleLimite choose and empties the list. RecordAutoOffer
// writes the shown keys and the level count that SaleLimite reads next time, so it belongs after
// an offer that opened by itself. The static helpers work on saved entries, close times and prices
// without touching the candidates.
ENGINE_TYPE_DEFINE(MSaleModule, "Lurix.MSaleModule")
ENGINE_TYPE_DEFINE(SaleRowData, "Lurix.SaleRowData")
ENGINE_TYPE_DEFINE(SaleSheetData, "Lurix.SaleSheetData")
ENGINE_TYPE_DEFINE(Sale_configRowData, "Lurix.Sale_configRowData")
ENGINE_TYPE_DEFINE(Sale_configSheetData, "Lurix.Sale_configSheetData")

namespace {

bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void LogBadRow(const SaleRowData& row, const char* what) {
    V::LogError("Sale row " + std::to_string(row.key) + ": " + what);
}

}  // namespace

void MSaleModule::Initialize() {
    VModule::Initialize();
    _archiveModule = V::ArchiveModule<MArchiveModule>();
    _lotteryModule = V::Module<MLotterySchedule>();
}

int32_t MSaleModule::ConfigParam(int32_t key) {
    const auto table = V::SheetData<Sale_configSheetData>();
    const auto row = table ? table->GetRowData(key) : nullptr;
    if (!row) {
        V::LogError("Sale_config has no row " + std::to_string(key));
        // The 0 acts differently by key in SaleLimite: as level gap it holds back no count from 0
        // up, as daily limit it blocks each offer of that branch.
        return 0;
    }
    return row->param;
}

bool MSaleModule::Matches(const SaleRowData& row, int32_t type, const std::vector<int32_t>& values,
                          int32_t position) const {
    // Refusing empty values here lets the cases below read values[0] unchecked.
    if (row.appearType != type || row.position != position || values.empty()) return false;
    const std::vector<int32_t>& rule = row.appearValue;
    switch (type) {
        case 3: {
            if (rule.size() < 2) {
                LogBadRow(row, "a shortage rule needs an item and a threshold");
                return false;
            }
            // The rule holds an item and a threshold, the values an item and its amount. Rule {5,
            // 3} matches {5, 3} and {5, 2}, but not {5, 4}.
            if (values.size() < 2 || rule[0] != values[0] || rule[1] < values[1]) return false;
            // The lottery sale also needs an open lottery and no running count-down of its own;
            // without an archive the second condition is skipped.
            if (row.key != kLotterySaleKey) return true;
            if (!_lotteryModule || !_lotteryModule->LotteryIsOpen()) return false;
            if (!_archiveModule) return true;
            const auto& running = _archiveModule->CurrentCountDownSaleList().list;
            return std::none_of(running.begin(), running.end(),
                                [](const SaleCountDownStruct& s) { return KeyOf(s) == kLotterySaleKey; });
        }
        case 4:
            // A step of 0 would divide by zero in the remainder below.
            if (rule.empty() || rule[0] == 0) {
                LogBadRow(row, "an every-n-th-level rule needs a step other than 0");
                return false;
            }
            // With a step of 5, levels 5 and 10 match and 12 does not; a value of 0 matches any
            // step.
            return values[0] % rule[0] == 0;
        case 6:
            // SaleLimite relies on this check: it reads both days of a type-6 candidate without
            // testing the size.
            if (rule.size() < 2) {
                LogBadRow(row, "a date window needs its first and last day");
                return false;
            }
            // Both ends count as inside the window.
            return rule[0] <= values[0] && values[0] <= rule[1];
        default:
            // The other types match when the first value is listed in the rule.
            return Contains(rule, values[0]);
    }
}

void MSaleModule::JudgeSaleOrNot(int32_t type, const std::vector<int32_t>& values, int32_t position) {
    const auto table = V::SheetData<SaleSheetData>();
    if (!table) return;
    for (const auto& row : table->rows()) {
        // Adds to what earlier calls found, so a row matched by two calls is held twice and counts
        // as two offers in SaleLimite.
        if (row && Matches(*row, type, values, position)) _accordant_sale_data.push_back(row);
    }
}

std::shared_ptr<SaleRowData> MSaleModule::JudgeOpenSalePanel() {
    // The verdict is taken before the clearing; the shared pointer keeps the chosen row alive
    // after it.
    std::shared_ptr<SaleRowData> result = SaleLimite();
    _accordant_sale_data.clear();
    return result;
}

std::shared_ptr<SaleRowData> MSaleModule::SaleLimite() {
    using Rows = std::vector<std::shared_ptr<SaleRowData>>;
    std::map<int32_t, Rows> groups;
    for (const auto& row : _accordant_sale_data) groups[row->appearType].push_back(row);
    if (groups.empty()) return nullptr;

    // Among types 1 to 4 only the highest present stays in play. Candidates of types 1, 3 and 5
    // give 3: the type-1 rows drop out, while the type-5 rows stay and compete with the type-3
    // ones.
    int32_t highest = 0;
    for (const int32_t type : {1, 2, 3, 4}) {
        if (groups.contains(type)) highest = type;
    }
    if (highest != 0) {
        if (!_archiveModule) return nullptr;
        MArchiveModule& archive = *_archiveModule;
        const engine::DateTime now = archive.currentLocalDT();
        const engine::DateTime last = archive.LastVisitSaleShowenTodayTime();
        // The first verdict on a new calendar day forgets yesterday's keys; zero ticks mean there
        // was no earlier verdict. The comparison has to come before the new time is stored. Type-5
        // and type-6 verdicts further down neither read nor reset this daily state.
        if (last.ticks() != 0 && last.date() != now.date()) archive.SaleShowedToday.clear();
        archive.setLastVisitSaleShowenTodayTime(now);
        Rows list;
        for (const auto& [type, rows] : groups) {
            if (type >= 1 && type <= 4 && type != highest) continue;
            list.insert(list.end(), rows.begin(), rows.end());
        }
        // Removing offers already shown today comes before the count below, so that they cannot
        // cancel a fresh one.
        std::erase_if(list, [&](const auto& row) { return Contains(archive.SaleShowedToday, row->key); });
        if (archive.LastSalePassedLevelNum() < ConfigParam(kLevelGapConfig)) list.clear();
        if (static_cast<int32_t>(archive.SaleShowedToday.size()) >= ConfigParam(kDailyLimitConfig))
            list.clear();
        // Several fitting offers cancel each other.
        return list.size() == 1 ? list.front() : nullptr;
    }

    // Reached only when no candidate is of types 1 to 4.
    if (const auto five = groups.find(5); five != groups.end()) {
        Rows rows = five->second;
        const auto first = [](const SaleRowData& row) {
            return row.appearValue.empty() ? 0 : row.appearValue[0];
        };
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const auto& a, const auto& b) { return first(*a) < first(*b); });
        // Takes the lowest first value not yet shown. When all have been shown the result is null,
        // and type-6 candidates are not tried.
        for (const auto& row : rows) {
            if (!_archiveModule || !Contains(_archiveModule->HaveShowed5TypeSaleKeys, row->key)) return row;
        }
        return nullptr;
    }
    if (const auto six = groups.find(6); six != groups.end()) {
        Rows rows = six->second;
        // The narrowest window wins: {10, 12} with width 2 goes before {1, 30} with width 29. The
        // stable sort leaves equal widths in candidate order.
        const auto width = [](const SaleRowData& row) { return row.appearValue[1] - row.appearValue[0]; };
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const auto& a, const auto& b) { return width(*a) < width(*b); });
        return rows.front();
    }
    // Only unknown types remain, which the verdict knows no rule for.
    return nullptr;
}

void MSaleModule::RecordAutoOffer(const SaleRowData& row) {
    if (!_archiveModule) return;
    MArchiveModule& archive = *_archiveModule;
    // Each key is stored once, because SaleLimite compares the size of this list with the daily
    // limit.
    if (!Contains(archive.SaleShowedToday, row.key)) archive.SaleShowedToday.push_back(row.key);
    archive.setLastSalePassedLevelNum(0);
    // The daily reset leaves this list alone, which is what keeps a type-5 offer from returning on
    // another day.
    if (row.appearType == 5 && !Contains(archive.HaveShowed5TypeSaleKeys, row.key))
        archive.HaveShowed5TypeSaleKeys.push_back(row.key);
}

void MSaleModule::OpenSalePanel(const std::shared_ptr<SaleRowData>& row, ESalePanelOpenType type,
                                bool activeClick) {
    const auto ui = V::UIModule();
    if (!ui) return;
    VArgs args{row, type};
    // The third argument is added only for an active click, so the panel gets either two or three.
    if (activeClick) args.emplace_back(true);
    ui->OpenPanel<MSalePanel>(false, nullptr, std::move(args));
}

std::shared_ptr<SaleRowData> MSaleModule::RowOf(const SaleCountDownStruct& entry) {
    // The row is rebuilt from the entry's own JSON, not looked up in the table; an empty object
    // counts as no row.
    if (!entry.data.is_object() || entry.data.empty()) return nullptr;
    auto row = std::make_shared<SaleRowData>();
    engine::FromJson(*row, entry.data);
    return row;
}

int32_t MSaleModule::KeyOf(const SaleCountDownStruct& entry) {
    if (!entry.data.is_object()) return 0;
    const auto it = entry.data.find("key");
    // A missing or non-integer key gives 0 instead of an exception from the JSON library.
    return it != entry.data.end() && it->is_number_integer() ? it->get<int32_t>() : 0;
}

bool MSaleModule::RemoveRunning(MArchiveModule& archive, int32_t key, bool notify) {
    // Edits a copy of the list, which reaches the archive only through one of the two writes
    // below.
    SaleCountDownStructList running = archive.CurrentCountDownSaleList();
    const auto it = std::find_if(running.list.begin(), running.list.end(),
                                 [key](const SaleCountDownStruct& s) { return KeyOf(s) == key; });
    const bool found = it != running.list.end();
    if (found) running.list.erase(it);
    if (notify) {
        // With notify the setter runs even when nothing was removed; the quiet branch writes the
        // field directly and only after a removal.
        archive.setCurrentCountDownSaleList(running);
    } else if (found) {
        archive._currentCountDownSaleList = running;
    }
    return found;
}

engine::DateTime MSaleModule::CloseTime(engine::DateTime now, int64_t minutes) {
    return engine::LocalZone::AddTicks(now, minutes * engine::DateTime::TicksPerMinute);
}

int64_t MSaleModule::SecondsLeft(int64_t closeTicks, engine::DateTime now) {
    // The division cuts toward zero, so half a second past the close still gives 0. Use Closed,
    // which compares ticks, to decide whether an offer has ended.
    return engine::LocalZone::TicksBetween(now, engine::DateTime(closeTicks)) /
           engine::DateTime::TicksPerSecond;
}

bool MSaleModule::Closed(int64_t closeTicks, engine::DateTime now) {
    return engine::LocalZone::TicksBetween(now, engine::DateTime(closeTicks)) <= 0;
}

std::string MSaleModule::EventName(int32_t key, const char* word) {
    return "Sales:Pack_" + std::to_string(key) + ":" + word;
}

int64_t MSaleModule::FormerPrice(float price, int32_t discount) {
    // Stops here because a discount of 100 would divide by zero below and a larger one would give
    // a negative price.
    if (discount >= 100) return static_cast<int64_t>(std::floor(static_cast<double>(price) + 0.5));
    // A price of 30 at a discount of 25 gives 30 / 0.75 = 40; 10 at 30 gives about 14.29, rounded
    // to 14.
    const double former = static_cast<double>(price) / (1.0 - discount / 100.0);
    return static_cast<int64_t>(std::floor(former + 0.5));
}

}  // namespace Lurix
