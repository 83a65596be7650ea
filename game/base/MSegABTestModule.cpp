// Draws the player's A/B team from the Abtest rows.
#include "game/base/MSegABTestModule.h"

#include "engine/core/Random.h"
#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "game/base/MArchiveModule.h"
#include "game/base/tables/SegmentSheetData.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MSegABTestModule, "Lurix.MSegABTestModule")

void MSegABTestModule::JudgeABTest() {
    const auto pool = V::Pool<VSheetDataPool>();
    const auto table = pool ? pool->GetSheet<AbtestSheetData>({}) : nullptr;
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (_aBTestRowData || !table || !archive) return;
    const int32_t r = engine::Random::Range(1, 101);
    float sum = 0;
    for (const auto& row : table->rows()) {
        if (row->batch == archive->aBTestBatch()) {
            // The saved team's row is kept; the other rows of the saved batch take no share.
            if (static_cast<EABTest>(row->segmengt) == archive->eABTestTag()) {
                _aBTestRowData = row;
                return;
            }
            continue;
        }
        sum += row->rate;
        if (static_cast<float>(r) <= sum) {
            archive->setEABTestTag(static_cast<EABTest>(row->segmengt));
            archive->setABTestBatch(row->batch);
            _aBTestRowData = row;
            return;
        }
    }
}

}  // namespace Lurix
