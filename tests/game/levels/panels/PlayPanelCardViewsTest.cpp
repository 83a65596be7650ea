// The play panel drives its card views in each frame pass from a list it keeps between frames:
// a view made during a level is driven from the next pass on, one destroyed or let go by its card
// is no longer driven (and one let go is freed), and a view made during a pass waits for the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "framework/core/V.h"
#include "framework/core/VLogic.h"
#include "game/levels/panels/MPlayPanel.h"
#include "game/play/views/MPokerCardView.h"
#include "tests/game/shell/GameFixture.h"

namespace Lurix {
namespace {

// Counts the update and late-update passes its parent view drives it through.
class PassProbe : public VLogic {
  public:
    void DoUpdate() override {
        ++updates;
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void DoLateUpdate() override { ++lateUpdates; }
    int updates = 0;
    int lateUpdates = 0;
    std::function<void()> onUpdate;
};

class PlayPanelCardViewsTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(StartFirstLevel());
        panel = V::Panel<MPlayPanel>();
        ASSERT_TRUE(panel);
    }
    // A new view under the card parent with a probe in its drive list.
    std::shared_ptr<MPokerCardView> ProbedView(const std::shared_ptr<PassProbe>& probe) const {
        auto view = panel->NewCardView();
        view->AddToDirveList(probe);
        return view;
    }
    std::shared_ptr<MPlayPanel> panel;
};

TEST_F(PlayPanelCardViewsTest, AViewMadeMidLevelIsDrivenUntilItIsDestroyedOrLetGo) {
    RunFrames(5);
    const auto kept = std::make_shared<PassProbe>();
    const auto destroyed = std::make_shared<PassProbe>();
    const auto letGo = std::make_shared<PassProbe>();
    const auto keptView = ProbedView(kept);
    auto destroyedView = ProbedView(destroyed);
    auto letGoView = ProbedView(letGo);
    RunFrames(3);
    for (const auto* probe : {kept.get(), destroyed.get(), letGo.get()}) {
        EXPECT_EQ(probe->updates, 3);
        EXPECT_EQ(probe->lateUpdates, 3);
    }

    // Destroyed, as a card's release does; let go, as a card dropped without a release.
    destroyedView->Release();
    const std::weak_ptr<MPokerCardView> letGoWeak = letGoView;
    letGoView.reset();
    destroyedView.reset();
    RunFrames(3);
    EXPECT_EQ(kept->updates, 6);
    EXPECT_EQ(kept->lateUpdates, 6);
    EXPECT_EQ(destroyed->updates, 3);
    EXPECT_EQ(letGo->updates, 3);
    EXPECT_EQ(letGo->lateUpdates, 3);
    EXPECT_TRUE(letGoWeak.expired()) << "the panel still holds a view its card let go";
    const auto alive = panel->cardViews();
    EXPECT_NE(std::find(alive.begin(), alive.end(), keptView), alive.end());
}

TEST_F(PlayPanelCardViewsTest, AViewMadeDuringAPassIsDrivenFromTheNextPass) {
    RunFrames(5);
    const auto maker = std::make_shared<PassProbe>();
    const auto made = std::make_shared<PassProbe>();
    const auto makerView = ProbedView(maker);
    std::shared_ptr<MPokerCardView> madeView;
    RunFrames(1);
    // Made by a view's own update: the update pass under way does not reach it, the late one does.
    maker->onUpdate = [&] { madeView = ProbedView(made); };
    RunFrames(1);
    ASSERT_TRUE(madeView);
    EXPECT_EQ(made->updates, 0);
    EXPECT_EQ(made->lateUpdates, 1);
    RunFrames(2);
    EXPECT_EQ(made->updates, 2);
    EXPECT_EQ(made->lateUpdates, 3);
    EXPECT_EQ(maker->updates, 4);
}

}  // namespace
}  // namespace Lurix
