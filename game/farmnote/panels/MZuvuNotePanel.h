// The pass screen. It stands in for the home panel while open and has three tabs: the reward
// track (shown first), the challenges (daily and season lists, their countdowns, the water-drop
// count) and the perks. It keeps its countdowns running, rebuilds the lists when a new day's
// challenges are drawn, closes and returns home once the pass window has ended, and leads to the
// paid-tier offer. Its close button and the back key return home.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "game/base/MPanel.h"
#include "game/farmnote/panels/ZuvuNoteViews.h"

namespace Lurix {

class MArchiveModule;
class MZuvuNoteModule;
class MIntestitialAdModule;
class MZuvuNoteChallengeItem;
class MZuvuNoteRewardItem;
class MZuvuNoteRewardProgressLeft;
class MZuvuNoteRewardProgressMiddle;
class MZuvuNoteRewardProgressRight;
class MPoolUIComponent;

class MZuvuNotePanel : public MPanel {
    ENGINE_TYPE(MZuvuNotePanel, MPanel)

    static constexpr int32_t kNoviceText = 104001;
    static constexpr int32_t kExpertText = 104002;
    static constexpr int32_t kLockedText = 104028;
    static constexpr int32_t kNotOwnedText = 104029;
    // The window is tested once in this many frames.
    static constexpr int32_t kCheckFrames = 30;
    // The track's steps are this wide; from five reached steps it opens scrolled to them.
    static constexpr float kStepWidth = 271;
    static constexpr float kScrollLead = 720;
    static constexpr int32_t kScrollFromSteps = 5;
    static constexpr float kFlightSeconds = 0.7f;
    static constexpr float kClaimSeconds = 0.5f;

    enum class ETab { Rewards, Challenges, Perks };

    MZuvuNotePanel();

    ZuvuNoteView* view() const { return _view.get(); }
    ETab tab() const { return _tab; }
    int32_t itemOldNum() const { return _item_old_num; }
    const std::vector<std::shared_ptr<MZuvuNoteChallengeItem>>& challengeItems() const {
        return _zuvuNoteChallengeItemList;
    }
    const std::vector<std::shared_ptr<MZuvuNoteRewardItem>>& rewardItems() const {
        return _zuvuNoteRewardItemList;
    }

    // The content's x that shows the reached steps: steps x (-271) - 720.
    static float ScrollX(int32_t reachedSteps) {
        return static_cast<float>(reachedSteps) * -kStepWidth - kScrollLead;
    }
    // A perk share as the perks tab shows it: share x 100 in general form, then a bold "%".
    static std::string PerkText(float share);

    void DoStart() override;
    void DoUpdate() override;
    std::vector<std::string> PreLoadComponents(const VArgs& args) override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Opened() override;
    void Close(bool direct = false, bool releaseAtlasWhenClosed = false) override;
    void DoDestroy() override;
    // The back key acts as the close button: the home panel this screen closed opens again.
    void OnKeydownBackspace() override { OnClickCloseButton(); }

    void OnClickTaskButton();
    void OnClickRewardButton();
    void OnClickPerksButton();
    void OnClickCloseButton();
    void OnClickBuyButton();
    void SetChallengeButtonWarn();
    void SetRewardButtonWarn();
    void ObtainWaterAnim(MZuvuNoteChallengeItem* item, const engine::Vector3& start);
    void RollItemNum();
    void OnPurchaseResult(const std::string& result, int32_t key);

    void InitPanel();
    void InitRewardPanel();
    void UpdateRewardScroll();
    void InitPerkText();
    void UpdateLanguage();
    void DestroyRewardItem();

  private:
    void ShowTab(ETab tab);
    void DestroyChallengeItems();
    void Track(const std::shared_ptr<MPoolUIComponent>& item);
    void StopListening();
    void LeaveToHome();
    void UpdateCountdowns();
    void SetWaterSlider();

    engine::Handle<ZuvuNoteView> _view;
    std::shared_ptr<MArchiveModule> _archiveModule;
    std::shared_ptr<MZuvuNoteModule> _zuvuNoteModule;
    std::shared_ptr<MIntestitialAdModule> _intestitialAdModule;
    std::vector<std::shared_ptr<MZuvuNoteChallengeItem>> _zuvuNoteChallengeItemList;
    std::vector<std::shared_ptr<MZuvuNoteRewardItem>> _zuvuNoteRewardItemList;
    std::vector<std::shared_ptr<MZuvuNoteRewardProgressMiddle>> _zuvuNoteProgressMiddleList;
    std::shared_ptr<MZuvuNoteRewardProgressLeft> _zuvuNoteRewardProgressLeft;
    std::shared_ptr<MZuvuNoteRewardProgressRight> _zuvuNoteRewardProgressRight;
    // The drops in flight, given back at the close.
    std::vector<std::shared_ptr<MPoolUIComponent>> _waterItems;
    int32_t _item_old_num = 0;
    bool isTimeOut = false;
    ETab _tab = ETab::Rewards;
    bool _started = false;
    // On the store's purchase results while open.
    engine::Subscription _purchaseSubscription;
};

}  // namespace Lurix
