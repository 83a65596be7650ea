// Rewarded-video module.
#include "game/monetisation/MIncentiveVideoModule.h"

#include "engine/core/Random.h"
#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "game/monetisation/MIncentiveVideoPlan.h"
#include "game/monetisation/tables/Incentive_videoSheetData.h"
#include "game/shell/MArchiveModule.h"
#include "game/shell/MTools.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MIncentiveVideoModule, "Lurix.MIncentiveVideoModule")
ENGINE_TYPE_DEFINE(Incentive_videoRowData, "Lurix.Incentive_videoRowData")
ENGINE_TYPE_DEFINE(Incentive_videoSheetData, "Lurix.Incentive_videoSheetData")

void MIncentiveVideoModule::CalculateIncentiveVideoAppear() {
    MIncentiveVideoPlan::CalculateForArchive();
}

std::shared_ptr<Incentive_videoSheetData> MIncentiveVideoModule::usingSheetData() const {
    const auto pool = V::Pool<VSheetDataPool>();
    return pool ? pool->GetSheet<Incentive_videoSheetData>({}) : nullptr;
}

bool MIncentiveVideoModule::CheckIncentiveVideoIsTriggle(const Incentive_videoRowData* row) {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (row == nullptr || !archive) return false;
    return MIncentiveVideoPlan::IsPlanned(archive->CurrentIncentiveVideoAppearList(), row->key,
                                          archive->nextLevel());
}

bool MIncentiveVideoModule::PopUpTypeVideo(int32_t key, MVideoOffer& offer) {
    offer = {};
    const auto sheet = usingSheetData();
    const auto row = sheet ? sheet->GetRowData(key, true) : nullptr;
    if (!row || row->award.empty() || !CheckIncentiveVideoIsTriggle(row.get())) return false;
    size_t pick = 0;
    if (row->award.size() > 1 && row->proportion.size() >= 2) {
        const int32_t total = row->proportion[0] + row->proportion[1];
        if (total > 0 && engine::Random::Range(1, total + 1) > row->proportion[0]) pick = 1;
    }
    offer.award = row->award[pick].list;
    offer.value = MTools::GetIncentiveVideoAppearOrValue(row->value);
    offer.information = row->information;
    offer.path = row->path;
    offer.group = row->group.empty() ? 0 : row->group[0];
    return true;
}

}  // namespace Lurix
