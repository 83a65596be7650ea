// The play object: the match rule, taps and moves, and the card handlers that keep the piles and
// the visible values in step with the cards.
#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/resources/VAudioModule.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/levels/MLevelModule.h"
#include "game/levels/tables/LevelSheetData.h"
#include "game/play/MPlayGame.h"
#include "game/shell/MArchiveModule.h"
#include "game/shell/MDefine.h"
#include "game/shell/MOpenModule.h"

namespace Lurix {

namespace {

constexpr float kTapGrace = 0.5f;
constexpr int32_t kShownLayer = 5;
constexpr int32_t kHiddenLayer = 2;
// Cards left face up at the top of the collect pile.
constexpr size_t kCollectShown = 3;

bool AnyValue(EPokerType type) {
    switch (type) {
        case EPokerType::Key:
        case EPokerType::Wild:
        case EPokerType::GetItems:
        case EPokerType::GetPokers:
        case EPokerType::GetSales:
        case EPokerType::GetPiggyCoin:
            return true;
        default:
            return false;
    }
}

bool DrawsValue(EPokerType type) {
    switch (type) {
        case EPokerType::Normal:
        case EPokerType::Grass:
        case EPokerType::Lockset:
        case EPokerType::Water:
        case EPokerType::LockedByWater:
        case EPokerType::Increase:
        case EPokerType::Sun:
            return true;
        default:
            return false;
    }
}

}  // namespace

// --- the rule ---

bool MPlayGame::CheckDeskPokerDespelAble(const MUIDeskPoker& target) const {
    if (!_handPoker || !target.dispelAble()) return false;
    if (AnyValue(target.pokerType()) || _handPoker->pokerType() == EPokerType::Wild) return true;
    return CheckDespelAble(target.pokerValue(), _handPoker->pokerValue());
}

std::vector<MUIPoker*> MPlayGame::GetCurrentDespelAblePokers() const {
    std::vector<MUIPoker*> out;
    for (const auto& card : _deskPokersList) {
        if (CheckDeskPokerDespelAble(*card)) out.push_back(card.get());
    }
    return out;
}

bool MPlayGame::CheckHandPokerDespelAble() const {
    return _handPoker && std::any_of(_deskPokersList.begin(), _deskPokersList.end(),
                                     [&](const auto& card) { return CheckDeskPokerDespelAble(*card); });
}

// --- helpers ---

bool MPlayGame::FuncOpen(int32_t func) const {
    const auto open = _openModule.lock();
    return open && open->IsOpen(static_cast<EOpenFunc>(func));
}

bool MPlayGame::ComboOpen() const {
    return _comboSystemOpen;
}

void MPlayGame::PlaySound(int32_t id, float delay) {
    auto play = [id] {
        if (soundHook) {
            soundHook(id);
        } else if (const auto audio = V::AudioModule()) {
            audio->Play(id);
        }
    };
    if (delay <= 0) {
        play();
    } else {
        engine::Tweens::DelayedCall(delay, play);
    }
}

void MPlayGame::AddZuvuNote(int32_t type, int32_t amount) {
    if (const auto note = V::Module<MZuvuNoteModule>())
        note->AddZuvuNoteActiveData(static_cast<EZuvuNoteTaskDataType>(type), amount);
    const auto archive = _archive.lock();
    if (!archive) return;
    auto daily = archive->currentZuvuNoteDailyTaskStruct();
    if (type >= 0 && static_cast<size_t>(type) < daily._task_data_list.size()) {
        daily._task_data_list[static_cast<size_t>(type)] += amount;
        archive->setCurrentZuvuNoteDailyTaskStruct(daily);
    }
}

std::vector<int32_t>& MPlayGame::RankRun() {
    static std::vector<int32_t> none;
    const auto levels = _levelModule.lock();
    if (!levels) {
        none.clear();
        return none;
    }
    if (levels->count_poker_list.empty()) levels->count_poker_list.emplace_back();
    return levels->count_poker_list.back();
}

int32_t MPlayGame::NextDiscardOrder() const {
    return _discardPokerList.empty()
               ? MDefine::CollectPokerOrderStart
               : _discardPokerList.back()->sortingOrder() + MDefine::sortingOrderInterval;
}

void MPlayGame::HandToCollect() {
    if (!_handPoker) return;
    const int32_t order = _collectPokerList.empty()
                              ? MDefine::CollectPokerOrderStart
                              : _collectPokerList.back()->sortingOrder() + MDefine::sortingOrderInterval;
    const auto hand = _handPoker;
    hand->ToCollect(order);
}

void MPlayGame::CollectToHand() {
    if (_collectPokerList.empty()) return;
    const auto card = PileOff(_collectPokerList);
    if (_collectPokerList.size() >= kCollectShown)
        _collectPokerList[_collectPokerList.size() - kCollectShown]->SetLayer(kShownLayer);
    card->ToHand(card->pokerValue(), _handPokerLocalPos);
}

void MPlayGame::PileOn(std::vector<std::shared_ptr<MUIPoker>>& pile, std::shared_ptr<MUIPoker> card) {
    if (AsDesk(card.get())) ++_deskCardsInPiles;
    pile.push_back(std::move(card));
}

std::shared_ptr<MUIPoker> MPlayGame::PileOff(std::vector<std::shared_ptr<MUIPoker>>& pile) {
    auto card = std::move(pile.back());
    pile.pop_back();
    if (AsDesk(card.get())) --_deskCardsInPiles;
    return card;
}

void MPlayGame::CountCovers() {
    for (const auto& card : _deskPokersList) {
        const auto& covers = card->layoutRowData()->prePokerIDS;
        card->_coverCount = static_cast<int32_t>(
            std::count_if(covers.begin(), covers.end(), [this](int32_t id) { return IsOnDesk(id); }));
    }
}

void MPlayGame::AdjustCovers(const MUIDeskPoker& card, int32_t delta) {
    // A card filed under the same id as a later one never counted as on the desk.
    const auto* filed = FindDeskPoker(card.pokerID());
    if (!filed || filed->get() != &card) return;
    for (const auto& [id, under] : std::ranges::equal_range(_pokerID2NextPokerIDListDict, card.pokerID(), {},
                                                            &CoverPairs::value_type::first)) {
        const auto* found = FindDeskPoker(under);
        if (found && (*found)->_coverCount >= 0) (*found)->_coverCount += delta;
    }
}

void MPlayGame::RemoveFromDesk(MUIDeskPoker& card) {
    if (card._onDesk) AdjustCovers(card, -1);
    card._onDesk = false;
    std::erase_if(_deskPokersList, [&](const auto& desk) { return desk.get() == &card; });
}

void MPlayGame::PushHistory(const std::shared_ptr<MUIPoker>& card) {
    _operatePokerHistroyStack.push_back(card);
    if (_operatePokerHistroyStack.size() == 1) onUndoAbleChange.Invoke(true);
}

void MPlayGame::HintReset() {
    if (_do_guide) {
        for (const auto& card : _guidePokerList) card->SetHighLight(false);
        _guidePokerList.clear();
        const std::pair<bool*, EGuideButton> flags[] = {{&_guide_five_poker, EGuideButton::FivePoker},
                                                        {&_guide_undo, EGuideButton::Undo},
                                                        {&_guide_wild, EGuideButton::Wild}};
        for (const auto& [flag, button] : flags) {
            if (!*flag) continue;
            *flag = false;
            onGuideButton.Invoke(button, false);
        }
        _do_guide = false;
    }
    _guide_pre_operate_time = engine::Time::time();
}

void MPlayGame::OpenUncovered() {
    // Plain pointers to the face-down cards, in desk order: opening a card changes no list, but
    // the sun's locks must be in place before the second pass looks. A card a sun turns face down
    // is locked by it, so the face-up ones are left out from the start. The list's buffer is
    // reused from move to move (moved out, so that a nested call would take a fresh one).
    auto cards = std::move(_faceDownScratch);
    cards.clear();
    for (const auto& card : _deskPokersList) {
        if (!card->isFront()) cards.push_back(card.get());
    }
    for (auto* card : cards) {
        if (card->pokerType() != EPokerType::Sun || card->isFront() || !card->frontAble()) continue;
        card->DoOpen(card->pokerValue() != 0 ? card->pokerValue() : GetNextDeskPokerValue(), 0);
        OnDeskPokerOpen(card);
        SunPokerImpactOthers(card, true);
    }
    for (auto* card : cards) {
        if (card->isFront() || !card->frontAble()) continue;
        int32_t value = card->pokerValue();
        if (value == 0 && DrawsValue(card->pokerType())) value = GetNextDeskPokerValue();
        card->DoOpen(value, 0);
        OnDeskPokerOpen(card);
    }
    _faceDownScratch = std::move(cards);
}

// --- taps and moves ---

void MPlayGame::OnPokerClick(MUIPoker* poker) {
    if (!poker) return;
    const auto in = [poker](const std::vector<std::shared_ptr<MUIPoker>>& pile) {
        return std::any_of(pile.begin(), pile.end(),
                           [poker](const auto& card) { return card.get() == poker; });
    };
    if (in(_collectPokerList) || in(_discardPokerList)) return;
    if (engine::Time::time() - _enterGamingTime < kTapGrace || !_isToolBasketSendReward ||
        _playPhase != EPlayPhase::Gaming)
        return;
    OperatePoker(poker);
}

void MPlayGame::OperatePoker(MUIPoker* target) {
    if (!target || _flowTweener || target == _handPoker.get()) return;
    if (auto* desk = AsDesk(target)) {
        OperateDeskPoker(*desk);
    } else if (target->IsA<MUIRepertoryPoker>()) {
        OperateRepertoryPoker(*static_cast<MUIRepertoryPoker*>(target));
    }
}

void MPlayGame::OperateDeskPoker(MUIDeskPoker& target) {
    if (!target.dispelAble() || !target.onDesk()) return;
    const auto row = levelRowData();
    // The guided tap of the third level: while the hint shows one 8, only that 8 is taken.
    if (row && row->index == 3 && _guidePokerList.size() == 1 &&
        _guidePokerList.front()->pokerValue() % 100 == 8 && _guidePokerList.front().get() != &target)
        return;
    if (!CheckDeskPokerDespelAble(target)) {
        PlaySound(10013);
        target.KillTweens(true);
        target.Shake();
        HintReset();
        return;
    }
    const auto card = Owned(target);
    const auto climbers = IncreaseClimbers(&target);
    int32_t climbs = 0;
    const auto remembered = _currentComboRowData;
    const int32_t stepsBefore = mPlayStatisticsLevelInfo.combo;
    target.DoDespel();
    ++_currentRound;
    CheckPokerValueUseLoop();
    IncreaseCombo();
    bool left = false;
    if (target.handAble()) {
        const auto old = _handPoker;
        HandToCollect();
        RemoveFromDesk(target);
        target.ToHand(target.pokerValue(), _handPokerLocalPos);
        RankRun().push_back(target.pokerValue() % 100);
        onHandPockerChange.Invoke(_handPoker.get(), old.get());
        left = true;
        climbs = 1;
    } else if (target.disCardAble()) {
        RemoveFromDesk(target);
        left = true;
        climbs = 1;
    } else if (target.pokerType() == EPokerType::Grass) {
        const auto old = _handPoker;
        if (old) old->ToDiscard(NextDiscardOrder());
        if (!_collectPokerList.empty()) {
            CollectToHand();
        } else {
            OpenRepertoryPoker();
        }
        RankRun().push_back(target.pokerValue() % 100);
        onHandPockerChange.Invoke(_handPoker.get(), old.get());
        // Increase cards climb for the eaten desk card and for the hand it was replaced by.
        if (AsDesk(old.get())) ++climbs;
        if (AsDesk(_handPoker.get()) || (_handPoker && old && _handPoker->pokerType() != EPokerType::Wild))
            ++climbs;
    }
    ClimbIncrease(card, climbers, climbs);
    CheckWaterState();
    if (left) {
        if (target.pokerType() == EPokerType::Sun) SunPokerImpactOthers(&target, false);
        OpenUncovered();
        DynamicAdjustDiffultyPointA(false);
        DynamicAdjustDiffultyPointB(false);
    }
    PushHistory(card);
    // The step this move completed, for its undo. Told by the step count, not by a change of row:
    // a ladder of one row stays on the same row, and its award must be taken back all the same.
    if (ComboOpen() && remembered && mPlayStatisticsLevelInfo.combo != stepsBefore)
        _pokerOperate2ComboAwardListDict[card].push_back(remembered);
    CheckGameOver();
    HintReset();
}

void MPlayGame::OperateRepertoryPoker(MUIRepertoryPoker& target) {
    if (_deskPokersList.empty() || (_handPoker && _handPoker->pokerType() == EPokerType::Wild) ||
        _repertoryPokerList.empty() || _repertoryPokerList.front().get() != &target)
        return;
    const auto card = Owned(target);
    PlaySound(_currentComboAwardTimes == 0 ? 10037 : 10038);
    if (ComboOpen()) {
        _openOperate2ComboInfoDict[card] = {_comboAwardIndex, _currentComboAwardTimes};
        _currentComboAwardTimes = 0;
        onComboAwardChange.Invoke(_currentComboRowData.get(), 0);
        _goldComboTimes = 0;
    }
    const auto playable = GetCurrentDespelAblePokers();
    for (auto* desk : playable) {
        desk->KillTweens(false);
        desk->Shake();
    }
    if (!playable.empty()) {
        ++_fault_count;
        onFault.Invoke(_fault_count);
    }
    const auto old = _handPoker;
    const auto climbers = IncreaseClimbers(nullptr);
    HandToCollect();
    OpenRepertoryPoker();
    if (const auto levels = _levelModule.lock()) levels->count_poker_list.emplace_back();
    onHandPockerChange.Invoke(_handPoker.get(), old.get());
    if (_handPoker && old && _handPoker->pokerType() != EPokerType::Wild) ClimbIncrease(card, climbers, 1);
    if (_handPoker) {
        ++_currentRound;
        CheckPokerValueUseLoop();
        if (const auto levels = _levelModule.lock()) ++levels->flipHandPokerNum;
        AddZuvuNote(static_cast<int32_t>(EZuvuNoteTaskDataType::FlipHandPokerNum), 1);
    }
    PushHistory(card);
    ResetDiffultyStreak();
    CheckGameOver();
    HintReset();
    countTheLimitScore();
}

bool MPlayGame::ReplaceHandByWild(bool doTry) {
    if (!_handPoker || _handPoker->pokerType() == EPokerType::Wild) return false;
    if (doTry) {
        if (const auto levels = _levelModule.lock()) {
            levels->isUserItem = true;
            ++levels->festivalUseWildCardNum;
        }
        return true;
    }
    ++mPlayStatisticsLevelInfo.wildNum;
    const auto old = _handPoker;
    HandToCollect();
    auto wild = std::make_shared<MUIRepertoryPoker>(EPokerType::Wild, 0, NewView());
    Wire(wild);
    wild->DoDeal(_handPokerLocalPos, 0, 0, 0);
    wild->ToHand(0, _handPokerLocalPos);
    onHandPockerChange.Invoke(wild.get(), old.get());
    ClearOperateHistroy();
    HintReset();
    return true;
}

// --- card handlers ---

void MPlayGame::OnPokerDeal(MUIPoker* poker) {
    if (auto* desk = AsDesk(poker)) OnSpecialDeal(*desk);
    onPokerDeal.Invoke(poker);
}

void MPlayGame::OnPokerClose(MUIPoker* poker) {
    PoolOnFaceDown(poker->pokerValue());
}

void MPlayGame::OnPokerCollect(MUIPoker* poker) {
    if (_handPoker.get() == poker) _handPoker.reset();
    // Only the top three collected cards stay shown.
    if (_collectPokerList.size() >= kCollectShown)
        _collectPokerList[_collectPokerList.size() - kCollectShown]->SetLayer(kHiddenLayer);
    PileOn(_collectPokerList, Owned(*poker));
    PoolOnCollected(poker->pokerValue());
}

void MPlayGame::OnPokerDisCard(MUIPoker* poker) {
    if (_handPoker.get() == poker) _handPoker.reset();
    PileOn(_discardPokerList, Owned(*poker));
    if (_discardPokerList.size() > 1) _discardPokerList[_discardPokerList.size() - 2]->SetLayer(kHiddenLayer);
    PoolOnCollected(poker->pokerValue());
    if (poker->pokerType() == EPokerType::Key && AsDesk(poker)) UnlockLocksets();
    onPokerDisCard.Invoke(poker);
}

void MPlayGame::OnPokerHand(MUIPoker* poker) {
    _handPoker = Owned(*poker);
    PoolOnHand(poker->pokerValue());
}

void MPlayGame::OnDeskPokerOpen(MUIDeskPoker* poker) {
    PoolOnFaceUp(poker->pokerValue());
}

void MPlayGame::OnPokerValueChange(MUIPoker* poker, int32_t oldValue) {
    PoolOnValueChange(oldValue, poker->pokerValue());
}

}  // namespace Lurix
