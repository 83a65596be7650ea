// The game's launch loader: only the tables the whole run needs (not the card layouts), and on
// completion the starting items, the game modules' launch steps, the login-day count and the
// statistics user fields.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "framework/resources/VLaunchLoader.h"

namespace Lurix {

class MLaunchLoader : public VLaunchLoader {
    ENGINE_TYPE(MLaunchLoader, VLaunchLoader)

    void LoadComplete() override;
    void LoadAllStaticData() override;

    // Short paths of the table bundles requested, in request order; empty after LoadComplete.
    std::vector<std::string> staticDataList;

    // The short paths (folder + "/" + name) of a folder's table bundles, card layouts left out.
    static std::vector<std::string> SelectTableBundles(const std::string& folder,
                                                       const std::vector<std::string>& bundleNames);
    // A different calendar day (year, month or day) from the last opening.
    static bool IsNewLoginDay(engine::DateTime now, engine::DateTime lastOpen);
    // The side ladder's level as reported: Monthly levels are numbered from 4000; "0" while closed.
    static std::string SideLevelProgress(bool monthlyOpen, int32_t festivalCurLevel);
    // In 64 bits: any two stored counts add up without overflowing.
    static int64_t CompletedLevelProgress(int32_t nextLevel, bool isLevelAllComplete,
                                          int32_t monthlyPlayTotalNum);

  private:
    void GrantStartingItems();
    void ReleaseTableBundles();
    void RunModuleLaunchSteps();
    void CountLoginDay();
    // A launch that finds an entry paid for a level never dealt gives the payment back.
    void ReturnUnplayedEntry();
    // Steps 8 to 12 of the completion: the values the statistics report, and their sending.
    void ReportStatistics(bool firstLaunch);
};

}  // namespace Lurix
