// The interstitial rules of the player's segment: when an interstitial is due at each of seven
// placements. A rule is a list of [threshold level, number] entries; callers count level ends,
// retries or home seconds into counters, and a placement is due once its counter reaches the
// number of the entry that applies at the player's progress, which resets the counter. The
// segment names one key per placement (sorted, the smallest serves placement 0); the rule texts
// come from the remote values of the keys when every one is there, else from the table. Once the
// ads are removed nothing is due.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/VBaseLists.h"
#include "game/base/MFeatureModules.h"

namespace Lurix {

class MArchiveModule;

// Interstitial placements; the value is also the index into the sorted key list.
enum class EIntestitial : int32_t {
    LevelWin = 0,
    HomeHoldOn = 1,
    LevelRetry = 2,
    ChristmasLevelCompleted = 3,
    ChristmasRewardClaim = 4,
    LevelComplete = 5,
    FestivalComplete = 6,
};

class MIntestitialAdModule : public MInterstitialAds {
    ENGINE_TYPE(MIntestitialAdModule, MInterstitialAds)

    static constexpr int32_t kPlacements = 7;
    static constexpr const char* kRemoteFailed = "Tallbeam_Intestitial_Failed";

    void Initialize() override;

    // Set once the first loading panel has closed.
    bool isFirstLoadingClose = false;
    // Marks the close and loads the segment's rules.
    void OnFirstLoadingClosed() override;
    // Loads the rules of the player's segment; nothing before the segment is known.
    virtual void InitIntestitialData();
    // Whether interstitials may show at all: the rules are loaded and the ads are not removed.
    virtual bool IsAdOpened() const;

    // The rules are loaded (the segment lists at least one key).
    bool _isAdOpen = false;
    // Seconds on the home screen since the last home check or level start.
    int32_t _homeHoldOnSecond = 0;
    // A home interstitial may show; cleared when one is due, set when the rules load and when a
    // level starts.
    bool _isHomeHoldOnOpen = false;

    // Is the interstitial of this placement due now; on true the counter was reset and the design
    // event "Intestitial:<key>" sent.
    virtual bool CheckIntestitialIsTriggle(EIntestitial type);
    // The key of the placement; 0 when the segment names none for it.
    virtual int32_t GetIntestitialKey(EIntestitial type);

    // The rule lookup: of the entries sorted by threshold, the last whose threshold is at most
    // level, else the first; nothing changes without entries.
    void SetCurLevelPart(int32_t level, const std::vector<BaseIntList>& rules);
    // Reads and sorts a copy of the placement's rule; changes nothing.
    void ToSortList(EIntestitial type);
    // The threshold of the last entry at most nextLevel; 0 when none.
    int32_t GetLastPartLevel(const std::vector<BaseIntList>& rules) const;

    // A rule text as entries [threshold, number], sorted by threshold; empty entries and numbers
    // are skipped, and a text that is not integers, "$" and "~" reads as no rule.
    static std::vector<BaseIntList> ParseRule(const std::string& text);

    int32_t curLevelPart() const { return _cur_level_part; }
    int32_t curLevelArg() const { return _cur_level_arg; }
    const std::vector<int32_t>& intestitialKeys() const { return _intestitial_key; }
    // The rule text in force for the key; empty when none.
    std::string RuleText(int32_t key) const;

  private:
    // The rule of the placement, parsed; empty when it has no key or no text.
    std::vector<BaseIntList> RuleOf(EIntestitial type) const;
    // Counter against the entry in force at progress; resets it when due or below the threshold.
    bool CheckCounter(int32_t progress, const std::vector<BaseIntList>& rules, int32_t counter,
                      void (MArchiveModule::*set)(const int32_t&));

    std::shared_ptr<MArchiveModule> _archiveModule;
    int32_t _cur_level_part = 0;
    int32_t _cur_level_arg = 0;
    std::map<int32_t, std::string> _intestitial_str_dic;
    std::map<int32_t, std::string> _intestitial_tallbeam_dic;
    std::map<int32_t, std::string> _intestitial_spare_dic;
    std::vector<int32_t> _intestitial_key;
};

}  // namespace Lurix
