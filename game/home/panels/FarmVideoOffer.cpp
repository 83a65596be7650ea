// The farm panels' rewarded videos.
#include "game/home/panels/FarmVideoOffer.h"

#include "framework/core/V.h"
#include "framework/core/VRequiredModule.h"

namespace Lurix {

// Thin static helpers between the farm panels and the incentive video module, which is looked up
// on each call, so nothing is held between calls.
std::shared_ptr<const Incentive_videoRowData> FarmVideoOffer::Row(int32_t key) {
    const auto videos = V::Module<MIncentiveVideoModule>();
    return videos ? videos->GetRow(key) : nullptr;
}

bool FarmVideoOffer::Available(const Incentive_videoRowData* row) {
    const auto videos = V::Module<MIncentiveVideoModule>();
    // The null test comes first, because the row is dereferenced in the last check.
    return row != nullptr && videos && videos->CheckIncentiveVideoIsTriggle(*row);
}

void FarmVideoOffer::Play(const Incentive_videoRowData& row, std::function<void()> reward) {
    if (const auto videos = RequiredModule<MIncentiveVideoModule>())
        videos->PlayVideo(row.key, std::move(reward));
}

}  // namespace Lurix
