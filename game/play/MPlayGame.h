// The play of one level: its boards, the stock and the hand card, the desk cards, the virtual
// deck of 52 values drawn as cards turn face up, the difficulty point and its adjusters, the
// phases from the first board's loading to settlement or teardown, and the events the screens
// around the play listen to. Plain rules: cards move through views whose headless form only
// answers durations, and every delayed step runs on the tween clock.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/VLogic.h"
#include "game/base/MPlayStatisticsLevelInfo.h"
#include "game/play/MDeskIndex.h"
#include "game/play/MPlayCombos.h"
#include "game/play/MPlayPiles.h"
#include "game/play/MPlaySettlement.h"
#include "game/play/MPlayValueDraw.h"
#include "game/play/MUIPoker.h"
#include "game/play/MUndoHistory.h"

namespace engine {
class RectTransform;
}

namespace Lurix {

class ComboRowData;
class LayoutSheetData;
class LevelRowData;
class MArchiveModule;
class MLevelDynamicData;
class MLevelModule;
class MOpenModule;
class MToolBasketModule;
class MZuvuNoteModule;
class Tool_basketRowData;

enum class EPlayPhase : int32_t { Ready = 0, Layouted = 1, Dealing = 2, Gaming = 3, Break = 4, Balabced = 5 };

// The in-play screen's buttons a hint can point at.
enum class EGuideButton : int32_t { FivePoker = 0, Undo = 1, Wild = 2 };

class MPlayGame : public VLogic {
    ENGINE_TYPE(MPlayGame, VLogic)
    // The settlement reads the play's records of the level as it writes them down.
    friend class MPlaySettlement;

    // How a board's table arrives: the pool's asynchronous load by default. The callback gets the
    // short path and the table (null when it did not load).
    using LayoutRequest =
        std::function<void(const std::string& path, const std::string& name,
                           std::function<void(const std::string&, std::shared_ptr<LayoutSheetData>)> done)>;
    using LayoutRelease = std::function<void(const std::string& path)>;
    using ViewFactory = std::function<std::shared_ptr<MPokerView>()>;

    MPlayGame(const std::shared_ptr<MLevelDynamicData>& levelData, engine::RectTransform* rtf,
              engine::Vector2 deskDefPos, engine::Vector2 repertoryDefPos, engine::Vector2 handPos,
              engine::Vector2 repertoryPosStart, engine::Vector2 repertoryPosEnd);

    // Destroys the live play, then builds the new one and requests its first board. A record
    // without its level row or without layouts is refused: null, an error logged.
    static std::shared_ptr<MPlayGame> CreateGame(const std::shared_ptr<MLevelDynamicData>& levelData_,
                                                 engine::RectTransform* rtf, engine::Vector2 deskDefPos_,
                                                 engine::Vector2 repertoryDefPos_, engine::Vector2 handPos_,
                                                 engine::Vector2 repertoryPosStart_,
                                                 engine::Vector2 repertoryPosEnd_);
    static void DestroyGame();
    static std::shared_ptr<MPlayGame> current() { return _instance; }

    // The short path of a layout name; empty for a name that climbs out of the layout folder.
    static std::string LayoutPath(const std::string& layoutName);

    // Hooks for headless runs and tests; ResetHooks returns to the table pool and headless views.
    static inline LayoutRequest layoutRequest;
    static inline LayoutRelease layoutRelease;
    static inline ViewFactory viewFactory;
    // Where the rules' sounds go: the audio module when unset; headless runs set a silent one.
    static inline std::function<void(int32_t)> soundHook;
    static void ResetHooks();

    static inline int32_t useloopInterval = 10;
    static constexpr int32_t _pokerGoldRidix = 2;

