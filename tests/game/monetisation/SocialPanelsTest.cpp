// The sign-in's two notices and the award panel: their texts and closing buttons, the award paid
// and saved at the collect tap with the counter rolling when the coins land 0.5 s later, paid once
// only, and the connect button shown until an account is bound.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/data/VArchiveModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MTools.h"
#include "game/monetisation/MFBModule.h"
#include "game/monetisation/panels/FacebookAwardPanelView.h"
#include "game/monetisation/panels/FacebookConnectedLossView.h"
#include "game/monetisation/panels/FacebookConnectedSuccessView.h"
#include "game/monetisation/panels/MFacebookAwardPanel.h"
#include "game/monetisation/panels/MFacebookConnectedLossPanel.h"
#include "game/monetisation/panels/MFacebookConnectedSuccessPanel.h"
#include "tests/game/monetisation/MonetisationFixture.h"

namespace Lurix {
namespace {

class SocialPanelsTest : public MonetisationTest {
  protected:
    static MArchiveModule& archive() { return *V::ArchiveModule<MArchiveModule>(); }
    // Opens the notice and closes it with the button; its title and button label.
    template <class Panel, class View>
    std::pair<std::string, std::string> OpenAndCloseWith(engine::Handle<engine::Button> View::*button,
                                                         engine::Handle<engine::Text> View::*label) {
        EXPECT_TRUE(OpenAndWait(Panel::StaticType()));
        View* view = ui()->GetPanel<Panel>()->template GetView<View>();
        const std::pair<std::string, std::string> texts{view->title_text->text(), (view->*label)->text()};
        (view->*button)->Press();
        EXPECT_TRUE(RunUntilClosed(Panel::StaticType()));
        return texts;
    }
};

TEST_F(SocialPanelsTest, TheNoticesShowTheirTextsAndEitherButtonClosesThem) {
    using Success = FacebookConnectedSuccessView;
    using Loss = FacebookConnectedLossView;
    const auto text = [](int32_t key) { return VTools::GetLanguageText(key); };
    const std::pair<std::string, std::string> success{text(100228), text(100220)};
    const std::pair<std::string, std::string> loss{text(100229), text(100226)};
    EXPECT_EQ((OpenAndCloseWith<MFacebookConnectedSuccessPanel, Success>(&Success::continue_button,
                                                                         &Success::continue_text)),
              success);
    EXPECT_EQ((OpenAndCloseWith<MFacebookConnectedSuccessPanel, Success>(&Success::close_button,
                                                                         &Success::continue_text)),
              success);
    EXPECT_EQ((OpenAndCloseWith<MFacebookConnectedLossPanel, Loss>(&Loss::ok_button, &Loss::ok_text)), loss);
    EXPECT_EQ((OpenAndCloseWith<MFacebookConnectedLossPanel, Loss>(&Loss::close_button, &Loss::ok_text)),
              loss);
    EXPECT_EQ(success.first, "Account connected");
}

TEST_F(SocialPanelsTest, TheAwardIsPaidOnceAtTheTapAndCountedHalfASecondLater) {
    // Nothing in the game registers the award panel; a test does.
    ui()->AddLogic(std::make_shared<MFacebookAwardPanel>(), true);
    ASSERT_TRUE(OpenAndWait(MFacebookAwardPanel::StaticType()));
    const auto panel = ui()->GetPanel<MFacebookAwardPanel>();
    FacebookAwardPanelView& view = *panel->view();
    EXPECT_EQ(panel->awardCoin(), 500);
    EXPECT_EQ(view.award_text->text(), "<font=\"english\" material=\"english-golden\">500</font>");
    EXPECT_TRUE(view.connect_button->sceneObject()->activeSelf()) << "unbound: connect";
    EXPECT_FALSE(view.collect_button->sceneObject()->activeSelf());

    // Bound while open: collect shows.
    archive().bind_platform_name = "Facebook";
    archive().bind_platform_id = "2001";
    V::Module<MFBModule>()->TriggleOnFacebookConnectedSuccess();
    EXPECT_FALSE(view.connect_button->sceneObject()->activeSelf());
    ASSERT_TRUE(view.collect_button->sceneObject()->activeSelf());

    const int32_t before = Coins();
    const std::string shown = view.coin_text->text();
    view.collect_button->Press();
    EXPECT_TRUE(archive().HaveObtainFBAward());
    EXPECT_FALSE(view.collect_button->interactable());
    // Granted and saved at the tap; the counter moves only when the coins land, 0.5 s later.
    EXPECT_EQ(Coins(), before + 500);
    RunFrames(24);
    EXPECT_EQ(view.coin_text->text(), shown) << "not before 0.5 s";
    RunFrames(12);
    // The counter rolls to the new amount over 1.5 s.
    EXPECT_NE(view.coin_text->text(), shown);
    EXPECT_NE(view.coin_text->text(), MTools::CoinTextConversion(before + 500));
    RunFrames(100);
    EXPECT_EQ(view.coin_text->text(), MTools::CoinTextConversion(before + 500));

    // Opened again: the award was taken, collecting pays nothing more.
    view.close_button->setInteractable(true);
    view.close_button->Press();
    ASSERT_TRUE(RunUntilClosed(MFacebookAwardPanel::StaticType()));
    ASSERT_TRUE(OpenAndWait(MFacebookAwardPanel::StaticType()));
    view.collect_button->Press();
    RunFrames(60);
    EXPECT_EQ(Coins(), before + 500);
}

// The award panel closed, or the game quit, while the coins fly: the award is the player's and
// saved, once.
TEST_F(SocialPanelsTest, ClosingOrQuittingWhileTheCoinsFlyKeepsTheAwardOnce) {
    ui()->AddLogic(std::make_shared<MFacebookAwardPanel>(), true);
    archive().bind_platform_name = "Facebook";
    archive().bind_platform_id = "2001";
    ASSERT_TRUE(OpenAndWait(MFacebookAwardPanel::StaticType()));
    const auto panel = ui()->GetPanel<MFacebookAwardPanel>();
    const int32_t before = Coins();
    panel->view()->collect_button->Press();
    // What a quit right now leaves in the store: the flag and the coins.
    const nlohmann::json saved =
        nlohmann::json::parse(engine::KeyValueStore::GetString(VArchiveModule::kArchiveKey));
    EXPECT_NE(saved.dump().find(R"("_HaveObtainFBAward":true)"), std::string::npos);
    EXPECT_NE(saved.dump().find(R"({"_key":10001,"_num":)" + std::to_string(before + 500)),
              std::string::npos);
    ui()->ClosePanel<MFacebookAwardPanel>();
    ASSERT_TRUE(RunUntilClosed(MFacebookAwardPanel::StaticType()));
    RunFrames(60);
    EXPECT_EQ(Coins(), before + 500);
    ASSERT_TRUE(OpenAndWait(MFacebookAwardPanel::StaticType()));
    panel->view()->collect_button->Press();
    RunFrames(60);
    EXPECT_EQ(Coins(), before + 500) << "paid once";
}

}  // namespace
}  // namespace Lurix
