#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "framework/core/V.h"
#include "framework/core/VConfig.h"
#include "framework/core/VTools.h"
#include "framework/data/TextSheetData.h"
#include "framework/data/VSheetDataPool.h"
#include "tests/framework/resources/ResourceFixture.h"

namespace Lurix {
namespace {

using TableBundleTest = ResourceTest;

// A packed table bundle loads through the table pool and becomes the table V finds by class.
TEST_F(TableBundleTest, APackedTableLoadsThroughTheTablePool) {
    BootWithContent();
    const auto pool = V::PoolModule()->GetLogic<VSheetDataPool>();
    ASSERT_NE(pool, nullptr);
    bool loaded = false;
    pool->PreLoadAsset("zuvu_config/assets/vbundles/xlsxassets/text.asset",
                       [&](const std::string&, const VArgs&) { loaded = true; });
    ASSERT_TRUE(RunUntil([&] { return loaded; }, 120));
    const auto text = V::SheetData<TextSheetData>();
    ASSERT_EQ(text->rows().size(), 2u);
    V::GameConfig()->currentLanguage = engine::SystemLanguage::ChineseSimplified;
    EXPECT_EQ(VTools::GetLanguageText(2, 7), "第7关");
    V::GameConfig()->currentLanguage = engine::SystemLanguage::French;
    EXPECT_EQ(VTools::GetLanguageText(1), "Jouer");

    pool->GC(true);  // nobody uses it: the table goes with its asset
    EXPECT_EQ(pool->GetSheet<TextSheetData>(""), nullptr);
}

}  // namespace
}  // namespace Lurix