    // --- events ---
    engine::Event<int32_t> onRepertoryPokerChange;
    engine::Event<bool> onGameWillOver;
    engine::Event<MPlayGame*, EPlayPhase> onGamePhaseChange;
    engine::Event<ComboRowData*, int32_t> onComboAwardChange;
    engine::Event<bool> onUndoAbleChange;
    engine::Event<MUIPoker*> onUndo;
    engine::Event<MUIPoker*> onPokerDeal;
    engine::Event<MUIPoker*, MUIPoker*> onHandPockerChange;
    engine::Event<> onRequestOperateRepertory;
    engine::Event<int32_t> onFault;
    engine::Event<MUIPoker*> onPokerDisCard;
    // For the screens around the play: a combo step paid its reward (the combo bar's glow, the
    // coin animation); a board was cleared with boards left (the layout-change screen); a hint
    // shows or hides its pointer at a button of the in-play screen.
    engine::Event<ComboRowData*> onComboAwardPaid;
    engine::Event<int32_t> onBoardCleared;
    engine::Event<EGuideButton, bool> onGuideButton;

    // --- getters ---
    std::shared_ptr<LevelRowData> levelRowData() const;
    EPlayPhase playPhase() const { return _playPhase; }
    float gamingDurationTime() const;
    bool isToolBasketSendReward() const { return _isToolBasketSendReward; }
    void setIsToolBasketSendReward(bool value) { _isToolBasketSendReward = value; }
    std::shared_ptr<MUIDeskPoker> GetDeskPokerByPockerID(int32_t pokerID) const;
    // The same card without taking a share of it; null when it is not on the desk.
    const MUIDeskPoker* DeskPokerOnDesk(int32_t pokerID) const {
        auto* card = FindDeskPoker(pokerID);
        return card && card->onDesk() ? card : nullptr;
    }
    int32_t GetDeskPokerCount() const { return static_cast<int32_t>(_deskPokersList.size()); }
    int32_t currentRepertoryCount() const { return static_cast<int32_t>(_repertoryPokerList.size()); }
    std::shared_ptr<MUIRepertoryPoker> GetNextHandPoker() const;
    const std::shared_ptr<MUIPoker>& currentHandPoker() const { return _handPoker; }
    int32_t comboAwardTimes() const { return _combos.times(); }
    const std::shared_ptr<ComboRowData>& currentComboRowData() const { return _combos.current(); }
    engine::Vector3 deskPokerDefLocalPos() const { return _deskPokerDefLocalPos; }
    // The band the desk cards' centres must stay in, as local y of the card parent (top above
    // bottom): below the in-play screen's top bar, above the hand and the stock. Each board is
    // moved up or down to the middle of it when dealt; without a band it lies where its table says.
    void setDeskBand(float top, float bottom) { _deskBand = {top, bottom}; }
    // How far a board whose card centres span rowsTop..rowsBottom moves to sit in the middle of
    // the band; 0 without a band.
    static float DeskShift(float rowsTop, float rowsBottom, std::pair<float, float> band);
    // Where a desk card of that row lies: the row's place, moved with its board.
    engine::Vector3 DeskLocalPos(const LayoutRowData& row) const;
    float deskShift() const { return _deskShift; }
    engine::Vector3 repertoryPokerDefLocalPos() const { return _repertoryPokerDefLocalPos; }
    engine::Vector3 handPokerLocalPos() const { return _handPokerLocalPos; }
    engine::Vector3 repertoryPokerStartLocalPos() const { return _repertoryPokerStartLocalPos; }
    engine::Vector3 repertoryPokerEndLocalPos() const { return _repertoryPokerEndLocalPos; }
    int32_t levelLayoutIndex() const { return _levelLayoutIndex; }
    int32_t curLayoutId() const { return _curLayoutId; }
    int32_t currentDiffultyPoint() const { return _valueDraw.point(); }
    const MPlayStatisticsLevelInfo& statistics() const { return mPlayStatisticsLevelInfo; }
    // The in-play screen counts play time and the +5 uses into it.
    MPlayStatisticsLevelInfo& statistics() { return mPlayStatisticsLevelInfo; }
    const std::vector<std::shared_ptr<MUIDeskPoker>>& deskPokers() const { return _deskPokersList; }
    const std::vector<std::shared_ptr<MUIRepertoryPoker>>& repertoryPokers() const {
        return _repertoryPokerList;
    }
    // The ids of the cards that card lies on, in depth order.
    std::vector<int32_t> nextPokerIDs(int32_t pokerID) const;
    // The same as (card id, id of a card it lies on) pairs, without a copy.
    auto CoverPairsOf(int32_t pokerID) const { return _deskIndex.CoverPairsOf(pokerID); }
    // Whether a desk card of the current board with that id is still on the desk.
    bool IsOnDesk(int32_t pokerID) const { return DeskPokerOnDesk(pokerID) != nullptr; }

