// The play object: the match rule, taps and moves, and the card handlers that keep the piles and
// the visible values in step with the cards.
#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/resources/VAudioModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/MLevelModule.h"
#include "game/base/MOpenModule.h"
#include "game/base/SoundKey.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/play/MPlayGame.h"

namespace Lurix {

namespace {

constexpr float kTapGrace = 0.5f;
constexpr int32_t kShownLayer = 5;
constexpr int32_t kHiddenLayer = 2;
// Cards left face up at the top of the collect pile.
constexpr size_t kCollectShown = 3;
// Room for the ranks a run of desk plays after a draw usually reaches.
constexpr size_t kRankRunReserve = 16;

}  // namespace

// --- the rule ---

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
    return _combos.open();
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
    if (const auto note = _noteModule.lock())
        note->AddZuvuNoteActiveData(static_cast<EZuvuNoteTaskDataType>(type), amount);
    const auto archive = _archive.lock();
    if (!archive) return;
    auto& counters = archive->_currentZuvuNoteDailyTaskStruct._task_data_list;
    if (type >= 0 && static_cast<size_t>(type) < counters.size())
        counters[static_cast<size_t>(type)] += amount;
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
    return _piles.discarded().empty()
               ? MDefine::CollectPokerOrderStart
               : _piles.discarded().back()->sortingOrder() + MDefine::sortingOrderInterval;
}

void MPlayGame::HandToCollect() {
    if (!_handPoker) return;
    const int32_t order = _piles.collected().empty()
                              ? MDefine::CollectPokerOrderStart
                              : _piles.collected().back()->sortingOrder() + MDefine::sortingOrderInterval;
    // The pile takes the card over from the hand as it arrives.
    _handPoker->ToCollect(order);
}

void MPlayGame::CollectToHand() {
    if (_piles.collected().empty()) return;
    const auto card = _piles.TakeCollected();
    if (_piles.collected().size() >= kCollectShown)
        _piles.collected()[_piles.collected().size() - kCollectShown]->SetLayer(kShownLayer);
    card->ToHand(card->pokerValue(), _handPokerLocalPos);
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
    if (FindDeskPoker(card.pokerID()) != &card) return;
    for (const auto& [id, under] : CoverPairsOf(card.pokerID())) {
        auto* found = FindDeskPoker(under);
        if (!found || found->_coverCount < 0) continue;
        auto& covered = *found;
        covered._coverCount += delta;
        // A face-down card left with nothing on it may turn up on the next uncovering pass.
        if (delta < 0 && covered._coverCount == 0 && !covered.isFront()) {
            if (_uncoveredCount == 0) _uncovered = &covered;
            ++_uncoveredCount;
        }
    }
}

void MPlayGame::RemoveFromDesk(MUIDeskPoker& card) {
    if (card._onDesk) AdjustCovers(card, -1);
    card._onDesk = false;
    // A card is on the desk list once.
    const auto at = std::find_if(_deskPokersList.begin(), _deskPokersList.end(),
                                 [&](const auto& desk) { return desk.get() == &card; });
    if (at != _deskPokersList.end()) _deskPokersList.erase(at);
}

