// The interstitial rules of the player's segment.
#include "game/monetisation/MIntestitialAdModule.h"

#include <algorithm>
#include <optional>

#include "engine/device/Analytics.h"
#include "engine/device/RemoteConfig.h"
#include "framework/core/V.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MFeatureModules.h"
#include "game/base/MTools.h"
#include "game/monetisation/tables/IntestitialSheetData.h"

namespace Lurix {

// Loads the segment's interstitial rules and decides whether a placement is due.
// InitIntestitialData fills one map of rule texts, wholly from the remote values or wholly from
// the table. CheckIntestitialIsTriggle parses the placement's text on each call, lets
// SetCurLevelPart put the entry in force into two members shared by the placements, and compares
// its number with an archive counter or the home seconds. Initialize must run before any check,
// since without the archive nothing is due.
ENGINE_TYPE_DEFINE(MIntestitialAdModule, "Lurix.MIntestitialAdModule")

namespace {

int32_t At(const BaseIntList& entry, size_t i) {
    return i < entry.list.size() ? entry.list[i] : 0;
}

// Nullopt for a text that is not integers joined by "~" and "$".
std::optional<std::vector<BaseIntList>> TryParseRule(std::string_view text) {
    // An empty list and nullopt differ: a readable text without a usable entry is accepted as a
    // rule that never applies, while nullopt makes the loader reject the remote values.
    std::vector<BaseIntList> rules;
    try {
        rules = MTools::ConvertToIntListList(text, "$", "~");
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // An entry needs its threshold and its number.
    std::erase_if(rules, [](const BaseIntList& entry) { return entry.list.size() < 2; });
    // Both lookups rely on this rising order. Entries with equal thresholds keep their order in
    // the text, and since SetCurLevelPart searches from the back, the last of them wins.
    std::stable_sort(rules.begin(), rules.end(),
                     [](const BaseIntList& a, const BaseIntList& b) { return At(a, 0) < At(b, 0); });
    return rules;
}

}  // namespace

void MIntestitialAdModule::Initialize() {
    VModule::Initialize();
    _archiveModule = V::ArchiveModule<MArchiveModule>();
}

void MIntestitialAdModule::OnFirstLoadingClosed() {
    isFirstLoadingClose = true;
    // The load does nothing while the segment is unknown; a later check tries again as long as
    // there are no rules.
    InitIntestitialData();
}

bool MIntestitialAdModule::IsAdOpened() const {
    return _isAdOpen && _archiveModule && !_archiveModule->isBanAd();
}

std::vector<BaseIntList> MIntestitialAdModule::ParseRule(const std::string& text) {
    auto rules = TryParseRule(text);
    if (!rules) {
        V::LogError("Intestitial: a rule that is not made of integers, \"$\" and \"~\": " + text);
        return {};
    }
    return std::move(*rules);
}

// --- loading ---

void MIntestitialAdModule::InitIntestitialData() {
    const auto segments = V::Module<MSegmentAds>();
    const std::vector<int32_t>* chosen = segments ? segments->segmentInterstitialKeys() : nullptr;
    // Leaving before the maps are cleared keeps rules loaded earlier in force.
    if (!chosen) return;
    // Held by value, as the chosen row was held for the whole read.
    const std::vector<int32_t> keys = *chosen;
    _intestitial_key.clear();
    _intestitial_tallbeam_dic.clear();
    _intestitial_spare_dic.clear();
    _intestitial_str_dic.clear();
    engine::RemoteConfig::Activate();
    const auto table = V::SheetData<IntestitialSheetData>();
    // One missing or malformed remote value turns this off for the whole set, so remote and table
    // rules are never mixed.
    bool remoteComplete = true;
    for (const int32_t key : keys) {
        const auto row = table->GetRowData(key, true);
        if (!row) V::LogWarning("Intestitial: no table row " + std::to_string(key));
        _intestitial_key.push_back(key);
        // The table text is stored for each key before the remote value is looked at, so the
        // fallback is complete wherever the remote set fails.
        _intestitial_spare_dic[key] = row ? row->parameter : std::string();
        if (!row) {
            // A key without a row does not count as a remote failure. It gets an empty text and
            // keeps its position in the key list, so the other placements do not shift.
            _intestitial_tallbeam_dic[key] = std::string();
            continue;
        }
        const auto remote = engine::RemoteConfig::Value(row->argName);
        if (!remote || remote->empty()) {
            remoteComplete = false;
            continue;
        }
        // The remote value comes with one extra character at each end.
        std::string text = remote->size() >= 2 ? remote->substr(1, remote->size() - 2) : std::string();
        // A malformed remote rule counts as missing.
        if (!TryParseRule(text)) {
            remoteComplete = false;
            continue;
        }
        _intestitial_tallbeam_dic[key] = std::move(text);
    }
    // The position after sorting is the placement: keys 12, 10 and 11 give 10 to LevelWin, 11 to
    // HomeHoldOn and 12 to LevelRetry.
    std::sort(_intestitial_key.begin(), _intestitial_key.end());
    if (remoteComplete) {
        _intestitial_str_dic = _intestitial_tallbeam_dic;
        _intestitial_spare_dic.clear();
    } else {
        V::LogError(kRemoteFailed);
        engine::Analytics::DesignEvent(kRemoteFailed);
        _intestitial_str_dic = _intestitial_spare_dic;
        _intestitial_tallbeam_dic.clear();
    }
    // Each key leaves a text in whichever map was chosen, so this is empty only when the segment
    // lists no keys.
    if (_intestitial_str_dic.empty()) return;
    _isHomeHoldOnOpen = true;
    _isAdOpen = true;
    // The parsed rules are dropped; what remains is that a malformed table text is logged at load
    // time.
    for (int32_t i = 0; i < kPlacements; ++i) ToSortList(static_cast<EIntestitial>(i));
}

std::string MIntestitialAdModule::RuleText(int32_t key) const {
    const auto found = _intestitial_str_dic.find(key);
    return found == _intestitial_str_dic.end() ? std::string() : found->second;
}

int32_t MIntestitialAdModule::GetIntestitialKey(EIntestitial type) {
    const auto index = static_cast<size_t>(type);
    return index < _intestitial_key.size() ? _intestitial_key[index] : 0;
}

std::vector<BaseIntList> MIntestitialAdModule::RuleOf(EIntestitial type) const {
    const auto index = static_cast<size_t>(type);
    if (index >= _intestitial_key.size()) return {};
    const std::string text = RuleText(_intestitial_key[index]);
    // An empty text means no rule and is answered without the error that ParseRule logs for a
    // malformed one.
    return text.empty() ? std::vector<BaseIntList>{} : ParseRule(text);
}

void MIntestitialAdModule::ToSortList(EIntestitial type) {
    (void)RuleOf(type);
}

// --- the rule lookup ---

void MIntestitialAdModule::SetCurLevelPart(int32_t level, const std::vector<BaseIntList>& rules) {
    // The members then still hold the entry of an earlier call, so a caller must not read them
    // after passing empty rules.
    if (rules.empty()) return;
    // With entries [1, 3] and [20, 2], level 25 selects threshold 20 and number 2, and level 5
    // selects 1 and 3.
    for (auto it = rules.rbegin(); it != rules.rend(); ++it) {
        if (At(*it, 0) <= level) {
            _cur_level_part = At(*it, 0);
            _cur_level_arg = At(*it, 1);
            return;
        }
    }
    // Below the lowest threshold the first entry is taken, which leaves the threshold above the
    // level; callers recognise by this that the rule has not started.
    _cur_level_part = At(rules.front(), 0);
    _cur_level_arg = At(rules.front(), 1);
}

int32_t MIntestitialAdModule::GetLastPartLevel(const std::vector<BaseIntList>& rules) const {
    const int32_t level = _archiveModule ? _archiveModule->nextLevel() : 0;
    int32_t found = 0;
    for (const auto& rule : rules) {
        // Each match overwrites the one before, so the rules must come sorted, as ParseRule
        // returns them.
        if (At(rule, 0) <= level) found = At(rule, 0);
    }
    return found;
}

// --- the due test ---

bool MIntestitialAdModule::CheckCounter(int32_t progress, const std::vector<BaseIntList>& rules,
                                        int32_t counter, void (MArchiveModule::*set)(const int32_t&)) {
    SetCurLevelPart(progress, rules);
    // Ends counted before the rule starts are discarded, so counting begins at zero when the
    // threshold is reached.
    if (progress < _cur_level_part) {
        (_archiveModule.get()->*set)(0);
        return false;
    }
    // The counter stays as it is when it is too low. With number 3, counts of 1 and 2 answer
    // false; 3 answers true and returns to 0.
    if (counter < _cur_level_arg) return false;
    (_archiveModule.get()->*set)(0);
    return true;
}

bool MIntestitialAdModule::CheckIntestitialIsTriggle(EIntestitial type) {
    if (!_archiveModule || _archiveModule->isBanAd()) return false;
    if (_intestitial_str_dic.empty()) {
        // The check that triggers the load answers false even if the load succeeds; the next one
        // can be due.
        InitIntestitialData();
        return false;
    }
    const auto rules = RuleOf(type);
    if (rules.empty()) return false;
    MArchiveModule& a = *_archiveModule;
    bool due = false;
    switch (type) {
        case EIntestitial::ChristmasRewardClaim:
            // Having a rule is enough here; its threshold and number are not compared with
            // anything.
            due = true;
            break;
        case EIntestitial::HomeHoldOn:
            // The seconds must come together between two checks: with number 30, a check after 20
            // seconds answers false and those 20 are lost.
            SetCurLevelPart(a.nextLevel(), rules);
            due =
                a.nextLevel() >= _cur_level_part && _homeHoldOnSecond >= _cur_level_arg && _isHomeHoldOnOpen;
            // Every home check starts the count again.
            _homeHoldOnSecond = 0;
            if (due) _isHomeHoldOnOpen = false;
            break;
        case EIntestitial::LevelRetry:
            due = CheckCounter(a.nextLevel(), rules, a.intestitialGameRetryNum(),
                               &MArchiveModule::setIntestitialGameRetryNum);
            break;
        case EIntestitial::ChristmasLevelCompleted:
            // This counter is shared with LevelWin and LevelComplete, so a reset at one of them
            // restarts the count for the others. Only the progress differs, being the activity's
            // level here.
            due = CheckCounter(a.activityCurLevel(), rules, a.intestitialGameCompletedNum(),
                               &MArchiveModule::setIntestitialGameCompletedNum);
            break;
        case EIntestitial::LevelWin:
        case EIntestitial::LevelComplete:
            due = CheckCounter(a.nextLevel(), rules, a.intestitialGameCompletedNum(),
                               &MArchiveModule::setIntestitialGameCompletedNum);
            break;
        case EIntestitial::FestivalComplete:
            // The festival has its own level and its own counter, so it does not disturb the count
            // of the normal levels.
            due = CheckCounter(a.festivalCurLevel(), rules, a.intestitialFestivalGameCompletedNum(),
                               &MArchiveModule::setIntestitialFestivalGameCompletedNum);
            break;
    }
    if (due) engine::Analytics::DesignEvent("Intestitial:" + std::to_string(GetIntestitialKey(type)));
    return due;
}

}  // namespace Lurix