    // --- moves ---
    // The tap entry: ignored for collected and discarded cards, in the first half second of play,
    // before the ready flag and outside Gaming.
    void OnPokerClick(MUIPoker* poker);
    // One move: a desk match, a miss, a grass hit or a stock draw.
    void OperatePoker(MUIPoker* target);
    // The wild card booster: with doTry only counts it; without, the hand becomes a wild card
    // and the undo history is emptied.
    bool ReplaceHandByWild(bool doTry);
    // Inline: the moves and the players ask it of every desk card.
    bool CheckDeskPokerDespelAble(const MUIDeskPoker& target) const {
        if (!_handPoker || !target.dispelAble()) return false;
        if (MatchesAnyValue(target.pokerType()) || _handPoker->pokerType() == EPokerType::Wild) return true;
        // CheckDespelAble, read from the rank table.
        return ConnectsToRanks(target.pokerValue(), RankBit(_handPoker->pokerValue()));
    }
    // The kinds a desk card of which matches any hand.
    static constexpr bool MatchesAnyValue(EPokerType type) {
        return type == EPokerType::Key || type == EPokerType::Wild || IsRewardCard(type);
    }
    std::vector<MUIPoker*> GetCurrentDespelAblePokers() const;
    bool CheckHandPokerDespelAble() const;
    // Locks (lock) or frees the cards a sun card names.
    void SunPokerImpactOthers(MUIDeskPoker* sun, bool lock);
    int32_t faultCount() const { return _fault_count; }
    const std::vector<std::shared_ptr<MUIPoker>>& collectPokers() const { return _piles.collected(); }
    const std::vector<std::shared_ptr<MUIPoker>>& discardPokers() const { return _piles.discarded(); }
    // The desk cards among the collected and discarded ones, kept as the piles change.
    int32_t deskCardsInPiles() const { return _piles.deskCards(); }
    const std::vector<int32_t>& showingPokerValues() const { return _valueDraw.showing(); }
    const std::vector<int32_t>& waittingPokerValues() const { return _valueDraw.waiting().values(); }
    int32_t currentRound() const { return _currentRound; }
    int32_t NextDiscardOrder() const;

    // --- card handlers ---
    void OnPokerDeal(MUIPoker* poker);
    void OnPokerClose(MUIPoker* poker);
    void OnPokerCollect(MUIPoker* poker);
    void OnPokerDisCard(MUIPoker* poker);
    void OnPokerHand(MUIPoker* poker);
    void OnDeskPokerOpen(MUIDeskPoker* poker);
    void OnPokerValueChange(MUIPoker* poker, int32_t oldValue);

    // --- stock ---
    // The fan slot of stock index i: the top card on the end anchor, each deeper card 1/18 of the
    // span towards the start anchor, never beyond it; the top card sorted highest.
    static engine::Vector3 FanSlotPosition(const engine::Vector3& start, const engine::Vector3& end,
                                           int32_t i);
    static int32_t FanSlotOrder(int32_t i, int32_t n);
    void AdjustRepertoryPokers();
    // Inserts num new stock cards (normal ones at the bottom, wild ones at the remembered index,
    // on top of an empty stock, else at a random index below the top); empty for 0.
    std::vector<std::shared_ptr<MUIRepertoryPoker>> AddRepertoryPoker(int32_t num, bool isWild);
    std::vector<std::shared_ptr<MUIRepertoryPoker>> AddRepertoryPokerFromDefPos(int32_t num, bool isWild);
    std::vector<std::shared_ptr<MUIRepertoryPoker>> AddToolBasketAwardRepertoryPoker(int32_t num,
                                                                                     bool isWild);
    int32_t GetToolBasketSortingOrder() const;
    void PlayPokerBezier(MUIRepertoryPoker& poker, const engine::Vector3& targetPos, float delay);
    int32_t wildPokerIndexBeforeUndo() const { return _wildPokerIndexBeforeUndo; }
    // Where the tool-basket and combo award cards come from, set by the play panel.
    engine::Vector3 toolBasketLocalPos;
    engine::Vector3 comboAwardLocalPos;
    float comboAwardScale = 0.8f;

