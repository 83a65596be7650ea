// Attribution events of the game, and the reward fly effects: the curve from a start to an end
// screen point, the flying objects along it, and the curve's removal once they are done.
#include "game/base/MTools.h"

#include <algorithm>
#include <memory>

#include "engine/anim/BezierPath.h"
#include "engine/anim/Tweens.h"
#include "engine/device/Attribution.h"
#include "engine/object/Objects.h"
#include "engine/time/LocalZone.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectUtility.h"
#include "framework/core/V.h"
#include "framework/ui/VPanel.h"
#include "game/base/MArchiveModule.h"
#include "game/base/effects/EffectFlyCoin.h"
#include "game/base/effects/EffectFlyStar.h"
#include "game/base/effects/EffectFlyTicket.h"
#include "game/base/effects/MEffectComboCoin.h"
#include "game/base/tables/Adjust_statisticsSheetData.h"

namespace Lurix {

int32_t MTools::SecondsUntil(int64_t endTicks, int64_t nowTicks) {
    // If the subtraction does not fit in 64 bits, the order of the two operands still gives its
    // sign, so the difference is held at the matching end of the range.
    int64_t ticks = 0;
    if (__builtin_sub_overflow(endTicks, nowTicks, &ticks))
        ticks = endTicks > nowTicks ? INT64_MAX : INT64_MIN;
    // Integer division drops the fraction towards zero: 0.9 s left reads as 0, and 1.9 s past
    // reads as -1.
    const int64_t seconds = ticks / engine::DateTime::TicksPerSecond;
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX));
}

// Both wall times become UTC before the subtraction. If the clocks go forward an hour between
// 01:30 and 03:30, the result is 3600, where SecondsUntil gives 7200.
int32_t MTools::RealSecondsUntil(int64_t endTicks, int64_t nowTicks) {
    const int64_t end = engine::LocalZone::ToUtc(engine::DateTime(endTicks)).ticks();
    const int64_t now = engine::LocalZone::ToUtc(engine::DateTime(nowTicks)).ticks();
    return SecondsUntil(end, now);
}

namespace {

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

// The one instance is built with the header's defaults on the first call and handed out by
// reference, so a changed token takes effect at the next AdjustRemain.
MTools::AdjustTokens& MTools::adjustTokens() {
    static AdjustTokens tokens;
    return tokens;
}

// The loaders fill a dictionary only while it is empty, so without this clearing the next game
// would go on reading the rows of the previous one's tables.
void MTools::ResetForTests() {
    _adjustStatisticsDic.clear();
    _levelIndex2RowDict.clear();
    _christmasIndex2RowDict.clear();
    _expertIndex2RowDict.clear();
    _festivalIndex2RowDict.clear();
    _monthlyIndex2RowDict.clear();
    appearSeq.reset();
    disAppearSeq.reset();
    adjustTokens() = AdjustTokens{};
}

void MTools::SendAdjustEvent(const std::string& token) {
    engine::Attribution::TrackEvent(token);
}

void MTools::GetAdjustStatisticsData() {
    // A filled dictionary counts as loaded. A table without rows leaves it empty, so the next
    // lookup tries again.
    if (!_adjustStatisticsDic.empty()) return;
    const auto table = V::SheetData<Adjust_statisticsSheetData>();
    for (const auto& row : table->rows())
        _adjustStatisticsDic[row->type].emplace_back(row->value, row->token);
}

// Loads the dictionary on first use. When two rows of a type share a value, the earlier row wins.
// The pointer leads into the dictionary and dangles once ResetForTests clears it.
const std::string* MTools::FindToken(int32_t type, int32_t num) {
    if (_adjustStatisticsDic.empty()) GetAdjustStatisticsData();
    const auto it = _adjustStatisticsDic.find(type);
    if (it == _adjustStatisticsDic.end()) return nullptr;
    for (const auto& [value, token] : it->second) {
        if (value == num) return &token;
    }
    return nullptr;
}

// Only an exact match sends, and no record is kept: a second call with the same number sends
// again, and a number that skips a table value sends nothing for it.
void MTools::SendExact(int32_t type, int32_t num) {
    if (const std::string* token = FindToken(type, num)) SendAdjustEvent(*token);
}

// Two separate reports: the table's type 1 event for exactly this day, and a band event sent once
// per archive. Day 16 looks for a row of value 16, then sends remain15To29 unless the archive
// already lists it.
void MTools::AdjustRemain(int32_t days) {
    SendExact(1, days);
    const auto& tokens = adjustTokens();
    const std::string* band = nullptr;
    // The bands are tested from the highest down, so the first match is the right one. Below 3
    // days band stays null and only the exact event can go out.
    if (days >= 30) {
        band = &tokens.remain30Plus;
    } else if (days >= 15) {
        band = &tokens.remain15To29;
    } else if (days >= 7) {
        band = &tokens.remain7To14;
    } else if (days >= 3) {
        band = &tokens.remain3To6;
    }
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!band || !archive || Contains(archive->_everSendAdjustToken, *band)) return;
    SendAdjustEvent(*band);
    archive->_everSendAdjustToken.push_back(*band);
}

