// The home fixture.
#include "tests/game/home/HomeFixture.h"

#include <gtest/gtest.h>

#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"

namespace Lurix {

// Brings the game to a home screen with no pop-ups queued and lets a test exchange config tables
// there. LoadTable works on the pool that the boot has filled, so it belongs after BootHome.
ENGINE_TYPE_DEFINE(OpenSevenDay, "Lurix.Test.OpenSevenDay")
ENGINE_TYPE_DEFINE(OpenBasket, "Lurix.Test.OpenBasket")
ENGINE_TYPE_DEFINE(OpenActivity, "Lurix.Test.OpenActivity")
ENGINE_TYPE_DEFINE(OfferingSales, "Lurix.Test.OfferingSales")
ENGINE_TYPE_DEFINE(AskingRate, "Lurix.Test.AskingRate")

void HomeTest::BootHome(int32_t nextLevel) {
    BootGame(nextLevel);
    // On a timeout this returns from BootHome only, and the test goes on with the failure noted.
    ASSERT_TRUE(RunUntilReal([] { return !MHomePanel::IsCachePanelListHasData(); }, 10));
}

void HomeTest::LoadTable(const std::string& className, const engine::Json& rows) {
    // In place of the package's table of that class, which the boot loaded and readers find first.
    const auto pool = V::Pool<VSheetDataPool>();
    const engine::TypeInfo* type = engine::TypeInfo::Find(className);
    // An unknown class name ends the helper here, before the pointer is used to look for loaded
    // tables.
    ASSERT_NE(type, nullptr) << className;
    while (const auto loaded = pool->GetSheet(*type, "")) pool->UnLoadAsset(loaded);
    const engine::Json table = {{"type", className}, {"name", ""}, {"rows", rows}};
    ASSERT_NE(pool->LoadFromJson(table), nullptr) << className;
}

std::vector<int32_t> HomeTest::QueuedIndices() {
    std::vector<int32_t> out;
    for (const CachePanel& entry : MHomePanel::cachePanels()) out.push_back(entry.index);
    return out;
}

}  // namespace Lurix