    // --- special cards ---
    // A reward card's reward, granted when it is played and taken back by its undo; paid only
    // after a won level.
    void GetSpecialPokerReward(MUIDeskPoker* deskPoker);
    void RemoveSpecialPokerReward(MUIDeskPoker* deskPoker);
    // The stock cards of a GetPokers card: inserted and flown in from the card, or taken back.
    void AddGetPokerRepertoryPoker(MUIDeskPoker* origin);
    void RemoveGetPokerRepertoryPoker(MUIDeskPoker* origin);
    const std::map<int32_t, int32_t>& getItemDict() const { return _getItemDict; }
    int32_t piggyGold() const { return _piggyGold; }
    int32_t salesKey() const { return _salesKey; }
    // The stock cards each played GetPokers card added (empty for a count of 0).
    const std::map<const MUIDeskPoker*, std::vector<std::shared_ptr<MUIRepertoryPoker>>>& getPokerDict()
        const {
        return _getPokerDict;
    }

    // --- undo ---
    bool undoAble() const { return !_history.empty(); }
    bool UnDo();

    // --- combos ---
    void IncreaseCombo();
    std::vector<std::shared_ptr<MUIRepertoryPoker>> AddComboAwardRepertoryPoker(int32_t num, bool isWild);
    void RemoveComboAwardRepertoryPoker(const std::vector<std::shared_ptr<MUIRepertoryPoker>>& removeList);
    int32_t totalGameGetGold() const { return _combos.totalGold(); }
    int32_t comboAwardIndex() const { return _combos.index(); }
    // The combo ladder's state and rules; the play pays what its steps reach.
    const MPlayCombos& combos() const { return _combos; }

    // --- level end ---
    void CheckGameOver();
    void SuccessFlow();
    void SuccessFlowComplete();
    void Balance();
    void GameExitSendData();
    void AdAward(int32_t itemKey, int32_t num);
    int32_t GetPokerShowBalance(const MUIRepertoryPoker& poker) const;
    int32_t GetPokerTotalShowBalance() const;
    int32_t totalBalanceGold() const { return _settlement.totalBalanceGold(); }
    // What the play leaves in the records: its balance, a won level's loot, the double coins.
    MPlaySettlement& settlement() { return _settlement; }
    // The coins of a won level for a stock count, a radix and a random r in [0, 1].
    static int32_t WinGold(int32_t stockCount, int32_t balanceRadix, float r);

    // --- hints ---
    bool doGuide() const { return _do_guide; }
    const std::vector<std::shared_ptr<MUIPoker>>& guidePokers() const { return _guidePokerList; }
    bool guideFivePoker() const { return _guide_five_poker; }
    bool guideUndo() const { return _guide_undo; }
    bool guideWild() const { return _guide_wild; }

    // --- set-up flow ---
    void ClearLevelData();
    void ClearOperateHistroy();
    void OnLayoutSheetDataLoadComplete(const std::string& path,
                                       const std::shared_ptr<LayoutSheetData>& table);
    void ParseLayoutData(const std::shared_ptr<LayoutSheetData>& table);
    void Start();
    void StartToDealDeskPoker();
    void OnPokerDealComplete_Step2();
    void OnDeskOpenCompleteStep_3();
    // The desk is cleared and the level has boards left: the next board's table is requested.
    void LoadNextLayout();
    // Called from an onBoardCleared handler: the screen between the boards asks for the next
    // board itself once it has closed (headless, the next board follows at once).
    void DeferNextLayout() { _nextLayoutDeferred = true; }
    void OnNextLayoutSheetDataLoadComplete(const std::string& path,
                                           const std::shared_ptr<LayoutSheetData>& table);
    void NextLayoutStart();
    // The in-play screen has opened over the first board: play begins.
    void EnterGaming();