// Unlike SendExact, this catches up on missed values. With rows 1, 3 and 5 and num 4, it sends 1
// and 3; 5 follows once num reaches it. The archive remembers the values sent, not the tokens.
void MTools::AdjustPurchaseCount(int32_t num) {
    if (_adjustStatisticsDic.empty()) GetAdjustStatisticsData();
    const auto it = _adjustStatisticsDic.find(7);
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (it == _adjustStatisticsDic.end() || !archive) return;
    for (const auto& [value, token] : it->second) {
        if (value <= num && !Contains(archive->HasSendPurchaseCount, value)) {
            SendAdjustEvent(token);
            archive->HasSendPurchaseCount.push_back(value);
        }
    }
}

// Catches up like AdjustPurchaseCount, but remembers tokens, in the same archive list as the bands
// of AdjustRemain, so two rows with one token send it once.
void MTools::AdjustPay(int32_t num) {
    if (_adjustStatisticsDic.empty()) GetAdjustStatisticsData();
    const auto it = _adjustStatisticsDic.find(12);
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (it == _adjustStatisticsDic.end() || !archive) return;
    // Sorting a copy leaves the dictionary in the table's row order. The highest value goes first:
    // with rows 5, 10 and 20 and num 12, the event of 10 is sent before that of 5. Equal values
    // keep their row order.
    auto pairs = it->second;
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [value, token] : pairs) {
        if (value <= num && !Contains(archive->_everSendAdjustToken, token)) {
            SendAdjustEvent(token);
            archive->_everSendAdjustToken.push_back(token);
        }
    }
}

// --- reward fly effects ---
namespace {
// How long the curve stays on the parent: past the flight of every object of the effect.
constexpr float kCurveSeconds = 5.0f;
// Only the curve's lifetime; the combo callback is run by the coin itself, not by this timer.
constexpr float kComboCurveSeconds = 1.0f;
constexpr float kCoinInterval = 0.05f;
}  // namespace

// Adds a new path component to parent's object on each call, so flights at the same time do not
// share one. The caller must pass the result to RemoveFlyCurveAfter, and may use start only when
// the result is not null.
engine::BezierPath* MTools::MakeFlyCurve(engine::Vector3 startScreenPos, engine::Vector3 endScreenPos,
                                         engine::RectTransform* parent, engine::Camera* camera,
                                         engine::Vector3 handle1, engine::Vector3 handle2, bool comboArc,
                                         engine::Vector2& start) {
    if (parent == nullptr || parent->sceneObject() == nullptr) return nullptr;
    // A point off the parent's plane counts as its origin.
    engine::Vector2 end;
    start = {};
    engine::RectUtility::ScreenToLocal(*parent, startScreenPos.xy(), camera, start);
    engine::RectUtility::ScreenToLocal(*parent, endScreenPos.xy(), camera, end);
    const engine::Vector2 span = end - start;
    // From (0, 0) to (300, 600) the plain arc bends at (198, 198). The combo arc bends at (150,
    // -100), whatever the height of the end point.
    const engine::Vector2 middle = comboArc ? start + engine::Vector2(0.5f * span.x, -100)
                                            : start + engine::Vector2(0.66f * span.x, 0.33f * span.y);

    auto* curve = parent->sceneObject()->AddComponent<engine::BezierPath>();
    curve->setClosed(false);
    curve->AddPoint({engine::Vector3(start, 0), {}, {}});
    curve->AddPoint(
        {engine::Vector3(middle, 0), engine::Vector3(handle1.xy(), 0), engine::Vector3(handle2.xy(), 0)});
    curve->AddPoint({engine::Vector3(end, 0), {}, {}});
    return curve;
}

void MTools::RemoveFlyCurveAfter(engine::BezierPath* curve, float seconds) {
    // The parent may be destroyed, with its curve, before the delay ends. The handle then reads as
    // null, where a raw pointer would dangle.
    engine::Handle<engine::BezierPath> handle(curve);
    engine::Tweens::DelayedCall(
        seconds,
        [handle] {
            if (engine::BezierPath* c = handle.get()) engine::Object::Destroy(c);
        },
        true);
}

