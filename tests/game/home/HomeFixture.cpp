// The home fixture.
#include "tests/game/home/HomeFixture.h"

#include <gtest/gtest.h>

#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(OpenSevenDay, "Lurix.Test.OpenSevenDay")
ENGINE_TYPE_DEFINE(OpenBasket, "Lurix.Test.OpenBasket")
ENGINE_TYPE_DEFINE(OpenActivity, "Lurix.Test.OpenActivity")
ENGINE_TYPE_DEFINE(OfferingSales, "Lurix.Test.OfferingSales")
ENGINE_TYPE_DEFINE(AskingRate, "Lurix.Test.AskingRate")

void HomeTest::BootHome(int32_t nextLevel) {
    BootGame(nextLevel);
    ASSERT_TRUE(RunUntilReal([] { return !MHomePanel::IsCachePanelListHasData(); }, 10));
}

void HomeTest::LoadTable(const std::string& className, const engine::Json& rows) {
    // A table the package already holds takes the test's rows: readers find the first one loaded.
    const engine::TypeInfo* type = engine::TypeInfo::Find(className);
    if (const auto loaded = type ? V::Pool<VSheetDataPool>()->GetSheet(*type, {}) : nullptr) {
        loaded->ReadRows(rows);
        return;
    }
    const engine::Json table = {{"type", className}, {"name", ""}, {"rows", rows}};
    ASSERT_NE(V::Pool<VSheetDataPool>()->LoadFromJson(table), nullptr) << className;
}

std::vector<int32_t> HomeTest::QueuedIndices() {
    std::vector<int32_t> out;
    for (const CachePanel& entry : MHomePanel::cachePanels()) out.push_back(entry.index);
    return out;
}

}  // namespace Lurix
