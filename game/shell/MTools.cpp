// Attribution events of the game.
#include "game/shell/MTools.h"

#include <algorithm>

#include "engine/device/Attribution.h"
#include "framework/core/V.h"
#include "game/shell/MArchiveModule.h"
#include "game/shell/tables/Adjust_statisticsSheetData.h"

namespace Lurix {
namespace {

// Sends attribution tokens when a counter meets a row of the statistics table, which is loaded on
// first use into a dictionary shared by all callers. SendExact fires on equality and remembers
// nothing, while the retention bands, purchase counts and payments look in lists kept in the
// archive, through this search, so that each is sent once.
template <class List, class Item>
bool Contains(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

MTools::AdjustTokens& MTools::adjustTokens() {
    static AdjustTokens tokens;
    return tokens;
}

void MTools::ResetForTests() {
    // Only the memory of this class is cleared; the sent lists in the archive stay.
    _adjustStatisticsDic.clear();
    _levelIndex2RowDict.clear();
    _christmasIndex2RowDict.clear();
    _expertIndex2RowDict.clear();
    _festivalIndex2RowDict.clear();
    _monthlyIndex2RowDict.clear();
    appearSeq.reset();
    disAppearSeq.reset();
    adjustTokens() = AdjustTokens{};
}

void MTools::SendAdjustEvent(const std::string& token) { engine::Attribution::TrackEvent(token); }

void MTools::GetAdjustStatisticsData() {
    // An empty dictionary counts as not loaded, so a table without rows is read again on the next
    // call.
    if (!_adjustStatisticsDic.empty()) return;
    const auto table = V::SheetData<Adjust_statisticsSheetData>();
    for (const auto& row : table->rows()) _adjustStatisticsDic[row->type].emplace_back(row->value, row->token);
}

void MTools::SendExact(int32_t type, int32_t num) {
    if (_adjustStatisticsDic.empty()) GetAdjustStatisticsData();
    const auto it = _adjustStatisticsDic.find(type);
    if (it == _adjustStatisticsDic.end()) return;
    for (const auto& [value, token] : it->second) {
        // A counter that jumps from 9 to 11 never sends the row for 10, and a repeated call with
        // 10 sends it again.
        if (value == num) {
            SendAdjustEvent(token);
            return;
        }
    }
}

void MTools::AdjustRemain(int32_t days) {
    SendExact(1, days);
    const auto& tokens = adjustTokens();
    const std::string* band = nullptr;
    // Tested from the longest stay down, so day 15 takes the 15 to 29 band. A player first seen on
    // day 31 gets only the last band, and below 3 days there is none.
    if (days >= 30) {
        band = &tokens.remain30Plus;
    } else if (days >= 15) {
        band = &tokens.remain15To29;
    } else if (days >= 7) {
        band = &tokens.remain7To14;
    } else if (days >= 3) {
        band = &tokens.remain3To6;
    }
    const auto archive = V::ArchiveModule<MArchiveModule>();
    // Without an archive nothing could record the send, so the band is held back.
    if (!band || !archive || Contains(archive->_everSendAdjustToken, *band)) return;
    SendAdjustEvent(*band);
    archive->_everSendAdjustToken.push_back(*band);
}

void MTools::AdjustPurchaseCount(int32_t num) {
    if (_adjustStatisticsDic.empty()) GetAdjustStatisticsData();
    const auto it = _adjustStatisticsDic.find(7);
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (it == _adjustStatisticsDic.end() || !archive) return;
    for (const auto& [value, token] : it->second) {
        // Catches up on skipped counts: with rows 1, 3 and 5, a count of 4 sends 1 and 3, and a
        // later 5 sends only 5.
        if (value <= num && !Contains(archive->HasSendPurchaseCount, value)) {
            SendAdjustEvent(token);
            archive->HasSendPurchaseCount.push_back(value);
        }
    }
}

void MTools::AdjustPay(int32_t num) {
    if (_adjustStatisticsDic.empty()) GetAdjustStatisticsData();
    const auto it = _adjustStatisticsDic.find(12);
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (it == _adjustStatisticsDic.end() || !archive) return;
    // Sorted as a copy, because the shared list must keep the table's row order.
    auto pairs = it->second;
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [value, token] : pairs) {
        // Largest reached value first: with rows 5, 10 and 50, a payment of 20 sends 10, then 5.
        // The record is by token, so rows sharing a token send it once.
        if (value <= num && !Contains(archive->_everSendAdjustToken, token)) {
            SendAdjustEvent(token);
            archive->_everSendAdjustToken.push_back(token);
        }
    }
}

}  // namespace Lurix
