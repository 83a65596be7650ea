// The product pop-up and the product list on the shipped farm: pop-ups one at a time in unlock
// order, a crop's coins rounded as the list rounds them, a building's bonus in percent, and the
// list's base income and rows.
#include <gtest/gtest.h>

#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/home/MCropModule.h"
#include "game/home/panels/MProductUnlockedPanel.h"
#include "game/home/panels/MProductsListPanel.h"
#include "game/home/panels/ProductItem.h"
#include "game/home/panels/ProductViews.h"
#include "tests/game/home/FarmPanelsFixture.h"

namespace Lurix {
namespace {

class MProductPanelsTest : public FarmPanelsTest {
  protected:
    static std::shared_ptr<MProductUnlockedPanel> popUp() { return ui()->GetPanel<MProductUnlockedPanel>(); }
    static std::shared_ptr<MCropModule> crops() { return V::Module<MCropModule>(); }
    // The mill completes its last level: its 0.15 bonus goes to area 102, where corn grows.
    static void CompleteMill() {
        V::Module<MBuildingModule>()->UnchainBuilding(20003);
        const auto mill = building(20003);
        mill->ResetToLevel(1);
        mill->RequestBuild(0, 0, 0);
        mill->Build();
        mill->Finish();
    }
};

TEST(MProductUnlockedTextTest, BonusesReadInPercent) {
    EXPECT_EQ(MProductUnlockedPanel::BonusText(0.1f),
              "<font=\"english\" material=\"english-new\">+10</font><font=\"english\" "
              "material=\"english-new\">%</font>");
    EXPECT_EQ(MProductUnlockedPanel::BonusText(0.125f),
              "<font=\"english\" material=\"english-new\">+12.5</font><font=\"english\" "
              "material=\"english-new\">%</font>");
}

TEST_F(MProductPanelsTest, PopUpsComeInUnlockOrderAndRoundTheCoinsAsTheListDoes) {
    BootFarm();
    CompleteMill();
    crops()->UnchainCrop(30002);
    // 45 coins with a bonus of 0.15 make 51.75: both dialogs show 52.
    ASSERT_EQ(crops()->GetCropGatherGold(30002), 52);
    ASSERT_TRUE(RunUntilReal([] { return popUp()->isOpened(); }, 10));
    ProductUnlockedView* v = popUp()->view();
    EXPECT_EQ(v->coin_text->text(), MProductUnlockedPanel::BonusText(0.15f));
    EXPECT_TRUE(v->second_rect->sceneObject()->activeSelf());
    popUp()->OnClickOkButton();
    ASSERT_TRUE(RunUntilClosed(MProductUnlockedPanel::StaticType()));
    ASSERT_TRUE(RunUntilReal([] { return popUp()->isOpened(); }, 10));
    EXPECT_EQ(v->coin_text->text(), MTools::CoinArtTestConversion("52"));
    popUp()->OnClickOkButton();
    ASSERT_TRUE(RunUntilClosed(MProductUnlockedPanel::StaticType()));
    EXPECT_TRUE(std::dynamic_pointer_cast<MUIModule>(ui())->queue.empty());

    ui()->OpenPanel<MProductsListPanel>();
    const auto list = ui()->GetPanel<MProductsListPanel>();
    ASSERT_TRUE(RunUntil([&] { return list->isOpened(); }));
    EXPECT_EQ(list->view()->base_number_text->text(), "<font=\"english\">1,000</font>");
    ASSERT_EQ(list->items().size(), 1u);
    auto* row = list->items()[0]->GetView<ProductItemView>();
    EXPECT_EQ(row->coin_text->text(), "52");
    list->OnClickCloseButton();
    ASSERT_TRUE(RunUntilClosed(MProductsListPanel::StaticType()));
    EXPECT_TRUE(list->items().empty());
}

}  // namespace
}  // namespace Lurix
