// Sale offers: which single offer fits the moment, by the trigger facts the callers report and
// the daily limits, and the running count-downs of offers shown.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "framework/core/VModule.h"

namespace Lurix {

class SaleRowData;
class MArchiveModule;
class MLotterySchedule;
struct SaleCountDownStruct;

enum class ESalePanelOpenType : int32_t { AutoPopUp = 0, ActiveClick = 1 };

class MSaleModule : public VModule {
    ENGINE_TYPE(MSaleModule, VModule)

    // Sale keys the rules name.
    static constexpr int32_t kLotterySaleKey = 3001;
    // Sale_config keys: levels finished since the last offer, offers a day, running count-downs.
    static constexpr int32_t kLevelGapConfig = 1001;
    static constexpr int32_t kDailyLimitConfig = 1002;
    static constexpr int32_t kRunningLimitConfig = 1003;

    void Initialize() override;

    // A sale panel was opened since the process started (the home sale-list button's red mark).
    bool isSaleIconClicked = false;
    // Appends every Sale row, in table order, that the trigger matches at that position.
    virtual void JudgeSaleOrNot(int32_t type, const std::vector<int32_t>& values, int32_t position);
    // The one row to offer, or null; always empties the candidates.
    virtual std::shared_ptr<SaleRowData> JudgeOpenSalePanel();
    // Opens the sale panel for that row (null with activeClick: the running offers).
    virtual void OpenSalePanel(const std::shared_ptr<SaleRowData>& row, ESalePanelOpenType type,
                               bool activeClick = false);

    // An offer the game opened by itself: counted for today, the level gap starts again, and a
    // type-5 offer is never made again.
    void RecordAutoOffer(const SaleRowData& row);
    // A Sale_config param; a missing row is a configuration error (logged, 0).
    static int32_t ConfigParam(int32_t key);
    // Whether the row matches the trigger (the lottery sale's extra rule included).
    bool Matches(const SaleRowData& row, int32_t type, const std::vector<int32_t>& values,
                 int32_t position) const;

    const std::vector<std::shared_ptr<SaleRowData>>& candidates() const { return _accordant_sale_data; }

    // The Sale row of a running entry (its saved copy), or null when the copy is no row.
    static std::shared_ptr<SaleRowData> RowOf(const SaleCountDownStruct& entry);
    // The sale key of a running entry (0 when none).
    static int32_t KeyOf(const SaleCountDownStruct& entry);
    // Removes the first running entry of that key; with notify the list's change event fires.
    static bool RemoveRunning(MArchiveModule& archive, int32_t key, bool notify);
    // "Sales:Pack_<key>:<word>".
    static std::string EventName(int32_t key, const char* word);
    // The crossed-out former price: price / (1 - discount / 100), rounded half up; a discount of
    // 100 or more has no former price and gives the price itself.
    static int64_t FormerPrice(float price, int32_t discount);
    // An offer's close time, the row's minutes of real time after a local wall time (a daylight
    // saving change in between neither shortens nor lengthens it).
    static engine::DateTime CloseTime(engine::DateTime now, int64_t minutes);
    // Real seconds from now to an offer's close time (negative once it has passed).
    static int64_t SecondsLeft(int64_t closeTicks, engine::DateTime now);
    // Whether an offer's close time has come.
    static bool Closed(int64_t closeTicks, engine::DateTime now);

  private:
    std::shared_ptr<SaleRowData> SaleLimite();

    std::vector<std::shared_ptr<SaleRowData>> _accordant_sale_data;
    std::shared_ptr<MArchiveModule> _archiveModule;
    std::shared_ptr<MLotterySchedule> _lotteryModule;
};

}  // namespace Lurix
