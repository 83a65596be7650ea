// The Guide table's row helpers and its checks.
#include "game/base/tables/GuideSheetData.h"

#include <algorithm>
#include <charconv>

namespace Lurix {

// Gives readable names to the Guide table's condition numbers, finds the parameters that belong to
// a condition, and checks a row for entries that do not fit together. Conditions and parameters
// are parallel lists: the entry at one position of the first belongs to the same position of the
// second. The row's lookups all go through FirstParams and Lists, and Faults builds on them, on
// the names and on ParseGuideInt to describe what it finds as text.
ENGINE_TYPE_DEFINE(GuideRowData, "Lurix.GuideRowData")
ENGINE_TYPE_DEFINE(GuideSheetData, "Lurix.GuideSheetData")

namespace {

// The numbers are the values stored in the table, so a case has to keep its number. 9 has no name
// and gives null, like other unknown values.
const char* TriggerMember(int32_t v) {
    switch (v) {
        case 0:
            return "None";
        case 1:
            return "DealComplete";
        case 2:
            return "PreGuideComplete";
        case 3:
            return "PanelOnTop";
        case 4:
            return "WinBalanceCoinAnimationComplete";
        case 5:
            return "NeedOpenHandPoker";
        case 6:
            return "PlayerFault";
        case 7:
            return "SpeedUpAble";
        case 8:
            return "ClosedPanel";
        case 10:
            return "TaskUnchain";
        case 11:
            return "TaskPanelAnimationComplete";
        case 12:
            return "PassLevel";
        case 13:
            return "GetItemNum";
        case 14:
            return "GetSpecialItemNum";
        case 15:
            return "PassMonthLevel";
        default:
            return nullptr;
    }
}

const char* CompleteMember(int32_t v) {
    switch (v) {
        case 0:
            return "None";
        case 1:
            return "AnyClick";
        case 2:
            return "TargetClick";
        case 3:
            return "OpenedPanel";
        case 4:
            return "HandPokerDespelAble";
        default:
            return nullptr;
    }
}

const char* ArchiveMember(int32_t v) {
    switch (v) {
        case 0:
            return "None";
        case 1:
            return "LevelBalance";
        case 2:
            return "TaskStart";
        case 3:
            return "GuideComplete";
        default:
            return nullptr;
    }
}

// An unknown number is shown as itself, so a message stays readable: trigger 3 gives PanelOnTop,
// trigger 9 gives 9.
std::string NameOr(const char* name, int32_t v) {
    return name ? std::string(name) : std::to_string(v);
}

// Null means that the condition is not listed or has no entry at its position; a listed condition
// with an empty entry gives a pointer to an empty list. With conditions {2, 3}, asking for 3 finds
// position 1 and returns the second entry. For a duplicate the first one counts. The pointer leads
// into the row's own lists and lasts only as long as they are unchanged.
const std::vector<std::string>* FirstParams(const std::vector<int32_t>& conditions,
                                            const std::vector<BaseStringList>& params, int32_t c) {
    const auto it = std::find(conditions.begin(), conditions.end(), c);
    if (it == conditions.end()) return nullptr;
    const size_t pos = static_cast<size_t>(it - conditions.begin());
    return pos < params.size() ? &params[pos].list : nullptr;
}

bool Lists(const std::vector<int32_t>& conditions, int32_t c) {
    return std::find(conditions.begin(), conditions.end(), c) != conditions.end();
}

}  // namespace

std::string GuideTriggerName(int32_t value) {
    return NameOr(TriggerMember(value), value);
}
std::string GuideCompleteName(int32_t value) {
    return NameOr(CompleteMember(value), value);
}
std::string GuideArchiveName(int32_t value) {
    return NameOr(ArchiveMember(value), value);
}

// Accepts a whole decimal int32_t, with a minus sign allowed, and nothing around it: -5 passes,
// while an empty text, +5, a leading space and 99999999999 fail. On failure out is not reliable,
// since 12a stores 12 before the leftover letter is noticed.
bool ParseGuideInt(const std::string& text, int32_t& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') return false;
    const auto [end, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && end == last && first != last;
}

const std::vector<std::string>* GuideRowData::TriggerParams(EGuideTriggerCondition c) const {
    return FirstParams(triggerConditions, triggerParams, static_cast<int32_t>(c));
}
const std::vector<std::string>* GuideRowData::CompleteParams(EGuideCompleteCondition c) const {
    return FirstParams(completeConditions, completeParams, static_cast<int32_t>(c));
}
const std::vector<std::string>* GuideRowData::ArchiveParams(EGuideArchiveCondition c) const {
    return FirstParams(archiveConditions, archiveParams, static_cast<int32_t>(c));
}
bool GuideRowData::ListsTrigger(EGuideTriggerCondition c) const {
    return Lists(triggerConditions, static_cast<int32_t>(c));
}
bool GuideRowData::ListsComplete(EGuideCompleteCondition c) const {
    return Lists(completeConditions, static_cast<int32_t>(c));
}
bool GuideRowData::ListsArchive(EGuideArchiveCondition c) const {
    return Lists(archiveConditions, static_cast<int32_t>(c));
}

// Collects every fault it finds rather than stopping at the first; an empty result means these
// checks found none.
std::vector<std::string> GuideRowData::Faults() const {
    std::vector<std::string> faults;
    const auto entries = [&](const char* what, size_t conditions, size_t params) {
        if (conditions != params) {
            faults.push_back(std::string(what) + " lists " + std::to_string(conditions) + " conditions and " +
                             std::to_string(params) + " parameter entries");
        }
    };
    entries("triggerConditions", triggerConditions.size(), triggerParams.size());
    entries("completeConditions", completeConditions.size(), completeParams.size());
    entries("archiveConditions", archiveConditions.size(), archiveParams.size());
    // Stops at the shorter list, as a row with unequal lists, already reported above, still comes
    // through here.
    for (size_t i = 0; i < triggerConditions.size() && i < triggerParams.size(); ++i) {
        const auto c = static_cast<EGuideTriggerCondition>(triggerConditions[i]);
        const size_t n = triggerParams[i].list.size();
        // With a single parameter the message reads: GetItemNum takes no parameter or two, not 1.
        if ((c == EGuideTriggerCondition::GetItemNum || c == EGuideTriggerCondition::GetSpecialItemNum) &&
            n != 0 && n != 2) {
            faults.push_back(GuideTriggerName(triggerConditions[i]) + " takes no parameter or two, not " +
                             std::to_string(n));
        }
    }
    if (static_cast<EGuideTargetType>(targetType) == EGuideTargetType::UI) {
        const auto* panel = TriggerParams(EGuideTriggerCondition::PanelOnTop);
        int32_t index = 0;
        // The order matters: front() needs a non-empty list, and index is compared only after a
        // successful parse. Zero and negative panel numbers count as faults.
        if (!panel || panel->empty() || !ParseGuideInt(panel->front(), index) || index <= 0) {
            faults.push_back("a UI step needs the number of its panel in its PanelOnTop entry");
        }
        // A step completed by clicking its target needs a second path; other UI steps need one.
        const size_t paths = ListsComplete(EGuideCompleteCondition::TargetClick) ? 2 : 1;
        // The size is tested first, because the range below would otherwise run past the end of a
        // short list. Entries beyond the needed ones are not looked at.
        if (targetParams.size() < paths ||
            std::any_of(targetParams.begin(), targetParams.begin() + static_cast<std::ptrdiff_t>(paths),
                        [](const std::string& p) { return p.empty(); })) {
            faults.push_back("a UI step needs " + std::to_string(paths) + " widget paths in targetParams");
        }
    }
    return faults;
}

}  // namespace Lurix
