// The booster prices.
#include "game/levels/panels/MBoosterPrice.h"

#include <algorithm>

#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MTools.h"
#include "game/farmnote/MZuvuNoteModule.h"

namespace Lurix {

namespace {

// Works out what a booster costs and what its button says. CurrentPrice finds the discount share
// that applies to the player and passes it to Price, which does the arithmetic on its arguments
// alone. Both rely on the table behind Info for the rounding step and the perk item. Label takes a
// price that has already been worked out and uses it only when no booster is owned.
constexpr int32_t kOwnedText = 100607;
constexpr int32_t kCountText = 100910;

}  // namespace

const MBoosterInfo& MBoosterPrice::Info(EBooster booster) {
    // The enum's value is the row index, so the rows must stay in the order of EBooster: Undo = 1
    // reads the second row.
    static const MBoosterInfo kInfo[] = {
        {EItem::WILD_POKER, EItem::WILD_REDUCE, 100},
        {EItem::UNDO_PROP, EItem::UNDO_REDUCE, 10},
        {EItem::ADD_FIVE_POKER, EItem::FIVE_REDUCE, 100},
    };
    return kInfo[static_cast<int32_t>(booster)];
}

int32_t MBoosterPrice::Price(EBooster booster, const std::vector<int32_t>& list, int32_t bought, float power,
                             float perkShare) {
    if (list.empty()) return 0;
    // A negative count reads the first entry and a count past the end the last one: with three
    // entries, bought = 5 gives index 2.
    const size_t i = bought < 0 ? 0 : std::min(static_cast<size_t>(bought), list.size() - 1);
    const int32_t raw = static_cast<int32_t>(static_cast<float>(list[i]) * power);
    const int32_t step = Info(booster).step;
    // Integer division drops the remainder: an entry of 250 at power 1.5 gives 375, which becomes
    // 300 at step 100 and 370 at step 10.
    const int32_t price = raw / step * step;
    if (perkShare == 0) return price;
    // The discount itself is truncated, so a price of 370 with a share of 0.25 loses 92, not 92.5,
    // and comes to 278.
    return price - static_cast<int32_t>(perkShare * static_cast<float>(price));
}

int32_t MBoosterPrice::CurrentPrice(EBooster booster, const std::vector<int32_t>& list, int32_t bought,
                                    float power) {
    float share = 0;
    const auto note = V::Module<MZuvuNoteModule>();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    const EItem perk = Info(booster).perk;
    // The share stays 0, and the price full, unless the note is open and at least one perk item is
    // held.
    if (note && archive && note->zuvuNoteIsOpen() && archive->GetItemNum(perk) >= 1)
        share = note->GetPerkNum(static_cast<int32_t>(perk));
    return Price(booster, list, bought, power, share);
}

std::string MBoosterPrice::Label(EBooster booster, int32_t owned, int32_t price) {
    if (owned < 1)
        return "<font=\"english\" material=\"english-golden\">" + MTools::CoinTextConversion(price) +
               "</font>";
    const std::string text = VTools::GetLanguageText(kOwnedText);
    if (owned == 1) return text;
    const std::string count = std::to_string(owned);
    if (booster == EBooster::Undo) return text + VTools::GetLanguageText(kCountText) + count;
    return text + VTools::GetLanguageText(kCountText) + "<font=\"chinese\" material=\"chinese-golden\">" +
           count + "</font>";
}

}  // namespace Lurix