    // --- value draw ---
    // The deck's pools and the difficulty point with its adjusters.
    // Inline, as the pool rules below: the moves run them on every card that changes place.
    const MPlayValueDraw& valueDraw() const { return _valueDraw; }
    int32_t GetNextDeskPokerValue() {
        return _valueDraw.DeskValue(_handPoker ? _handPoker->pokerValue() : 0);
    }
    int32_t GetNextRepertoryPokerValue(bool& isOptionList) {
        return _valueDraw.StockValue(_deskPokersList, isOptionList);
    }
    float OpenRepertoryPoker();
    void CheckPokerValueUseLoop();
    // A's argument is not used: the piles tell progress either way.
    void DynamicAdjustDiffultyPointA(bool) { _valueDraw.AdjustA(_piles.deskCards(), _initDeskPokerCount); }
    void DynamicAdjustDiffultyPointB(bool undo) { _valueDraw.AdjustB(undo); }
    // The streak reset of a stock draw.
    void ResetDiffultyStreak() { _valueDraw.ResetStreak(); }
    void DynamicAdjustDiffultyPointC(bool isOptionPoker) { _valueDraw.AdjustC(isOptionPoker); }
    void countTheLimitScore() { _valueDraw.Clamp(); }
    void countToolBasketActDifficultScore(int32_t eItem);
    // The threshold of an option draw: ratio × (1 + d) for o options among w values.
    static float OptionThreshold(int32_t options, int32_t waiting, int32_t difficultyPoint) {
        return MPlayValueDraw::OptionThreshold(options, waiting, difficultyPoint);
    }
    // 1 + d for a difficulty point.
    static float DifficultyFactor(int32_t difficultyPoint) {
        return MPlayValueDraw::DifficultyFactor(difficultyPoint);
    }

    // --- pool rules, run by the moves as cards change place ---
    void PoolOnFaceUp(int32_t value) { _valueDraw.OnFaceUp(value); }
    void PoolOnHand(int32_t value) { _valueDraw.OnHand(value); }
    void PoolOnCollected(int32_t value) { _valueDraw.OnCollected(value, _currentRound); }
    void PoolOnFaceDown(int32_t value) { _valueDraw.OnFaceDown(value); }
    void PoolOnValueChange(int32_t oldValue, int32_t newValue) {
        _valueDraw.OnValueChange(oldValue, newValue);
    }

    // Two values connect when both are card values whose ranks differ by 1 or 12. Inline: every
    // value draw runs it over the whole waiting list.
    static bool CheckDespelAble(int32_t a, int32_t b) { return ValuesConnect(a, b); }
    // A suit 1 to 4 (hundreds) and a rank 1 to 13.
    static bool IsCardValue(int32_t value) { return Lurix::IsCardValue(value); }
    // The rank set of a card value, none for any other value.
    static uint16_t RankBit(int32_t value) { return CardRanksOf(value).rank; }
    // Whether value connects to a card of some rank of the set: CheckDespelAble against each.
    // Read from a table: the value draws ask it of every waiting value.
    static bool ConnectsToRanks(int32_t value, uint16_t ranks) {
        return (CardRanksOf(value).near & ranks) != 0;
    }

    void DoUpdate() override;
    void DoDestroy() override;

