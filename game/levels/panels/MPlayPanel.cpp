// The board of a level.
#include "game/levels/panels/MPlayPanel.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/math/Vector2.h"
#include "framework/core/V.h"
#include "framework/core/VRequiredModule.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/ui/VUIModule.h"
#include "game/base/EItem.h"
#include "game/base/MLevelModule.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/base/tables/ComboSheetData.h"
#include "game/base/tables/LayoutSheetData.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/levels/panels/MPlayView.h"
#include "game/play/MPlayGame.h"
#include "game/play/views/MPokerCardView.h"
#include "game/shell/panels/MLoadingPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MPlayPanel, "Lurix.MPlayPanel")

namespace {

engine::Vector2 Place(const engine::Handle<engine::RectTransform>& anchor, engine::Vector2 fallback) {
    return anchor ? anchor->anchoredPosition() : fallback;
}

// Half a card of the card template, and the air kept between the desk and its neighbours.
constexpr float kCardHalfHeight = 59;
constexpr float kDeskMargin = 16;
// The card template's width.
constexpr float kCardWidth = 84;
constexpr int32_t kCoinItem = static_cast<int32_t>(EItem::GOLD);
// The award cards stand at this share of the award picture's size when they leave or reach it.
constexpr float kAwardCardShare = 0.8f;
// How long the combo bar's glow and the combo coin effect run.
constexpr float kGlowSeconds = 0.8f;
constexpr float kCoinEffectSeconds = 1.2f;

}  // namespace

std::vector<std::string> MPlayPanel::PreLoadComponents(const VArgs& args) {
    std::vector<std::string> list = MPanel::PreLoadComponents(args);
    for (const char* name :
         {"poker_def", "poker_shadow", "combo_item", "effect_combo_coin", "effect_fly_poker"})
        list.push_back(MUIModule::GetUIAssetShortPath(name, EUIAsset::Component));
    return list;
}

void MPlayPanel::DoStart() {
    MPanel::DoStart();
    _view = GetView<MPlayView>();
}

void MPlayPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    // The instance may have been rebuilt since the start.
    _view = GetView<MPlayView>();
    StartPlay();
}

void MPlayPanel::StartPlay() {
    const auto levels = RequiredModule<MLevelModule>();
    if (!levels) return;
    const auto row = MTools::GetLevelRowByIndex(levels->correspondLevel());
    if (!row) return;
    // Only a level the loading screen prepared is played: it loads the first board's table.
    const auto tables = V::Pool<VSheetDataPool>();
    if (row->layout.empty() || !tables || !tables->GetSheet<LayoutSheetData>(row->layout.front())) return;
    std::weak_ptr<VLogic> weak = weak_from_this();
    MPlayGame::viewFactory = [this, weak]() -> std::shared_ptr<MPokerView> {
        if (weak.expired() || isDestroyed()) return nullptr;
        return NewCardView();
    };
    if (!_view) return;
    const auto started = MPlayGame::CreateGame(
        levels->GetLevelDynamicData(row->key), _view->poker_parent.get(),
        Place(_view->desk_anchor, {0, -200}), Place(_view->repertory_anchor, {330, -330}),
        Place(_view->hand_anchor, {120, -330}), Place(_view->repertory_start_anchor, {-280, -330}),
        Place(_view->repertory_end_anchor, {-70, -330}));
    // A level the play refuses (its error logged) sends the player back home.
    if (!started) {
        if (const auto ui = V::UIModule()) ui->OpenPanel<MLoadingPanel>();
    }
    if (const auto game = MPlayGame::current()) {
        const auto [top, bottom] = DeskBand();
        game->setDeskBand(top, bottom);
        PlaceEffectAnchors(*game);
        // The handlers of the play before came off with it; these go with this one.
        _playSubscriptions.clear();
        _playSubscriptions.emplace_back(
            game, game->onComboAwardPaid,
            engine::Delegate<void(ComboRowData*)>::Bind(this, &MPlayPanel::OnComboAwardPaid));
    }
    // The play runs its per-frame step (the must-draw check and the hints) from this panel's pass.
    if (const auto game = MPlayGame::current()) {
        std::shared_ptr<VLogic> driven = game;
        AddToDirveList(driven);
    }
    WatchPlay(true);
    // A board of several cleared: the banner, then the next board.
    if (const auto game = MPlayGame::current())
        _playSubscriptions.emplace_back(
            game, game->onBoardCleared,
            engine::Delegate<void(int32_t)>::Bind(this, &MPlayPanel::OnBoardCleared));
}

