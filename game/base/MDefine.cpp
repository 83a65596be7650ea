// The card lists of the game's constants.
#include "game/base/MDefine.h"

#include "game/base/records/FarmnoteRecords.h"

namespace Lurix {

// Builds the suit, rank and card-value lists on first call as function-local statics and returns
// const references to them. The card list is computed from the other two, so a change to either
// carries over to it.
static_assert(MDefine::ZUVU_NOTE_TASK_NUM == kZuvuNoteTaskNum, "one counter per pass counter index");

const std::vector<EPokerPattern>& MDefine::pokerPatternList() {
    static const std::vector<EPokerPattern> list = {EPokerPattern::HeiTao, EPokerPattern::HongTao,
                                                    EPokerPattern::MeiHua, EPokerPattern::FangKuai};
    return list;
}

const std::vector<EPokerNum>& MDefine::pokerValueList() {
    static const std::vector<EPokerNum> list = [] {
        std::vector<EPokerNum> ranks;
        for (int32_t r = static_cast<int32_t>(EPokerNum::A); r <= static_cast<int32_t>(EPokerNum::K); ++r) {
            ranks.push_back(static_cast<EPokerNum>(r));
        }
        return ranks;
    }();
    return list;
}

const std::vector<int32_t>& MDefine::allPokerValue() {
    static const std::vector<int32_t> list = [] {
        std::vector<int32_t> values;
        for (const EPokerPattern suit : pokerPatternList()) {
            for (const EPokerNum rank : pokerValueList()) {
                // HongTao with Q gives 200 + 12 = 212. Ranks stay below 100, so no two cards share
                // a value.
                values.push_back(static_cast<int32_t>(suit) + static_cast<int32_t>(rank));
            }
        }
        return values;
    }();
    return list;
}

}  // namespace Lurix
