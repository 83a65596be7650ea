// Cards of the play.
#include "game/play/MUIPoker.h"

#include <algorithm>
#include <string>

#include "framework/core/V.h"
#include "game/base/MDefine.h"
#include "game/play/MPlayGame.h"

namespace Lurix {

// Carries out the moves of a card in two halves: the card's own fields take the new state, and its
// view is told to show it. The deal, hand, collect, discard and face-down moves then raise an
// event, so a listener finds the fields already changed. Desk cards add the cover and sun tests
// that decide whether they may turn face up, and both kinds of card finish the hand move that the
// base starts.
ENGINE_TYPE_DEFINE(MUIPoker, "Lurix.MUIPoker")
ENGINE_TYPE_DEFINE(MUIDeskPoker, "Lurix.MUIDeskPoker")
ENGINE_TYPE_DEFINE(MUIRepertoryPoker, "Lurix.MUIRepertoryPoker")

MUIPoker::MUIPoker(EPokerType type, int32_t value, std::shared_ptr<MPokerView> view)
    : _pokerValue(value), _pokerType(type), _view(std::move(view)) {
    // A null view becomes the shared headless one, so the moves below can call the view without
    // testing it.
    if (!_view) _view = MHeadlessPokerView::Shared();
    _view->Attach(this);
}

void MUIPoker::setSortingOrder(int32_t order) {
    _sortingOrder = order;
    _view->SetSortingOrder(order);
}

void MUIPoker::DoDeal(const engine::Vector3& localPos, float eulerZ, float delay, float duration) {
    _targetLocalPos = localPos;
    _targetEuler = eulerZ;
    _dealDelay = delay;
    _view->Deal(localPos, eulerZ, delay, duration);
    onPokerDealt.Invoke(this);
}

// A result above 0 tells the overrides that the run back from the grass is the whole flight;
// otherwise they start the ordinary one, after the hand event has been raised.
float MUIPoker::ToHand(int32_t value, const engine::Vector3& localPos) {
    (void)value;
    _targetLocalPos = localPos;
    setSortingOrder(MDefine::currentHandPokerOrder);
    // A card that ran into a grass card comes back out along its curve (an undo).
    const float back = _view->RunBackFromGrass(localPos);
    onPokerHand.Invoke(this);
    return back;
}

void MUIPoker::ToCollect(int32_t sortingOrder) {
    setSortingOrder(sortingOrder);
    _view->ToCollect(sortingOrder);
    onPokerCollect.Invoke(this);
}

// Aims at the grass card's last target, and leaves this card's own target as it was.
void MUIPoker::ToGrassDiscard(const MUIPoker& grass, int32_t sortingOrder) {
    setSortingOrder(sortingOrder);
    _view->RunIntoGrass(grass.targetLocalPos());
    onPokerDiscarded.Invoke(this);
}

void MUIPoker::ToDiscard(int32_t sortingOrder) {
    setSortingOrder(sortingOrder);
    _view->ToDiscard(sortingOrder);
    onPokerDiscarded.Invoke(this);
}

void MUIPoker::ToBack() {
    _isFront = false;
    _view->ToBack();
    OnClosed();
    onPokerClose.Invoke(this);
}

void MUIPoker::MoveTo(const engine::Vector3& localPos, float duration, float delay, engine::Ease ease) {
    _targetLocalPos = localPos;
    _view->MoveTo(localPos, duration, delay, ease);
}

void MUIPoker::ScaleTo(float scale, float duration, float delay) {
    _scale = scale;
    _view->ScaleTo(scale, duration, delay);
}

void MUIPoker::FlyCurve(const std::array<engine::Vector3, 3>& points, float delay, float duration) {
    _targetLocalPos = points[2];
    _view->FlyCurve(points, delay, duration);
}

void MUIPoker::Shake() {
    ++_shakeCount;
    _view->Shake();
}

void MUIPoker::SetHighLight(bool on) {
    _highLight = on;
    _view->SetHighLight(on);
}

float MUIPoker::DoBalance(int32_t label) {
    _balanceLabel = label;
    return _view->DoBalance(label);
}

void MUIPoker::SetLayer(int32_t layer) {
    _layer = layer;
    _view->SetLayer(layer);
}

void MUIPoker::Click() {
    onPokerClick.Invoke(this);
}

void MUIPoker::DoDestroy() {
    if (_view) _view->Release();
    VLogic::DoDestroy();
}

// The base is built before the row member, so the type is read while the parameter still holds the
// row. The row must not be null.
MUIDeskPoker::MUIDeskPoker(std::shared_ptr<LayoutRowData> row, int32_t value,
                           std::shared_ptr<MPokerView> view)
    : MUIPoker(static_cast<EPokerType>(row->type), value, std::move(view)), _row(std::move(row)) {
    _isDeskCard = true;
}

std::shared_ptr<MPlayGame> MUIDeskPoker::lockPlay() const {
    return std::static_pointer_cast<MPlayGame>(_game.lock());
}

void MUIDeskPoker::DiscardSelf(MPlayGame* game) {
    ToDiscard(game ? game->NextDiscardOrder() : MDefine::CollectPokerOrderStart);
}

bool MUIDeskPoker::RefusedWild(const char* message) const {
    if (_pokerType != EPokerType::Wild) return false;
    V::LogError(message);
    return true;
}

bool MUIDeskPoker::SearchCovers() const {
    const auto logic = _game.lock();
    // Once the play is gone, no card counts as a cover.
    if (!logic) return false;
    const auto* game = static_cast<const MPlayGame*>(logic.get());
    return std::any_of(_row->prePokerIDS.begin(), _row->prePokerIDS.end(),
                       [&](int32_t id) { return game->IsOnDesk(id); });
}

// A sun lock wins over the row: a card laid face up but locked gives false, while one laid face up
// and only covered gives true.
bool MUIDeskPoker::frontAble() const {
    return !sunLocked() && (_row->isFront || !lockedByPrePoker());
}

void MUIDeskPoker::DoDespel() {
    if (RefusedWild("桌面出现万能牌???")) return;
    _handAble = true;
}

void MUIDeskPoker::UnDespel() {
    if (RefusedWild("桌面出现万能牌？？？")) return;
    _handAble = false;
    _disCardAble = false;
}

// The value counts only on the turn itself: a face-down card given 7 becomes 7, and a second call
// with 9 leaves it 7 and raises no event, though the view is still asked for the time.
float MUIDeskPoker::DoOpen(int32_t value, float delay) {
    if (!_isFront) {
        if (value != 0) _pokerValue = value;
        _isFront = true;
        OnOpened();
        onDeskPokerOpen.Invoke(this);
    }
    return _view->Open(_pokerValue, delay);
}

float MUIDeskPoker::ToHand(int32_t value, const engine::Vector3& localPos) {
    const float back = MUIPoker::ToHand(value, localPos);
    return back > 0 ? back : _view->ToHand(_pokerValue, localPos, true);
}

float MUIRepertoryPoker::ToHand(int32_t value, const engine::Vector3& localPos) {
    _isFront = true;
    // Set before the base call so that listeners of the hand event read the final value: a card
    // holding 0 and given 5 becomes 5, one holding 8 stays 8.
    if (_pokerValue == 0 && value != 0) _pokerValue = value;
    const float back = MUIPoker::ToHand(value, localPos);
    return back > 0 ? back : _view->ToHand(_pokerValue, localPos, false);
}

}  // namespace Lurix
