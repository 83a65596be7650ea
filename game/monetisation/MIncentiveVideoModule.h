// The rewarded-video module: for each placement (a row of the segment's Incentive_video table) it
// decides whether the offer may show now and what it pays. Three rules limit an offer: a loaded
// video on the device, the value earned in the placement's group against the group's cap (doubled
// for marked rows while the Festival event is open), and the plan of levels the offer is made on.
// The caps of all groups are lifted together 12 hours after the first value was booked; that is
// tested once per process. The module shows nothing: callers open the offer window or their own
// button, and the ad loading panel plays the video and books its value.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/VModule.h"
#include "framework/data/VBaseLists.h"
#include "game/monetisation/tables/Incentive_videoSheetData.h"

namespace Lurix {

class MArchiveModule;

class MIncentiveVideoModule : public VModule {
    ENGINE_TYPE(MIncentiveVideoModule, VModule)

    // Placement keys the game uses.
    static constexpr int32_t kLevelEntry = 1001;
    static constexpr int32_t kLevelStart = 1002;
    static constexpr int32_t kWildCard = 1003;
    static constexpr int32_t kAddFive = 1004;
    static constexpr int32_t kSpeedUp = 1005;
    static constexpr int32_t kDoubleHarvest = 1006;
    static constexpr int32_t kTaskRow = 1008;
    static constexpr int32_t kEndGame = 1009;
    static constexpr int32_t kAddThree = 1010;
    static constexpr int32_t kResultNext = 1011;
    static constexpr int32_t kSevenDayRegain = 1012;
    static constexpr int32_t kMonthlyEnergy = 1013;
    static constexpr int32_t kDoubleCoins = 1014;

    // What PopUpTypeVideo chose, in the offer window's argument order.
    struct Offer {
        int32_t key = 0;
        std::vector<int32_t> award;
        int32_t information = 0;
        int32_t value = 0;
        std::string path;
        int32_t group = 0;
    };

    void Initialize() override;

    // The segment's table, loaded on first use once the segment is known and kept; null before.
    const std::shared_ptr<Incentive_videoSheetData>& usingSheetData();
    // The placement's row of the table in use; null when there is none.
    virtual std::shared_ptr<Incentive_videoRowData> GetRow(int32_t key);

    // The highest group id of the table in use (0 without one); kept once it is not 0. The field
    // is what GetTotalGroupNum found last.
    int32_t GetTotalGroupNum();
    int32_t totalGroupNum = 0;

    // Launch step, and the win panel's after every won level: draws the plan of levels each
    // placement shows on and stores it in the archive.
    virtual void CalculateIncentiveVideoAppear();
    // The plan of one row at that level: the levels drawn when a period starts there; nothing when
    // no entry applies or no period starts, so the saved plan stays. count is capped at the number
    // of possible offsets (period - 1, or 1 for a period of 1).
    static std::optional<std::vector<int32_t>> DrawAppearLevels(const std::vector<BaseIntList>& appear,
                                                                int32_t nextLevel);

    // [group id, cap] of the row: the remote value "id~cap" of its remote_config key when it reads
    // as integers, else the row's group column.
    static std::vector<int32_t> GroupPair(const Incentive_videoRowData& row);
    // May this placement's offer show now.
    virtual bool CheckIncentiveVideoIsTriggle(const Incentive_videoRowData& row);
    // The same by key; false without a row.
    bool CheckIncentiveVideoIsTriggle(int32_t key);
    // The check and the award draw. On false: an empty award, value, information 0, path "" (group
    // is set on both paths).
    virtual bool PopUpTypeVideo(int32_t key, std::vector<int32_t>& award, int32_t& value,
                                int32_t& information, std::string& path, int32_t& group);
    std::optional<Offer> PopUpTypeVideo(int32_t key);
    // The value one video of the row books at the archive's next level.
    static int32_t ValueForNextLevel(const Incentive_videoRowData& row);

    // Lifts the caps once their 12 hours are over; only the first call of a process tests.
    void CheckIncentiveVideoCountDown();

    // Caller helpers. OfferVideo: when PopUpTypeVideo says yes, opens the offer window with the
    // reward and confirm actions and answers true. PlayVideo: opens the ad loading panel for the
    // placement's video straight away (an own button), with its value and group; false without a row.
    bool OfferVideo(int32_t key, std::function<void()> reward, std::function<void()> confirm = {});
    bool PlayVideo(int32_t key, std::function<void()> reward, std::function<void()> failure = {});

    // Forgets the table in use and the once-per-process test (tests that build several games).
    void ResetForTests();

  private:
    std::shared_ptr<MArchiveModule> _archiveModule;
    bool _hasChecked = false;
    std::shared_ptr<Incentive_videoSheetData> _usingSheetData;
};

}  // namespace Lurix