std::pair<float, float> MPlayPanel::DeskBand() const {
    if (!_view || !_view->poker_parent || !_view->top_bar) return {0, 0};
    engine::RectTransform* bar = _view->top_bar.get();
    auto* root = dynamic_cast<engine::RectTransform*>(bar->parent());
    if (root == nullptr) return {0, 0};
    // The bar's lower edge where it rests, whatever its entry or exit animation has done to it.
    const float barBottom = root->rect().yMax() + MPlayView::kTopBarInY - bar->rect().height * bar->pivot().y;
    const engine::Vector3 world = root->TransformPoint(engine::Vector3(0, barBottom, 0));
    const float top = _view->poker_parent->InverseTransformPoint(world).y - kCardHalfHeight - kDeskMargin;
    // The highest of the hand and stock places; a desk card stays a card and a margin above it.
    float handLine = Place(_view->hand_anchor, {0, -330}).y;
    for (const auto* anchor : {&_view->repertory_start_anchor, &_view->repertory_end_anchor})
        handLine = std::max(handLine, Place(*anchor, {0, handLine}).y);
    const float bottom = handLine + 2 * kCardHalfHeight + kDeskMargin;
    return {top, bottom};
}

void MPlayPanel::PlaceEffectAnchors(MPlayGame& game) const {
    if (!_view || !_view->poker_parent) return;
    engine::RectTransform* parent = _view->poker_parent.get();
    const auto local = [parent](engine::Transform* t) {
        engine::Vector3 p = parent->InverseTransformPoint(t->position());
        p.z = 0;
        return p;
    };
    if (_view->current_award_image) {
        // Measured where the bar rests once the in-play screen has brought it in: a pooled panel
        // may still hold the bar where the last level's exit animation left it.
        engine::RectTransform* bar = _view->top_bar.get();
        const engine::Vector2 barWas = bar != nullptr ? bar->anchoredPosition() : engine::Vector2();
        if (bar != nullptr) bar->setAnchoredPosition({barWas.x, MPlayView::kTopBarInY});
        engine::RectTransform* award = _view->current_award_image->sceneObject()->rectTransform();
        game.comboAwardLocalPos = local(award);
        // The card shrinks to most of the picture's width, whatever scales lie between the two.
        const float half = award->rect().width * 0.5f;
        const float pictureWidth = parent->InverseTransformPoint(award->TransformPoint({half, 0, 0})).x -
                                   parent->InverseTransformPoint(award->TransformPoint({-half, 0, 0})).x;
        if (pictureWidth > 0) game.comboAwardScale = pictureWidth / kCardWidth * kAwardCardShare;
        if (bar != nullptr) bar->setAnchoredPosition(barWas);
    }
    if (_view->tool_basket_image) game.toolBasketLocalPos = local(_view->tool_basket_image->transform());
}

void MPlayPanel::OnComboAwardPaid(ComboRowData* step) {
    if (_view && _view->current_award_image) {
        engine::Transform* award = _view->current_award_image->transform();
        auto pulse = engine::Tweens::NewSequence();
        pulse->Append(engine::Tweens::Scale(award, 1.3f, 0.15f));
        pulse->Append(engine::Tweens::Scale(award, 1.0f, 0.15f));
    }
    // The bar's glow starts over for every step reached.
    PlayOnce(_view ? _view->combo_glow.get() : nullptr, kGlowSeconds);
    if (step != nullptr && step->itemID == kCoinItem) CoinComboAnim();
}

void MPlayPanel::CoinComboAnim() {
    // Off and on again: the effect plays from its start.
    PlayOnce(_view ? _view->combo_coin_effect.get() : nullptr, kCoinEffectSeconds);
}

