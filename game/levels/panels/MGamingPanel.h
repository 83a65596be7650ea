// The in-play screen over the board: the coin counter with the shop button, the key counter, the
// combo bar drawn into the board's top bar, the booster buttons, the end-game button, a fold-out
// menu with music, sound and exit, and the board progress of a Monthly level. It follows the play
// (combo, stock, undo, phase and hand changes) and the coin count, slides in and out, sends the
// tutorial's design events of the first three levels and counts play time.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "game/base/EItem.h"
#include "game/base/MGamingScreen.h"
#include "game/base/MPanel.h"
#include "game/base/records/LevelRecords.h"
#include "game/levels/panels/GamingView.h"
#include "game/levels/panels/MBoosterPrice.h"
#include "game/play/MPlayScreen.h"

namespace Lurix {

class ComboItem;
class MGamingDrawer;
class ComboRowData;
class MArchiveModule;
class MPlayGame;
class MPlayView;
class MUIDeskPoker;
class MUIPoker;
enum class EPlayPhase : int32_t;
enum class EOpenFunc : int32_t;
enum class EGuideButton : int32_t;

class MGamingPanel : public MPanel, public MPlayScreen, public MGamingScreen {
    ENGINE_TYPE(MGamingPanel, MPanel)

    static constexpr float kMenuFoldedHeight = 90;
    static constexpr float kMenuOpenHeight = 550;
    static constexpr float kMenuSeconds = 0.25f;
    static constexpr float kButtonSeconds = 0.25f;
    static constexpr float kFullBarSeconds = 0.5f;

    MGamingPanel() : MPanel("gaming_panel") {}

    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;
    void DoUpdate() override;
    void OnKeydownBackspace() override;

    // --- what the rules ask of the screen ---
    bool OpenOverPlay(std::function<void()> entered) override;
    void CloseForWin() override;
    void SetUndoAllowed(bool allowed) override { can_undo = allowed; }
    // --- what the panels closing a level ask of the screen ---
    void ResetVideoOffers() override {
        endGameHasOpenIncentiveVideo = false;
        nohandAddThreePokerIncentiveVideoHasOpen = false;
        endGameAddThreePokerIncentiveVideoHasOpen = false;
    }

    void InStageAnim(std::function<void()> callback);
    void OutStageAnim(std::function<void()> callback);

    // --- handlers of the play and the archive ---
    void OnComboAwardChange(ComboRowData* curData, int32_t curIndex);
    void OnIdlePokerChange(int32_t num);
    void OnUndoAbleChange(bool b);
    void OnGamePhaseChange(MPlayGame* game, EPlayPhase phase);
    void OnHandPockerChange(MUIPoker* poker1, MUIPoker* poker2);
    void OnGoldChange(EItem key, int32_t old, int32_t current);
    // The play's hints: a looping pulse on the wild, undo or +5 button, or its end.
    void OnGuideButton(EGuideButton button, bool show);
    void GuideWild(bool show);
    void GuideUndo(bool show);
    void GuideFivePoker(bool show);
    // Whether a hint pulses at that button now.
    bool guiding(EGuideButton button) const;

    void SetProgressText();
    void OnClickMenuButton();
    void OnClickMusicButton();
    void OnClickSoundButton();
    void OnClickExitButton();
    void CheckMenuButtonClose();
    void OnClickDownPerformance(engine::SceneObject* obj);
    void OnClickUpPerformance(engine::SceneObject* obj);
    void showLossPanel();
    void showChangeLayoutPanel();

    // --- the drawer of picked-up items and sales (MGamingDrawer.cpp) ---
    // A GetItems or GetSales card collected: its icons fly into the drawer; the new icons, or
    // none for another kind, a count of 0 or an unknown sale.
    std::vector<engine::Handle<engine::Image>> GetItemOrSalesToDrawer(MUIDeskPoker* origin) override;
    // Its collection undone: those icons fly back to the card's place and fade out.
    void RemoveItemOrSalesFromDrawer(const std::vector<engine::Handle<engine::Image>>& images,
                                     MUIDeskPoker* origin) override;
    // The level ended: the drawer closes and empties.
    void ClearDrawer();
    MGamingDrawer& drawer();

    // --- boosters, prices and video offers ---
    void OnClickWildButton();
    void OnClickBackStepButton();
    void OnClickAddFiveButton();
    void OnClickAddThreeButton();
    void OnClickMoreCoinButton();
    void OnClickEndGameButton();
    // The level-start video offer.
    void CheckVideo();
    // The lottery bar under the wild button; isPlus counts one more wild card.
    void CountWildProgress(bool isPlus);
    // The price of the next coin purchase of that booster in this level.
    int32_t BoosterPrice(EBooster booster) const;
    void SetBoosterLabel(EBooster booster);
    // The label handler of the three booster items.
    void OnBoosterItemChange(EItem key, int32_t pre, int32_t value);
    // What one level keeps here: purchase counts and the saved combo row.
    void ResetLevelState();
    bool isToolBasketEndGame() const { return _isToolBasketEndGame; }
    // The pictures of the +5 and +3 buttons: each event ladder has its own.
    struct BoosterImages {
        const char* addFive;
        const char* addThree;
    };
    static BoosterImages BoosterImageNames(ELevel ladder);

