// The rating flow's moments: when the game may ask for a rating, read from the Rate table, at
// most once per moment in one run of the game and never once the player has rated or written to
// support. The home screen and the building-unlocked dialog ask; the dialogs are MNewRatePanel,
// MEmailPanel and MRateThanksPanel.
#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "framework/core/VModule.h"

namespace Lurix {

class MArchiveModule;

class MRateModule : public VModule {
    ENGINE_TYPE(MRateModule, VModule)

    // The kinds of moment in the table's appear column.
    static constexpr int32_t kAppearBuilding = 1;
    static constexpr int32_t kAppearLevel = 2;
    static constexpr int32_t kAppearWinStreak = 3;
    static constexpr int32_t kAppearPay = 4;

    void Initialize() override;
    // Launch step: the moments of the Rate table; the streak pair follows the player's level.
    virtual void InitData();

    // True (once) when the building record just finished is the table's building; the caller then
    // opens MNewRatePanel.
    bool CheckPopWithBuilding(const std::any& b_data);
    // Right after the table's level was completed.
    virtual bool CheckPopWithLevel();
    // After the table's number of wins in a row above its level.
    virtual bool CheckPopWithWinNotStop();
    // After a payment at the table's level (nothing reports one yet).
    virtual bool CheckPopWithPay();
    // The home screen's three checks in their order; true at the first that answers.
    bool CheckPopOnHome();

    void WinPlus();
    void ClearWinNum();
    void SetIsPayNow();

    int32_t winNotStopNum() const { return _winNotStopNum; }
    int32_t dataUnLockBuildingId() const { return _dataUnLockBuildingId; }
    int32_t dataCompleteLevel() const { return _dataCompleteLevel; }
    int32_t dataWinNotStopLevel() const { return _dataWinNotStopLevel; }
    int32_t dataWinNotStopNum() const { return _dataWinNotStopNum; }
    int32_t dataPayLevel() const { return _dataPayLevel; }

  private:
    // Whether the flow still asks at all: an archive without HaveRate.
    bool MayAsk() const;
    int32_t nextLevel() const;

    std::weak_ptr<MArchiveModule> _archive;
    int32_t _winNotStopNum = 0;
    bool _popWithLevel = false;
    bool _popWithBuilding = false;
    bool _popWithWinNotStop = false;
    bool _popWithPay = false;
    bool _isPayNow = false;
    int32_t _dataUnLockBuildingId = 0;
    int32_t _dataCompleteLevel = 0;
    int32_t _dataWinNotStopLevel = 0;
    int32_t _dataWinNotStopNum = 0;
    int32_t _dataPayLevel = 0;
};

}  // namespace Lurix
