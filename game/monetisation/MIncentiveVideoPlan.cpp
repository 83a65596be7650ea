// The rewarded-video plan.
#include "game/monetisation/MIncentiveVideoPlan.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "framework/core/V.h"
#include "game/monetisation/MIncentiveVideoModule.h"
#include "game/monetisation/tables/Incentive_videoSheetData.h"
#include "game/shell/MArchiveModule.h"

namespace Lurix {

// Draws the levels on which rewarded-video offers may appear and answers whether a level is among
// them. CalculateForArchive copies the stored plan, passes it through Calculate with the sheet's
// rows and the next level, and saves the result. Calculate replaces a row's levels only when the
// next level starts a block, so other rows keep their earlier draw. The random source is a
// parameter, which lets a caller supply fixed draws.
void MIncentiveVideoPlan::Calculate(IncentiveVideoAppearList& plan,
                                    const std::vector<std::shared_ptr<Incentive_videoRowData>>& rows,
                                    int32_t nextLevel, const Draw& draw) {
    for (const auto& row : rows) {
        if (!row) continue;
        const std::vector<int32_t>* due = nullptr;
        for (const auto& entry : row->appear) {
            // Entries with fewer than three numbers are passed over, which makes the three reads
            // below valid.
            if (entry.list.size() >= 3 && entry.list[0] <= nextLevel) due = &entry.list;
        }
        if (due == nullptr) continue;
        const int32_t from = (*due)[0];
        const int32_t period = (*due)[1];
        const int32_t count = (*due)[2];
        // An entry like that would divide by zero or never finish its draw.
        if (period < 1 || count > period - 1 || count < 0) {
            V::LogError("incentive_video数据表appear配置错误,key=" + std::to_string(row->key));
            continue;
        }
        if ((nextLevel - from) % period != 0) continue;
        // The set ignores repeats, so drawing goes on until count different levels are in. With
        // next level 20, period 5 and count 2, they come from 20 to 23, and the set yields them in
        // rising order.
        std::set<int32_t> levels;
        while (static_cast<int32_t>(levels.size()) < count) levels.insert(nextLevel + draw(period - 1));
        std::vector<int32_t> sorted(levels.begin(), levels.end());
        const auto it = std::find_if(plan.list.begin(), plan.list.end(),
                                     [&](const IncentiveVideoAppear& a) { return a.key == row->key; });
        if (it != plan.list.end()) {
            it->appearLevel = std::move(sorted);
        } else {
            plan.list.push_back(IncentiveVideoAppear{row->key, std::move(sorted)});
        }
    }
}

void MIncentiveVideoPlan::CalculateForArchive() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    const auto videos = V::Module<MIncentiveVideoModule>();
    const auto sheet = videos ? videos->usingSheetData() : nullptr;
    if (!archive || !sheet) return;
    IncentiveVideoAppearList plan = archive->CurrentIncentiveVideoAppearList();
    Calculate(plan, sheet->rows(), archive->nextLevel(),
              [](int32_t bound) { return engine::Random::Range(0, bound); });
    archive->setCurrentIncentiveVideoAppearList(plan);
}

bool MIncentiveVideoPlan::IsPlanned(const IncentiveVideoAppearList& plan, int32_t key, int32_t nextLevel) {
    for (const auto& appear : plan.list) {
        // Only the first record with the key counts; a key without one is not planned.
        if (appear.key != key) continue;
        return std::find(appear.appearLevel.begin(), appear.appearLevel.end(), nextLevel) !=
               appear.appearLevel.end();
    }
    return false;
}

}  // namespace Lurix