    // --- state other screens read and write ---
    void setSaved_combo_data(std::shared_ptr<ComboRowData> row) { _saved_combo_data = std::move(row); }
    const std::shared_ptr<ComboRowData>& saved_combo_data() const { return _saved_combo_data; }
    bool menuIsOpen() const { return _menu_is_open; }
    bool isPlayingFullLineAnim() const { return _is_playing_full_line_anim; }
    int32_t handPokerChangeNum() const { return _handPokerChangeNum; }
    const std::vector<std::shared_ptr<ComboItem>>& comboItems() const { return _combo_item_list; }
    GamingView* gamingView() const { return view.get(); }

    int32_t use_back_step_num = 0;
    int32_t use_add_five_num = 0;
    int32_t use_wild_num = 0;
    bool endGameHasOpenIncentiveVideo = false;
    bool nohandAddThreePokerIncentiveVideoHasOpen = false;
    bool endGameAddThreePokerIncentiveVideoHasOpen = false;
    // False while a key card's key flies off; the undo button waits for it.
    bool can_undo = true;

  private:
    void BindBoosters();
    void OpenBoosters();
    void CloseBoosters();
    // Coins short: a sale offer, else (wild and +5 with the stock empty) a video, else the shop.
    void ShortageSteps(int32_t videoKey);
    // Opens the offer dialog of a placement; onWatched gets the award.
    void OpenVideoOffer(int32_t key, const std::string& showEvent, const std::string& clickEvent,
                        std::function<void(const std::vector<int32_t>& award)> onWatched);
    // One from the stock, else one bought at the current price, else (coins short) the shortage
    // steps; then the button's label. use(fromStock, price) does the booster's work and, only when
    // it happened, pays through PayBooster.
    void UseOrBuyBooster(EBooster booster, const std::function<void(bool, int32_t)>& use);
    // The stock item or the coins taken, the purchase counters, the analytics lines, the use
    // counter and the pass's tasks.
    void PayBooster(EBooster booster, bool fromStock, int32_t price);
    // A wild card from a video: the lottery bar and the pass.
    void WildUsed();
    void NoteBooster(int32_t useType, int32_t buyType);
    void CountPlayTime();
    void SetBoosterImages();
    int32_t Owned(EItem item) const;
    const std::vector<int32_t>& PriceList(EBooster booster) const;
    std::vector<int32_t> _wild_pocker_price_list;
    std::vector<int32_t> _back_step_price_list;
    std::vector<int32_t> _add_five_price_list;
    bool _isToolBasketEndGame = false;

    struct SlideStep {
        engine::Handle<engine::RectTransform> rect;
        float y;
        float seconds;
        float delay;
    };
    // Ends the slides of stop at once, then moves each step's rectangle to its anchored y; the
    // callback runs when the last one arrives.
    void Slide(std::vector<engine::TweenPtr>& stop, std::vector<engine::TweenPtr>& running,
               const std::vector<SlideStep>& steps, std::function<void()> callback);
    std::shared_ptr<ComboRowData> ComboRow(int32_t key) const;
    void Subscribe(bool on);
    void SetCoinText();
    void SetToggle(bool music);
    void SendHandChangeDesign();
    static int32_t NextLevel();
    void OnTapOutsideMenu(engine::SceneObject* tapped);
    void AppearButton(const engine::Handle<engine::RectTransform>& area, bool show);
    // The buttons and the combo bar that a player has unlocked; the others stay hidden.
    static bool Unlocked(EOpenFunc func);
    static constexpr float kGuideScale = 1.12f;
    static constexpr float kGuideSeconds = 0.45f;
    void Guide(EGuideButton which, engine::Button* button, bool show);
    std::array<engine::TweenPtr, 3> _guideTweens;
    void ShowByUnlocks();
    // The +3 video button may come in on an empty stock: its offer may show and was not taken.
    bool AddThreeMayShow() const;
    void BringInAddThree();

    engine::Handle<GamingView> view;
    engine::Handle<MPlayView> _playView;
    std::weak_ptr<MArchiveModule> _archiveModule;
    std::vector<std::shared_ptr<ComboItem>> _combo_item_list;
    bool _menu_is_open = false;
    bool _is_playing_full_line_anim = false;
    std::shared_ptr<ComboRowData> _saved_combo_data;
    int32_t _saved_combo_index = 0;
    int32_t _handPokerChangeNum = 0;
    std::vector<engine::TweenPtr> inTweenerList;
    std::vector<engine::TweenPtr> outTweenerList;
    bool _isMusicOpen = true;
    bool _isSoundOpen = true;
    bool _firstOpen = true;
    // The handlers on the archive's and the current play's events while the panel is open.
    std::vector<engine::Subscription> _subscriptions;
    // The booster labels' handler on the archive's item changes.
    engine::Subscription _boosterItemChange;
    std::shared_ptr<MGamingDrawer> _drawer;
    std::weak_ptr<MPlayGame> _drawerPlay;
    void BindDrawer();
    // A new play starts with an empty drawer, also when the last one ended without ClearDrawer.
    void DrawerForPlay(const std::shared_ptr<MPlayGame>& game);
};

}  // namespace Lurix