  protected:
    void RequestLayout(bool firstBoard);
    static void ReleaseLayout(const std::string& path);
    bool AcceptLayout(const std::string& path, bool loaded);
    void LoadComboRows();
    void BuildDesk(const LayoutSheetData& table, bool laterBoard);
    // The first board's stock, before its deskCards desk cards are laid.
    void BuildStock(size_t deskCards);
    int32_t StockSize() const;
    void SetPhase(EPlayPhase phase, bool raise);
    std::shared_ptr<MUIDeskPoker> MakeDeskCard(const std::shared_ptr<LayoutRowData>& row, int32_t value);
    // Taken by value: the one copy made from the card's own type is the one the play keeps.
    void Wire(std::shared_ptr<MUIPoker> poker);
    // Lets go of a card the play no longer keeps: its events reach the play no more.
    void Unwire(MUIPoker& poker);
    void SubscribeCard(MUIPoker& poker, bool on);
    // A desk card or null, without a dynamic cast: each card class declares its type.
    static MUIDeskPoker* AsDesk(MUIPoker* card) {
        return card && card->isDeskCard() ? static_cast<MUIDeskPoker*>(card) : nullptr;
    }
    // The owning pointer of a card of the play (every card is made shared).
    template <class T>
    static std::shared_ptr<T> Owned(T& card) {
        return std::static_pointer_cast<T>(card.shared_from_this());
    }
    std::shared_ptr<MPokerView> NewView() const;
    void SchedulePhaseStep(float delay, void (MPlayGame::*step)());
    // The desk card with that id; null when none is on the desk.
    MUIDeskPoker* FindDeskPoker(int32_t pokerID) const { return _deskIndex.Find(pokerID); }
    // New stock cards fly in from a place while the others slide to their slots.
    void FlyInAdded(const std::vector<std::shared_ptr<MUIRepertoryPoker>>& added, const engine::Vector3& from,
                    float duration, bool grow);
    // The statistics record's purchase and video figures at the end of a play, then sent.
    void SendEndStatistics(int32_t incentiveVideoValue);
    void OperateDeskPoker(MUIDeskPoker& target);
    void OperateRepertoryPoker(MUIRepertoryPoker& target);
    void HandToCollect();
    // The top collected card back to the hand.
    void CollectToHand();
    void RemoveFromDesk(MUIDeskPoker& card);
    // Each desk card's count of the cards lying on it that are on the desk, counted once a board
    // is built and moved by delta for the cards a card lies on as it leaves or comes back.
    void CountCovers();
    void AdjustCovers(const MUIDeskPoker& card, int32_t delta);
    void DealBack(MUIDeskPoker& card);
    void OpenUncovered();
    // Turns a face-down card up, drawing its value when it has none and its kind draws one.
    void OpenCard(MUIDeskPoker& card);
    void PushHistory(std::shared_ptr<MUIPoker> card);
    void HintReset();
    void DifficultyStepBack();
    void UndoStockDraw(const std::shared_ptr<MUIRepertoryPoker>& card);
    void UndoDeskMove(const std::shared_ptr<MUIDeskPoker>& card);
    void UndoComboAward(MUIDeskPoker& card);
    // A combo step's coins, or their return (a negative amount): the archive's coins and the
    // festival's count of them, and the farm notes.
    void ComboCoins(int32_t amount);
    // Takes back up to n award cards of a kind from the end of the stock; how many were taken.
    int32_t TakeBackAwardCards(int32_t n, bool wild);
    void PlayHints();
    // Special cards: the water locks re-checked, the per-level counts of the kinds.
    void CheckWaterState();
    void CountSpecialKind(EPokerType type);
    // Increase cards that a move may raise: face up on the desk, other than the card played.
    std::vector<std::shared_ptr<MUIDeskPoker>> IncreaseClimbers(const MUIDeskPoker* played) const;
    // Raises each climber times ranks for the move, remembered for its undo, which lowers them.
    void ClimbIncrease(const std::shared_ptr<MUIPoker>& move,
                       const std::vector<std::shared_ptr<MUIDeskPoker>>& climbers, int32_t times);
    void StepBackIncrease(const std::shared_ptr<MUIPoker>& move);
    // One rank up (step 1, king to ace) or down (step -1, ace to king) at the animation's change
    // point; dropped when the card has left the desk or turned face down meanwhile.
    void ChangeIncrease(const std::shared_ptr<MUIDeskPoker>& card, int32_t step);
    // Takes cards out of the stock: they slide to a place and are destroyed; the rest close ranks.
    // Combo award cards shrink to the award's scale on the way; cards of a reward card (back
    // into it) instead fade out as they turn to its angle.
    struct StockCardsAway {
        engine::Vector3 to;
        float scale = 1;
        bool fadeAndTurn = false;
        float eulerZ = 0;
    };
    void RemoveStockCards(const std::vector<std::shared_ptr<MUIRepertoryPoker>>& removeList,
                          const StockCardsAway& away);
    bool ComboOpen() const;
    bool FuncOpen(int32_t func) const;
    static void PlaySound(int32_t id, float delay = 0);
    void AddZuvuNote(int32_t type, int32_t amount);
    std::vector<int32_t>& RankRun();