// All coins share one curve. Coin i starts i * 0.05 s after the call, so ten coins have all
// started after 0.45 s. With a coinNum of 0 or less, the curve is still made and removed, but no
// coin flies.
void MTools::PlayFlyCoinEffect(engine::Vector3 startScreenPos, engine::Vector3 endScreenPos,
                               engine::RectTransform* parent, VPanel* panel, engine::Camera* camera,
                               engine::Vector3 handle1, engine::Vector3 handle2, int32_t coinNum) {
    engine::Vector2 start;
    engine::BezierPath* curve =
        MakeFlyCurve(startScreenPos, endScreenPos, parent, camera, handle1, handle2, false, start);
    if (curve == nullptr) return;
    const engine::Handle<engine::BezierPath> curveHandle(curve);
    const engine::Handle<engine::RectTransform> parentHandle(parent);
    // The panel only lends its atlas; a coin that starts after the panel is gone goes without.
    const std::weak_ptr<VLogic> weakPanel =
        panel != nullptr ? panel->weak_from_this() : std::weak_ptr<VLogic>();
    // Each delayed coin gets its own copy of this lambda, which holds no raw pointers, because
    // curve, parent and panel can all disappear before its turn.
    auto launch = [curveHandle, parentHandle, weakPanel, start] {
        if (!curveHandle || !parentHandle) return;
        const auto owner = weakPanel.lock();
        // A panel that is gone gives a null owner, and the cast of null is null, so Create gets no
        // panel. While it lives, owner keeps it alive through Create.
        auto* livePanel = dynamic_cast<VPanel*>(owner.get());
        EffectFlyCoin::Create(curveHandle.get(), parentHandle.get(), livePanel)->PlaceAt(start);
    };
    for (int32_t i = 0; i < coinNum; ++i) {
        if (i == 0) {
            launch();
        } else {
            engine::Tweens::DelayedCall(kCoinInterval * static_cast<float>(i), launch, true);
        }
    }
    RemoveFlyCurveAfter(curve, kCurveSeconds);
}

// Effect must offer a static Create(curve, parent, panel) whose result has PlaceAt. Everything
// runs within this call, so raw pointers are enough here, unlike for the delayed coins.
template <class Effect>
void MTools::PlayOneFlyEffect(engine::Vector3 startScreenPos, engine::Vector3 endScreenPos,
                              engine::RectTransform* parent, VPanel* panel, engine::Camera* camera,
                              engine::Vector3 handle1, engine::Vector3 handle2) {
    engine::Vector2 start;
    engine::BezierPath* curve =
        MakeFlyCurve(startScreenPos, endScreenPos, parent, camera, handle1, handle2, false, start);
    if (curve == nullptr) return;
    Effect::Create(curve, parent, panel)->PlaceAt(start);
    RemoveFlyCurveAfter(curve, kCurveSeconds);
}

void MTools::PlayFlyStarEffect(engine::Vector3 startScreenPos, engine::Vector3 endScreenPos,
                               engine::RectTransform* parent, VPanel* panel, engine::Camera* camera,
                               engine::Vector3 handle1, engine::Vector3 handle2) {
    PlayOneFlyEffect<EffectFlyStar>(startScreenPos, endScreenPos, parent, panel, camera, handle1, handle2);
}

void MTools::PlayFlyTicketEffect(engine::Vector3 startScreenPos, engine::Vector3 endScreenPos,
                                 engine::RectTransform* parent, VPanel* panel, engine::Camera* camera,
                                 engine::Vector3 handle1, engine::Vector3 handle2) {
    PlayOneFlyEffect<EffectFlyTicket>(startScreenPos, endScreenPos, parent, panel, camera, handle1, handle2);
}

void MTools::PlayComboCoinEffect(engine::Vector3 startScreenPos, engine::Vector3 endScreenPos,
                                 engine::RectTransform* parent, VPanel* panel, engine::Camera* camera,
                                 engine::Vector3 handle1, engine::Vector3 handle2,
                                 std::function<void()> callback) {
    engine::Vector2 start;
    engine::BezierPath* curve =
        MakeFlyCurve(startScreenPos, endScreenPos, parent, camera, handle1, handle2, true, start);
    // Without a curve there is no coin, so callback does not run; a caller must not rely on it
    // when parent may be null.
    if (curve == nullptr) return;
    // The wrapper gives the coin something callable even when the caller passed no callback;
    // calling an empty std::function would throw.
    auto coin = MEffectComboCoin::Create(curve, parent, [callback = std::move(callback)] {
        if (callback) callback();
    });
    if (panel != nullptr) coin->RecoverSprites(panel->spriteAtlas());
    coin->PlaceAt(start);
    RemoveFlyCurveAfter(curve, kComboCurveSeconds);
}

}  // namespace Lurix
