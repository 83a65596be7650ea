// Rewarded-video module.
#include "game/monetisation/MIncentiveVideoModule.h"

#include <algorithm>
#include <any>

#include "engine/core/Random.h"
#include "engine/device/RemoteConfig.h"
#include "engine/time/LocalZone.h"
#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/base/HalcySDKUtil.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MEventStates.h"
#include "game/base/MFeatureModules.h"
#include "game/base/MTools.h"
#include "game/monetisation/panels/MIncentiveVideoWindowPanel.h"
#include "game/monetisation/panels/MLoadAdPanel.h"

namespace Lurix {

// Plans, checks and opens the rewarded-video offers. CalculateIncentiveVideoAppear draws levels
// for the sheet's rows and stores them in the archive; CheckIncentiveVideoIsTriggle later reads
// that stored plan together with the use count of the row's group. PopUpTypeVideo turns a row that
// passes into an award with its value, text, path and group, which OfferVideo hands to a panel.
// Initialize has to run first, because without the archive pointer no plan is drawn and no check
// passes. The sheet and the highest group id are kept after their first successful read.
ENGINE_TYPE_DEFINE(MIncentiveVideoModule, "Lurix.MIncentiveVideoModule")

namespace {

// A number that the entry lacks reads as 0, so an entry without a period has period 0, which
// DrawAppearLevels refuses before it divides.
int32_t At(const BaseIntList& entry, size_t i) {
    return i < entry.list.size() ? entry.list[i] : 0;
}

// The last entry whose first number is at most level; null when none is.
const BaseIntList* EntryAt(const std::vector<BaseIntList>& entries, int32_t level) {
    const BaseIntList* found = nullptr;
    // The loop runs to the end on purpose: a later match replaces an earlier one, so entries must
    // stand in rising order. With starts 1, 20 and 50, level 30 gives the entry of 20. The result
    // points into entries and lives only as long as they do.
    for (const auto& entry : entries) {
        if (At(entry, 0) <= level) found = &entry;
    }
    return found;
}

// "id~cap" as two integers; empty when the text does not read as integers.
std::vector<int32_t> ReadRemoteGroup(const std::string& text) {
    // The text comes from the remote configuration, so a parse error ends here as an empty list
    // and GroupPair falls back to the row's own group.
    try {
        return MTools::ConvertToIntList(text, "~");
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

void MIncentiveVideoModule::Initialize() {
    VModule::Initialize();
    _archiveModule = V::ArchiveModule<MArchiveModule>();
}

const std::shared_ptr<Incentive_videoSheetData>& MIncentiveVideoModule::usingSheetData() {
    // Only a found sheet is kept. While the segment names none the result is null and the next
    // call asks again; once set, the sheet stays even if the segment changes.
    if (!_usingSheetData) {
        const auto segments = V::Module<MSegmentAds>();
        if (const std::string* sheet = segments ? segments->segmentIncentiveSheet() : nullptr)
            _usingSheetData = V::SheetData<Incentive_videoSheetData>(*sheet);
    }
    return _usingSheetData;
}

std::shared_ptr<Incentive_videoRowData> MIncentiveVideoModule::GetRow(int32_t key) {
    const auto& table = usingSheetData();
    return table ? table->GetRowData(key, true) : nullptr;
}

int32_t MIncentiveVideoModule::GetTotalGroupNum() {
    // Zero doubles as "not computed yet", so a call made before the sheet is available does not
    // fix the answer. Rows with groups 1, 3 and 2 give 3.
    if (totalGroupNum != 0) return totalGroupNum;
    const auto& table = usingSheetData();
    if (!table) return 0;
    for (const auto& row : table->rows()) {
        if (!row->group.empty()) totalGroupNum = std::max(totalGroupNum, row->group.front());
    }
    return totalGroupNum;
}

// --- the plan ---

std::optional<std::vector<int32_t>> MIncentiveVideoModule::DrawAppearLevels(
    const std::vector<BaseIntList>& appear, int32_t nextLevel) {
    // Nullopt means "no new draw", and the caller keeps the levels it has. An empty plan, from a
    // count of 0, is a real result that replaces them.
    const BaseIntList* entry = EntryAt(appear, nextLevel);
    if (!entry) return std::nullopt;
    const int32_t from = At(*entry, 0);
    const int32_t period = At(*entry, 1);
    // The period is tested first because the remainder would divide by zero. With start 10 and
    // period 5, level 20 begins a block and draws, while level 22 does not.
    if (period < 1 || (nextLevel - from) % period != 0) return std::nullopt;
    // Offsets 0 .. period - 2 (a period of 1 gives 0): never more levels than offsets.
    const int32_t offsets = std::max(period - 1, 1);
    // The loop below ends only when it has count different levels, so the count must not exceed
    // the offsets: period 5 leaves four, and a count of 9 becomes 4.
    const int32_t count = std::clamp(At(*entry, 2), 0, offsets);
    std::vector<int32_t> plan;
    while (static_cast<int32_t>(plan.size()) < count) {
        const int32_t level = nextLevel + engine::Random::Range(0, offsets);
        if (std::find(plan.begin(), plan.end(), level) == plan.end()) plan.push_back(level);
    }
    std::sort(plan.begin(), plan.end());
    return plan;
}

void MIncentiveVideoModule::CalculateIncentiveVideoAppear() {
    const auto& table = usingSheetData();
    if (!table || !_archiveModule) return;
    const int32_t level = _archiveModule->nextLevel();
    // This is a copy, so the new levels reach the archive only through the setter after the loop.
    IncentiveVideoAppearList appears = _archiveModule->CurrentIncentiveVideoAppearList();
    for (const auto& row : table->rows()) {
        // An entry that cannot be drawn as written is a content fault: said once per draw.
        if (const BaseIntList* entry = EntryAt(row->appear, level);
            entry && (At(*entry, 1) < 1 || At(*entry, 2) > std::max(At(*entry, 1) - 1, 1))) {
            // The report does not decide the outcome: a period below 1 is refused by the draw,
            // while a count that is too high is cut and still drawn.
            V::LogError("incentive_video数据表appear配置错误,key=" + std::to_string(row->key));
        }
        auto plan = DrawAppearLevels(row->appear, level);
        // A row in the middle of its block keeps the levels drawn when the block began.
        if (!plan) continue;
        const auto saved = std::find_if(appears.list.begin(), appears.list.end(),
                                        [&](const IncentiveVideoAppear& a) { return a.key == row->key; });
        // Replacing the row's record keeps one per key, which matters because the check looks only
        // at the first record with the key.
        if (saved != appears.list.end()) {
            saved->appearLevel = std::move(*plan);
        } else {
            appears.list.push_back(IncentiveVideoAppear{row->key, std::move(*plan)});
        }
    }
    _archiveModule->setCurrentIncentiveVideoAppearList(appears);
}

// --- the check and the offer ---

std::vector<int32_t> MIncentiveVideoModule::GroupPair(const Incentive_videoRowData& row) {
    if (!row.remote_config.empty()) {
        engine::RemoteConfig::Activate();
        const auto text = engine::RemoteConfig::Value(row.remote_config);
        if (text && !text->empty()) {
            auto pair = ReadRemoteGroup(*text);
            // The remote pair replaces the row's pair as a whole or not at all: "3~5" gives group
            // 3 with cap 5, while "3" alone leaves the row's values in force.
            if (pair.size() >= 2) return pair;
        }
    }
    return row.group;
}

bool MIncentiveVideoModule::CheckIncentiveVideoIsTriggle(const Incentive_videoRowData& row) {
    const auto pair = GroupPair(row);
    if (!HalcySDKUtil::HalcyHasVideo() || !_archiveModule) return false;
    const int32_t group = pair.empty() ? 0 : pair[0];
    const int32_t cap = pair.size() < 2 ? 0 : pair[1];
    for (const auto& record : _archiveModule->CurrentIncentiveVideoGroupValue().list) {
        if (record.groupID != group) continue;
        // A marked row gets twice the cap during the festival: with cap 5, a count of 9 still
        // passes and 10 does not. A group without a record skips this test and counts as unused.
        const int32_t factor = row.festival_mark && MFestivalState::IsOpen() ? 2 : 1;
        if (record.value >= cap * factor) return false;
        break;
    }
    const int32_t level = _archiveModule->nextLevel();
    for (const auto& appear : _archiveModule->CurrentIncentiveVideoAppearList().list) {
        // The first record with the key settles the answer; a row that has never been drawn has no
        // record and may not show.
        if (appear.key != row.key) continue;
        return std::find(appear.appearLevel.begin(), appear.appearLevel.end(), level) !=
               appear.appearLevel.end();
    }
    return false;
}

bool MIncentiveVideoModule::CheckIncentiveVideoIsTriggle(int32_t key) {
    const auto row = GetRow(key);
    return row && CheckIncentiveVideoIsTriggle(*row);
}

int32_t MIncentiveVideoModule::ValueForNextLevel(const Incentive_videoRowData& row) {
    return MTools::GetIncentiveVideoAppearOrValue(row.value);
}

bool MIncentiveVideoModule::PopUpTypeVideo(int32_t key, std::vector<int32_t>& award, int32_t& value,
                                           int32_t& information, std::string& path, int32_t& group) {
    // The outputs are cleared before the first return, so a refused offer leaves no old award
    // behind. The group is filled in before the check and is therefore set even when a known row
    // is refused.
    award.clear();
    value = 0;
    information = 0;
    path.clear();
    group = 0;
    const auto row = GetRow(key);
    if (!row) return false;
    const auto pair = GroupPair(*row);
    group = pair.empty() ? 0 : pair[0];
    if (!CheckIncentiveVideoIsTriggle(*row) || row->award.empty()) return false;
    size_t index = 0;
    if (row->award.size() >= 2) {
        const int32_t first = row->proportion.empty() ? 0 : row->proportion[0];
        const int32_t second = row->proportion.size() < 2 ? 0 : row->proportion[1];
        // The two weights share one draw: with 70 and 30, results 1 to 70 take the first award and
        // 71 to 100 the second.
        const int32_t r = engine::Random::Range(1, first + second + 1);
        index = r > first ? 1 : 0;
    }
    award = row->award[index].list;
    // Text and path follow the index of the chosen award; a list too short for it gives 0 or an
    // empty path.
    information = index < row->information.size() ? row->information[index] : 0;
    path = index < row->path.size() ? row->path[index] : std::string();
    value = ValueForNextLevel(*row);
    return true;
}

std::optional<MIncentiveVideoModule::Offer> MIncentiveVideoModule::PopUpTypeVideo(int32_t key) {
    Offer offer;
    offer.key = key;
    if (!PopUpTypeVideo(key, offer.award, offer.value, offer.information, offer.path, offer.group))
        return std::nullopt;
    return offer;
}

// --- the cap reset ---

void MIncentiveVideoModule::CheckIncentiveVideoCountDown() {
    if (_hasChecked || !_archiveModule) return;
    // The flag is set only when an archive exists, so a call that comes too early does not use up
    // the single check.
    _hasChecked = true;
    if (!_archiveModule->IsInIncentiveVideoValueCountDown()) return;
    if (engine::LocalZone::TicksBetween(_archiveModule->currentLocalDT(),
                                        _archiveModule->IncentiveVideoValueCountDownTime()) > 0)
        return;
    IncentiveVideoGroupValue groups = _archiveModule->CurrentIncentiveVideoGroupValue();
    // The records stay and only their counts return to 0. Clearing the count-down mark afterwards
    // keeps a later launch from wiping new counts.
    for (auto& record : groups.list) record.value = 0;
    _archiveModule->setCurrentIncentiveVideoGroupValue(groups);
    _archiveModule->setIsInIncentiveVideoValueCountDown(false);
}

// --- caller helpers ---

bool MIncentiveVideoModule::OfferVideo(int32_t key, std::function<void()> reward,
                                       std::function<void()> confirm) {
    const auto offer = PopUpTypeVideo(key);
    const auto ui = V::UIModule();
    // On false no panel opens and neither callback is called, so the caller has to carry on by
    // itself.
    if (!offer || !ui) return false;
    ui->OpenPanel<MIncentiveVideoWindowPanel>(
        false, nullptr,
        VArgs{offer->key, offer->award, offer->information, offer->value, offer->path, std::move(reward),
              std::move(confirm), offer->group});
    return true;
}

bool MIncentiveVideoModule::PlayVideo(int32_t key, std::function<void()> reward,
                                      std::function<void()> failure) {
    // Neither the cap nor the plan is tested here; a caller that depends on them must check first.
    const auto row = GetRow(key);
    const auto ui = V::UIModule();
    if (!row || !ui) return false;
    const auto pair = GroupPair(*row);
    VArgs args{key, ValueForNextLevel(*row), std::move(reward), pair.empty() ? 0 : pair[0], 0};
    // The failure callback is added only when there is one, so the panel gets five arguments or
    // six.
    if (failure) args.emplace_back(std::move(failure));
    ui->OpenPanel<MLoadAdPanel>(false, nullptr, std::move(args));
    return true;
}

void MIncentiveVideoModule::ResetForTests() {
    _hasChecked = false;
    _usingSheetData.reset();
    totalGroupNum = 0;
}

}  // namespace Lurix