    std::shared_ptr<MLevelDynamicData> _levelRowData;
    MPlayValueDraw _valueDraw;
    EPlayPhase _playPhase = EPlayPhase::Ready;
    float _enterGamingTime = 0;
    bool _isToolBasketSendReward = false;
    int32_t _initDeskPokerCount = 0;
    std::vector<std::shared_ptr<MUIDeskPoker>> _deskPokersList;
    MDeskIndex _deskIndex;
    std::vector<std::shared_ptr<MUIRepertoryPoker>> _repertoryPokerList;
    MPlayPiles _piles;
    std::vector<MUIDeskPoker*> _faceDownScratch;
    // The next uncovering pass looks at the whole desk; else only at the face-down cards that the
    // cards which left since uncovered (the first of them and how many).
    bool _openScanAll = true;
    MUIDeskPoker* _uncovered = nullptr;
    int32_t _uncoveredCount = 0;
    std::shared_ptr<MUIPoker> _handPoker;
    std::shared_ptr<MUIPoker> _firstHandPoker;
    int32_t _currentRound = 0;
    std::vector<std::shared_ptr<MUIPoker>> _viewObject2PokerDict;
    engine::TweenPtr _flowTweener;
    MPlayCombos _combos;
    MPlayStatisticsLevelInfo mPlayStatisticsLevelInfo;
    std::weak_ptr<MArchiveModule> _archive;
    engine::RectTransform* _pokerParent = nullptr;
    engine::Vector3 _deskPokerDefLocalPos;
    std::pair<float, float> _deskBand{0, 0};
    float _deskShift = 0;
    engine::Vector3 _repertoryPokerDefLocalPos;
    engine::Vector3 _handPokerLocalPos;
    engine::Vector3 _repertoryPokerStartLocalPos;
    engine::Vector3 _repertoryPokerEndLocalPos;
    int32_t _levelLayoutIndex = 0;
    bool _nextLayoutDeferred = false;
    int32_t _curLayoutId = 0;
    std::weak_ptr<MToolBasketModule> _toolBasketModule;
    std::weak_ptr<MOpenModule> _openModule;
    std::weak_ptr<MZuvuNoteModule> _noteModule;
    // Unlocks change only when a level is won: asked once, when the play is created.
    bool _undoBtnOpen = false;
    std::weak_ptr<MLevelModule> _levelModule;
    std::string _layoutSheetDataPath;
    std::shared_ptr<LayoutSheetData> _layoutSheetData;
    std::shared_ptr<Tool_basketRowData> _toolBasketData;
    MUndoHistory _history;
    MPlaySettlement _settlement{*this};
    int32_t _fault_count = 0;
    int32_t _wildPokerIndexBeforeUndo = -1;
    engine::TweenPtr _successTweener;
    float _preCheckNeedOpenHandTime = 0;
    float _guide_pre_operate_time = 0;
    float _do_guide_time = 0;
    bool _do_guide = false;
    std::vector<std::shared_ptr<MUIPoker>> _guidePokerList;
    bool _guide_five_poker = false;
    bool _guide_undo = false;
    bool _guide_wild = false;
    std::map<int32_t, int32_t> _getItemDict;
    int32_t _piggyGold = 0;
    int32_t _salesKey = 0;
    std::map<const MUIDeskPoker*, std::vector<std::shared_ptr<MUIRepertoryPoker>>> _getPokerDict;
    // The event items a reward card added to the level's event counter, taken back by its undo.
    std::map<const MUIDeskPoker*, int32_t> _eventItemDict;
    bool _hasWaterLocks = false;
    // Some increase card was dealt: the moves look for climbers.
    bool _hasIncrease = false;
    bool _hasLocksets = false;

  private:
    static inline std::shared_ptr<MPlayGame> _instance;
};

}  // namespace Lurix
