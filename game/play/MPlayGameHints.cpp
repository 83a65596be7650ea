// The play object: the per-frame step, the must-draw event and the hints of the first levels.
#include <algorithm>

#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "game/base/MLevelModule.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/play/MPlayGame.h"

namespace Lurix {

namespace {

constexpr float kMustDrawInterval = 1.0f;
constexpr int32_t kHintFrames = 20;
// Seconds without a pointer press or a reset before a hint may show; applied from level 4 on.
constexpr float kHintIdle = 10.0f;
constexpr float kHintInterval = 1.0f;
constexpr int32_t kLastHintLevel = 10;

}  // namespace

void MPlayGame::DoUpdate() {
    VLogic::DoUpdate();
    if (isDestroyed()) return;
    const float now = engine::Time::time();
    if (_playPhase == EPlayPhase::Gaming && now - _preCheckNeedOpenHandTime > kMustDrawInterval) {
        // Stamped whether or not a draw is needed, so the desk is scanned at most about once a
        // second and the request repeats at that pace while no card fits.
        _preCheckNeedOpenHandTime = now;
        if (!_deskPokersList.empty() && !CheckHandPokerDespelAble()) onRequestOperateRepertory.Invoke();
    }
    if (engine::Input::pointerDownThisFrame()) _guide_pre_operate_time = now;
    if (engine::Time::frameCount() % kHintFrames == 0) PlayHints();
}

// Picks one kind of help in order: desk cards that fit, then the front stock card, then the wild
// or five-card button. The undo button can join any of these. HintReset clears what is shown here.
void MPlayGame::PlayHints() {
    const float now = engine::Time::time();
    const auto row = levelRowData();
    const auto levels = _levelModule.lock();
    if (!row || !levels || levels->e_level != ELevel::AllLevels || row->index > kLastHintLevel) return;
    if (row->index >= 4 && now - _guide_pre_operate_time <= kHintIdle) return;
    // Nothing new starts while a hint is showing, while the hint time is still 0, or within a
    // second of the last attempt.
    if (_do_guide || _do_guide_time == 0 || now - _do_guide_time <= kHintInterval) return;

    bool toUndo = false;
    if (!_deskPokersList.empty()) {
        for (const auto& card : _deskPokersList) {
            if (CheckDeskPokerDespelAble(*card)) _guidePokerList.push_back(card);
        }
        // The third level teaches the 8 first.
        const auto isEight = [](const auto& card) { return card->pokerValue() % 100 == 8; };
        // The rank is the value modulo 100, so 108 and 308 both count as an 8. The list is
        // narrowed only if it holds an 8; otherwise all fitting cards stay lit.
        if (row->index == 3 && std::any_of(_guidePokerList.begin(), _guidePokerList.end(), isEight))
            std::erase_if(_guidePokerList, [&](const auto& card) { return !isEight(card); });
        for (const auto& card : _guidePokerList) card->SetHighLight(true);
    }
    if (!_guidePokerList.empty()) {
        toUndo = true;
    } else if (!_deskPokersList.empty() && row->index != 3 && !_repertoryPokerList.empty()) {
        // The front card is the only stock card OperateRepertoryPoker accepts.
        const auto& top = _repertoryPokerList.front();
        top->SetHighLight(true);
        _guidePokerList.push_back(top);
        toUndo = true;
    } else {
        if (!_deskPokersList.empty() && row->index == 3) {
            _guide_wild = true;
            onGuideButton.Invoke(EGuideButton::Wild, true);
        }
        // Offered only when the stock is empty and nothing on the desk fits the hand.
        if (!_guide_five_poker && _repertoryPokerList.empty() && !_deskPokersList.empty() &&
            !CheckHandPokerDespelAble()) {
            _guide_five_poker = true;
            onGuideButton.Invoke(EGuideButton::FivePoker, true);
        }
        toUndo = true;
    }
    // Faults 3, 6, 9 and so on qualify. The test above 0 is needed because 0 modulo 3 is 0 as
    // well.
    if (toUndo && !_guide_five_poker && undoAble() && _fault_count > 0 && _fault_count % 3 == 0 &&
        !_guide_undo) {
        _guide_undo = true;
        onGuideButton.Invoke(EGuideButton::Undo, true);
    }
    // Stays false if nothing was shown, so the next attempt can come after the interval.
    _do_guide = !_guidePokerList.empty() || _guide_five_poker || _guide_undo || _guide_wild;
    _do_guide_time = now;
}

}  // namespace Lurix
