// The update award letter on the booted game: what it shows, the claim that grants and marks at
// once, when the counters move, and the item handlers of earlier openings.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/core/V.h"
#include "framework/data/VArchiveModule.h"
#include "game/base/MArchiveModule.h"
#include "game/home/panels/MHomePanel.h"
#include "game/shell/panels/MMessagePanel.h"
#include "game/shell/panels/MessagePanelView.h"
#include "tests/game/shell/GameFixture.h"

namespace Lurix {
namespace {

class MMessagePanelTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
        panel = ui()->GetPanel<MMessagePanel>();
        archive = V::ArchiveModule<MArchiveModule>();
        ASSERT_TRUE(panel && archive);
    }
    void OpenWith(MessagePanelAwardStruct award) {
        ui()->OpenPanel(panel.get(), false, nullptr,
                        VArgs{MessagePanelOpenType::UpdateAward, award, int32_t{3}});
        ASSERT_TRUE(RunUntilReal([&] { return panel->isOpened(); }, 10));
    }
    MessagePanelView& view() { return *panel->GetView<MessagePanelView>(); }
    // Runs frames of 1/60 s until that much time has passed since the call.
    void RunSeconds(float seconds) { RunFrames(static_cast<int32_t>(seconds * 60)); }
    template <class T>
    static bool Shown(const engine::Handle<T>& widget) {
        return widget && widget->sceneObject()->activeSelf();
    }

    std::shared_ptr<MMessagePanel> panel;
    std::shared_ptr<MArchiveModule> archive;
};

TEST_F(MMessagePanelTest, TheClaimMarksTheVersionAndSavesTheCoinsBeforeTheyFly) {
    const int32_t coins = archive->GetItemNum(EItem::GOLD);
    const std::string marks = archive->AlreadyGotUpdateAwardVersionStatistics();
    OpenWith({0, 500, 0});
    EXPECT_TRUE(Shown(view().gift_coin_row));
    EXPECT_FALSE(Shown(view().gift_star_row));
    EXPECT_FALSE(Shown(view().gift_ticket_row));
    EXPECT_TRUE(view().gift_coin_num->text().ends_with("<font=\"english\">500</font>"));
    const std::string shown = view().coin_num->text();

    view().confirm_button->Press();
    EXPECT_FALSE(view().confirm_button->interactable());
    // Granted, marked and saved at the tap: a quit from here on neither loses the coins nor
    // offers the present again.
    const std::string mark = marks + "~" + engine::Application::version();
    EXPECT_EQ(archive->GetItemNum(EItem::GOLD), coins + 500);
    EXPECT_EQ(archive->AlreadyGotUpdateAwardVersionStatistics(), mark);
    const nlohmann::json saved =
        nlohmann::json::parse(engine::KeyValueStore::GetString(VArchiveModule::kArchiveKey));
    EXPECT_NE(saved.dump().find(mark), std::string::npos);
    EXPECT_NE(saved.dump().find(R"({"_key":10001,"_num":)" + std::to_string(coins + 500)), std::string::npos);
    // The counter moves only when the coins land.
    RunSeconds(0.4f);
    EXPECT_EQ(view().coin_num->text(), shown);
    EXPECT_TRUE(MMessagePanel::IsVersionAwarded(archive->AlreadyGotUpdateAwardVersionStatistics(),
                                                engine::Application::version()));
    ASSERT_TRUE(RunUntilReal([&] { return panel->isClosed(); }, 10));
    ASSERT_TRUE(RunUntilReal([&] { return ui()->GetPanel<MHomePanel>()->isOpened(); }, 10));
    EXPECT_TRUE(view().confirm_button->interactable());
    EXPECT_EQ(archive->GetItemNum(EItem::GOLD), coins + 500);
}

TEST_F(MMessagePanelTest, StarsAndTicketsAreGrantedAtTheTapAndCountedWhenTheyLand) {
    const int32_t stars = archive->GetItemNum(EItem::STAR);
    const int32_t tickets = archive->GetItemNum(EItem::TICKET);
    OpenWith({2, 0, 1});
    view().confirm_button->Press();
    EXPECT_EQ(archive->GetItemNum(EItem::STAR), stars + 2);
    EXPECT_EQ(archive->GetItemNum(EItem::TICKET), tickets + 1);
    RunSeconds(1.4f);
    EXPECT_EQ(view().star_num->text(), std::to_string(stars));
    // Landed, the counts are typed in over a quarter second, their digits scrambled meanwhile (a
    // fixed seed: some scrambled digit differs from the count).
    engine::Random::SetSeed(7);
    RunSeconds(0.15f);
    const std::string typing = view().star_num->text() + view().ticket_num->text();
    EXPECT_NE(typing, std::to_string(stars + 2) + std::to_string(tickets + 1));
    EXPECT_TRUE(std::all_of(typing.begin(), typing.end(), [](char c) { return c >= '0' && c <= '9'; }))
        << typing;
    RunSeconds(0.3f);
    EXPECT_EQ(view().star_num->text(), std::to_string(stars + 2));
    EXPECT_EQ(view().ticket_num->text(), std::to_string(tickets + 1));
}

TEST_F(MMessagePanelTest, AClosedLetterNoLongerHearsItemChanges) {
    for (int i = 0; i < 2; ++i) {
        OpenWith({0, 0, 0});
        ui()->ClosePanel(panel.get(), true);
        ASSERT_TRUE(RunUntilReal([&] { return panel->isClosed(); }, 10));
    }
    const std::string shown = view().ticket_num->text();
    archive->ModifyItemNum(EItem::TICKET, 5, false);
    EXPECT_EQ(view().ticket_num->text(), shown);
}

TEST(MMessagePanelMarks, AVersionCountsOnlyAsAWholeMark) {
    EXPECT_TRUE(MMessagePanel::IsVersionAwarded("~1.0.0~1.2.0", "1.2.0"));
    EXPECT_TRUE(MMessagePanel::IsVersionAwarded("~1.0.0~1.2.0", "1.0.0"));
    EXPECT_FALSE(MMessagePanel::IsVersionAwarded("~1.0.10", "1.0.1"));
    EXPECT_FALSE(MMessagePanel::IsVersionAwarded("", "1.0.0"));
}

}  // namespace
}  // namespace Lurix
