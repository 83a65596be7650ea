// The level-won screen of the main and expert ladders. It only shows: what its opening, its
// timeline and its leaving write (the level-reward group, the expert switch, the tool basket, the
// video plan, the counters) is the play's settlement's. It shows what was won on a fixed
// timeline, offers the coins a second time for a video, and leads home (main ladder) or on to
// the next level (expert ladder).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "game/base/EItem.h"
#include "game/base/MPanel.h"
#include "game/levels/panels/BalanceWinView.h"

namespace Lurix {

class MExtraAwardItemComponent;
class MPlayGame;

class MBalanceWinPanel : public MPanel {
    ENGINE_TYPE(MBalanceWinPanel, MPanel)

    static constexpr int32_t kDoubleCoinVideo = 1014;

    MBalanceWinPanel() : MPanel("balance_win_panel") {}

    std::vector<std::string> PreLoadComponents(const VArgs& args) override;
    void DoStart() override;
    void DoUpdate() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;
    void Closed() override;
    void OnKeydownBackspace() override {}

    void OnClickGetCoin();
    void OnClickDoubleCoin();
    // The reward of the double-coins video: the level's coins once more, saved at once.
    void DoubleCoinReward();
    void OnClickSurfaceButton();
    void OnClickToMapButton();
    void OnClickNextLevelButton();
    void OnTicketChange(EItem key, int32_t pre, int32_t num);

    // Display only: the combo and base shares of the level's coins.
    static std::pair<int32_t, int32_t> ScoreSplit(int32_t comboCoins, int32_t total, float r);

    engine::Event<> onCoinEffectOver;
    bool isLevelGetReward() const { return _isLevelGetReward; }
    bool isExpertLayout() const { return _isLevelAllComplete; }
    BalanceWinView* winView() const { return _view.get(); }
    const std::vector<std::shared_ptr<MExtraAwardItemComponent>>& getItemComponents() const {
        return _getItemComponents;
    }

  private:
    // The main or expert layout; true for expert.
    bool ChooseLayout();
    void OpenAnim(bool isExpert);
    // The piggy bank and the picked-up items; the wait before the timeline.
    float ShowPiggyAndGetItem();
    void ShowScore();
    void ShowCoinButtons();
    void PlayCoinAnim();
    void SetCost();
    engine::Vector3 ScreenPoint(const engine::Transform* widget) const;
    // Runs step after seconds of unscaled time while this panel is alive.
    void After(float seconds, std::function<void()> step);

    engine::Handle<BalanceWinView> _view;
    std::shared_ptr<MPlayGame> mPlayGame;
    bool _continueTextCouldFlash = false;
    bool b = false;
    bool _isLevelGetReward = false;
    bool _isLevelAllComplete = false;
    bool _coinsTaken = false;
    std::vector<std::shared_ptr<MExtraAwardItemComponent>> _getItemComponents;
    // The ticket strip's handler on the archive's item changes while open.
    engine::Subscription _ticketChange;
};

}  // namespace Lurix
