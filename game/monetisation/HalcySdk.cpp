// The device SDK's wrapper.
#include "game/monetisation/HalcySdk.h"

#include "engine/device/StoreBilling.h"
#include "framework/core/V.h"
#include "game/monetisation/HalcySDKUtil.h"
#include "game/monetisation/tables/ProductSheetData.h"

namespace Lurix {

void HalcySdk::InitSDKPlanformAD() {
    HalcySDKUtil::BeginToLoadAds();
}

std::vector<std::string> HalcySdk::ProductIds() const {
    std::vector<std::string> ids;
    // Held here: a missing table comes back as a fresh empty one that nothing else keeps.
    const auto table = V::SheetData<ProductSheetData>();
    for (const auto& row : table->rows()) {
        if (!row->googleplay.empty()) ids.push_back(row->googleplay);
    }
    return ids;
}

void HalcySdk::Init() {
    engine::StoreBilling::current().Init(ProductIds());
}

}  // namespace Lurix