void MPlayPanel::PlayOnce(engine::SceneObject* effect, float seconds) {
    if (effect == nullptr) return;
    effect->SetActive(false);
    effect->SetActive(true);
    engine::Transform* t = effect->transform();
    engine::Tweens::Kill(t);
    t->setLocalScale(engine::Vector3(0.6f, 0.6f, 1));
    auto grow = engine::Tweens::NewSequence();
    // Held by the picture, so that a restart stops the run before it.
    grow->SetTarget(t);
    grow->Append(engine::Tweens::Scale(t, 1.2f, seconds * 0.4f));
    grow->Append(engine::Tweens::Scale(t, 1.0f, seconds * 0.6f));
    // A picture stands in for the particles, so it goes once its run is over; a later restart
    // before then starts the run again.
    engine::Handle<engine::SceneObject> handle(effect);
    grow->OnComplete([handle] {
        if (handle) handle->SetActive(false);
    });
}

void MPlayPanel::OnBoardCleared(int32_t) {
    const auto game = MPlayGame::current();
    const auto ui = V::UIModule();
    const auto gaming = ui ? ui->GetPanel<MGamingPanel>() : nullptr;
    if (!game || !gaming) return;
    game->DeferNextLayout();
    gaming->showChangeLayoutPanel();
}

std::shared_ptr<MPokerCardView> MPlayPanel::NewCardView() {
    engine::SceneObject* parent = _view && _view->poker_parent ? _view->poker_parent->sceneObject() : nullptr;
    auto card = std::make_shared<MPokerCardView>(parent, this);
    std::erase_if(_cardViews, [](const auto& weak) {
        const auto view = weak.lock();
        return !view || view->isDestroyed();
    });
    _cardViews.push_back(card);
    _cardViewsChanged = true;
    return card;
}

std::vector<std::shared_ptr<MPokerCardView>> MPlayPanel::cardViews() const {
    std::vector<std::shared_ptr<MPokerCardView>> alive;
    for (const auto& weak : _cardViews) {
        if (auto view = weak.lock(); view && !view->isDestroyed()) alive.push_back(std::move(view));
    }
    return alive;
}

bool MPlayPanel::DrivenViewGone() const {
    // The list's own hold is the last one when the card has let its view go.
    return std::any_of(_drivenViews.begin(), _drivenViews.end(),
                       [](const auto& view) { return view->isDestroyed() || view.use_count() == 1; });
}

void MPlayPanel::DriveCardViews(void (VLogic::*pass)()) {
    // A pass drives the views alive when it starts; what changes meanwhile waits for the next
    // pass. The list holds them and stays as it is while a pass runs, so none goes down under it.
    if (_drivingCardViews == 0 && (_cardViewsChanged || DrivenViewGone())) {
        _cardViewsChanged = false;
        _drivenViews.clear();
        _drivenViews = cardViews();
    }
    ++_drivingCardViews;
    for (const auto& view : _drivenViews) ((*view).*pass)();
    --_drivingCardViews;
}

void MPlayPanel::DoUpdate() {
    MPanel::DoUpdate();
    DriveCardViews(&VLogic::DoUpdate);
}

void MPlayPanel::DoFixedUpdate() {
    MPanel::DoFixedUpdate();
    DriveCardViews(&VLogic::DoFixedUpdate);
}

void MPlayPanel::DoLateUpdate() {
    MPanel::DoLateUpdate();
    DriveCardViews(&VLogic::DoLateUpdate);
}

void MPlayPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    WatchPlay(false);
    for (engine::SceneObject* effect :
         {_view ? _view->combo_coin_effect.get() : nullptr, _view ? _view->combo_glow.get() : nullptr}) {
        if (effect != nullptr) effect->SetActive(false);
    }
    if (_view && _view->tool_basket_area) _view->tool_basket_area->sceneObject()->SetActive(false);
    if (const auto game = MPlayGame::current()) RemoveFromDirveList({game}, false, false);
    MPlayGame::DestroyGame();
    MPlayGame::viewFactory = nullptr;
    _cardViews.clear();
    _cardViewsChanged = true;
    if (_drivingCardViews == 0) _drivenViews.clear();
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

}  // namespace Lurix