void MPlayGame::PushHistory(std::shared_ptr<MUIPoker> card) {
    if (_history.Push(std::move(card))) onUndoAbleChange.Invoke(true);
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

void MPlayGame::OpenCard(MUIDeskPoker& card) {
    int32_t value = card.pokerValue();
    if (value == 0 && MPlayValueDraw::DrawsValue(card.pokerType())) value = GetNextDeskPokerValue();
    // Turning face up raises the card's onDeskPokerOpen, which the play hears.
    card.DoOpen(value, 0);
}

void MPlayGame::OpenUncovered() {
    // After a pass over the whole desk no face-down card may turn up until something frees one:
    // a card leaving uncovers only the cards it lay on, and those are noted as it leaves. Suns,
    // locksets, cards turned face down and boards dealt make the next pass look at the whole
    // desk again. One noted card is looked at alone; the pass keeps desk order for more.
    if (!_openScanAll && _uncoveredCount <= 1) {
        MUIDeskPoker* card = _uncoveredCount == 1 ? _uncovered : nullptr;
        _uncovered = nullptr;
        _uncoveredCount = 0;
        if (!card || !card->onDesk() || card->isFront() || !card->frontAble()) return;
        OpenCard(*card);
        if (card->pokerType() == EPokerType::Sun) SunPokerImpactOthers(card, true);
        return;
    }
    _openScanAll = false;
    _uncovered = nullptr;
    _uncoveredCount = 0;
    // Plain pointers to the face-down cards, in desk order: opening a card changes no list, but
    // the sun's locks must be in place before the second pass looks. A card a sun turns face down
    // is locked by it, so the face-up ones are left out from the start. The list's buffer is
    // reused from move to move (moved out, so that a nested call would take a fresh one).
    auto cards = std::move(_faceDownScratch);
    cards.clear();
    cards.reserve(_deskPokersList.size());
    for (const auto& card : _deskPokersList) {
        if (!card->isFront()) cards.push_back(card.get());
    }
    for (auto* card : cards) {
        if (card->pokerType() != EPokerType::Sun || card->isFront() || !card->frontAble()) continue;
        OpenCard(*card);
        SunPokerImpactOthers(card, true);
    }
    for (auto* card : cards) {
        if (card->isFront() || !card->frontAble()) continue;
        OpenCard(*card);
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
    if (in(_piles.collected()) || in(_piles.discarded())) return;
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
    // The guided tap of the third level: while the hint shows one 8, only that 8 is taken.
    if (_guidePokerList.size() == 1 && _guidePokerList.front()->pokerValue() % 100 == 8 &&
        _guidePokerList.front().get() != &target) {
        const auto row = levelRowData();
        if (row && row->index == 3) return;
    }
    if (!CheckDeskPokerDespelAble(target)) {
        PlaySound(SoundKey::kComboBase);
        target.KillTweens(true);
        target.Shake();
        HintReset();
        return;
    }
    // The move is remembered by the card itself: one share of it, handed to the history.
    auto card = Owned<MUIPoker>(target);
    const auto climbers = IncreaseClimbers(&target);
    int32_t climbs = 0;
    const auto remembered = _combos.current();
    const int32_t stepsBefore = mPlayStatisticsLevelInfo.combo;
    target.DoDespel();
    ++_currentRound;
    CheckPokerValueUseLoop();
    IncreaseCombo();
    bool left = false;
    if (target.handAble()) {
        // Plain pointers to the cards leaving the hand: the piles keep them.
        MUIPoker* const old = _handPoker.get();
        HandToCollect();
        RemoveFromDesk(target);
        target.ToHand(target.pokerValue(), _handPokerLocalPos);
        RankRun().push_back(target.pokerValue() % 100);
        onHandPockerChange.Invoke(_handPoker.get(), old);
        left = true;
        climbs = 1;
    } else if (target.disCardAble()) {
        RemoveFromDesk(target);
        left = true;
        climbs = 1;
    } else if (target.pokerType() == EPokerType::Grass) {
        MUIPoker* const old = _handPoker.get();
        if (old) old->ToGrassDiscard(target, NextDiscardOrder());
        // Remembered for the undo, which sends the new hand card back to the pile it came from:
        // the collect pile may be empty by then, or hold cards again, whichever it was now.
        target._grassReplacedFromStock = _piles.collected().empty();
        if (!target._grassReplacedFromStock) {
            CollectToHand();
        } else {
            OpenRepertoryPoker();
        }
        RankRun().push_back(target.pokerValue() % 100);
        onHandPockerChange.Invoke(_handPoker.get(), old);
        // Increase cards climb for the eaten desk card and for the hand it was replaced by.
        if (AsDesk(old)) ++climbs;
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
    // The step this move completed, for its undo. Told by the step count, not by a change of row:
    // a ladder of one row stays on the same row, and its award must be taken back all the same.
    if (ComboOpen() && remembered && mPlayStatisticsLevelInfo.combo != stepsBefore)
        _history.RememberAward(card, remembered);
    PushHistory(std::move(card));
    CheckGameOver();
    HintReset();
}

void MPlayGame::OperateRepertoryPoker(MUIRepertoryPoker& target) {
    if (_deskPokersList.empty() || (_handPoker && _handPoker->pokerType() == EPokerType::Wild) ||
        _repertoryPokerList.empty() || _repertoryPokerList.front().get() != &target)
        return;
    // The move is remembered by the card itself: one share of it, handed to the history.
    auto card = Owned<MUIPoker>(target);
    PlaySound(_combos.times() == 0 ? SoundKey::kStockDraw : SoundKey::kStockDrawBreak);
    if (ComboOpen()) {
        _history.RememberComboAt(card, _combos.Break());
        onComboAwardChange.Invoke(_combos.current().get(), 0);
    }
    // Drawing while a desk card fits is a fault: those cards shake.
    bool playable = false;
    for (const auto& desk : _deskPokersList) {
        if (!CheckDeskPokerDespelAble(*desk)) continue;
        desk->KillTweens(false);
        desk->Shake();
        playable = true;
    }
    if (playable) {
        ++_fault_count;
        onFault.Invoke(_fault_count);
    }
    MUIPoker* const old = _handPoker.get();
    const auto climbers = IncreaseClimbers(nullptr);
    HandToCollect();
    OpenRepertoryPoker();
    const auto levels = _levelModule.lock();
    if (levels) levels->count_poker_list.emplace_back().reserve(kRankRunReserve);
    onHandPockerChange.Invoke(_handPoker.get(), old);
    if (_handPoker && old && _handPoker->pokerType() != EPokerType::Wild) ClimbIncrease(card, climbers, 1);
    if (_handPoker) {
        ++_currentRound;
        CheckPokerValueUseLoop();
        if (levels) ++levels->flipHandPokerNum;
        AddZuvuNote(static_cast<int32_t>(EZuvuNoteTaskDataType::FlipHandPokerNum), 1);
    }
    PushHistory(std::move(card));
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
    // A desk card dealt back may lock the cards under it by water; the locksets hear the relay.
    if (AsDesk(poker)) CheckWaterState();
    onPokerDeal.Invoke(poker);
}

void MPlayGame::OnPokerClose(MUIPoker* poker) {
    if (AsDesk(poker)) _openScanAll = true;
    PoolOnFaceDown(poker->pokerValue());
}

void MPlayGame::OnPokerCollect(MUIPoker* poker) {
    // Only the top three collected cards stay shown.
    if (_piles.collected().size() >= kCollectShown)
        _piles.collected()[_piles.collected().size() - kCollectShown]->SetLayer(kHiddenLayer);
    // A hand card moves to the pile, leaving no hand.
    _piles.Collect(_handPoker.get() == poker ? std::move(_handPoker) : Owned(*poker));
    PoolOnCollected(poker->pokerValue());
}

void MPlayGame::OnPokerDisCard(MUIPoker* poker) {
    _piles.Discard(_handPoker.get() == poker ? std::move(_handPoker) : Owned(*poker));
    if (_piles.discarded().size() > 1)
        _piles.discarded()[_piles.discarded().size() - 2]->SetLayer(kHiddenLayer);
    PoolOnCollected(poker->pokerValue());
    // The locksets hear the discard below and let go of their chains; the next pass over the desk
    // opens those that nothing covers.
    if (_hasLocksets && poker->pokerType() == EPokerType::Key && AsDesk(poker)) _openScanAll = true;
    onPokerDisCard.Invoke(poker);
}

void MPlayGame::OnPokerHand(MUIPoker* poker) {
    if (_handPoker.get() != poker) _handPoker = Owned(*poker);
    PoolOnHand(poker->pokerValue());
}

void MPlayGame::OnDeskPokerOpen(MUIDeskPoker* poker) {
    PoolOnFaceUp(poker->pokerValue());
}

void MPlayGame::OnPokerValueChange(MUIPoker* poker, int32_t oldValue) {
    PoolOnValueChange(oldValue, poker->pokerValue());
}

}  // namespace Lurix
