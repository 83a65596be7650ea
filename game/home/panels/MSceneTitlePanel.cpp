// The scene title banner.
#include "game/home/panels/MSceneTitlePanel.h"

#include <any>

#include "engine/anim/Tweens.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/ui/VUIModule.h"
#include "game/base/tables/SceneSheetData.h"
#include "game/home/panels/MHomePanel.h"
#include "game/home/panels/SceneTitlePanelView.h"
#include "game/shell/panels/MOtherLoadingPanel.h"

namespace Lurix {

// Slides a banner through three heights, kHidden, kShown and kGone. Open reads the arguments,
// fills in the name, parks the banner and starts the entry; the open type then decides what calls
// FlyOut, either the end of the entry or the closing of an MOtherLoadingPanel. FlyOut closes the
// panel when its tween ends and runs the completion last.
ENGINE_TYPE_DEFINE(MSceneTitlePanel, "Lurix.MSceneTitlePanel")
ENGINE_TYPE_DEFINE(SceneTitlePanelView, "Lurix.SceneTitlePanelView")

namespace {

using StateHandler = engine::Event<VPanel*, EPanelState>::Handler;

// The stored type must be exactly T: a scene key passed as int64_t is not converted and gives the
// fallback. The pointer form of any_cast returns null on a mismatch instead of throwing.
template <class T>
T ArgOr(const VArgs& args, size_t i, T fallback) {
    if (i >= args.size()) return fallback;
    if (const T* value = std::any_cast<T>(&args[i])) return *value;
    return fallback;
}

}  // namespace

void MSceneTitlePanel::DoStart() {
    MPanel::DoStart();
    if (SceneTitlePanelView* built = GetView<SceneTitlePanelView>()) _view = built;
}

void MSceneTitlePanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    // A tween left from the last opening could otherwise go on moving the banner and close the
    // panel during this one.
    KillTween();
    sceneID = ArgOr<int32_t>(args, 0, 0);
    // The mode decides when the banner leaves; taking a number of another type for the other mode
    // would let it leave on its own timer over a loading screen, so such an opening is refused.
    if (args.size() > 1 && !std::any_cast<SceneTitlePanelOpenType>(&args[1])) {
        V::LogError("MSceneTitlePanel: the open type must be a SceneTitlePanelOpenType");
        if (const auto ui = V::UIModule()) ui->ClosePanel<MSceneTitlePanel>(true);
        return;
    }
    openType = ArgOr(args, 1, SceneTitlePanelOpenType::FirstLoadingPanel);
    // Each opening brings its own completion: one without leaves nothing of the last one to run.
    completeCallback = ArgOr<std::function<void()>>(args, 2, nullptr);

    if (_view && _view->scene_name_text) {
        const auto pool = V::Pool<VSheetDataPool>();
        const auto scenes = pool ? pool->GetSheet<SceneSheetData>({}) : nullptr;
        const auto row = scenes ? scenes->GetRowData(sceneID) : nullptr;
        // An unknown scene key clears the text, so the name from an earlier opening does not stay.
        _view->scene_name_text->setText(row ? VTools::GetLanguageText(row->name) : std::string());
    }
    engine::RectTransform* banner = _view ? _view->scene_name_image.get() : nullptr;
    // Set before any tween starts, as a banner used before may still stand at kGone.
    if (banner) banner->setAnchoredPosition({0, kHidden});
    if (!banner) return;

    // The callbacks hold only this weak pointer, so they do not prolong the panel's life. They
    // test it before they touch any member, and isDestroyed covers a panel that is torn down but
    // still referenced.
    std::weak_ptr<VLogic> alive = weak_from_this();
    switch (openType) {
        case SceneTitlePanelOpenType::OtherLoadingPanel:
            if (const auto ui = V::UIModule()) {
                ui->ClosePanel<MHomePanel>();
                if (!_panelStateSubscription.active())
                    _panelStateSubscription =
                        engine::Subscription(ui, ui->onPanelStateChange,
                                             StateHandler::Bind(this, &MSceneTitlePanel::OnPanelStateChange));
            }
            _tween = engine::Tweens::AnchorPosY(banner, kShown, kMoveSeconds);
            _tween->SetEase(engine::Ease::OutBounce);
            break;
        case SceneTitlePanelOpenType::FirstLoadingPanel:
            _tween = engine::Tweens::AnchorPosY(banner, kShown, kMoveSeconds);
            // With the wait in FlyOut this makes 0.75 s in, 0.5 s standing and 0.75 s out, 2 s in
            // all.
            _tween->SetEase(engine::Ease::OutBounce).OnComplete([this, alive] {
                if (alive.expired() || isDestroyed()) return;
                FlyOut(engine::Ease::Unset);
            });
            break;
        default:
            break;
    }
}

void MSceneTitlePanel::FlyOut(engine::Ease ease) {
    engine::RectTransform* banner = _view ? _view->scene_name_image.get() : nullptr;
    if (!banner) return;
    std::weak_ptr<VLogic> alive = weak_from_this();
    _tween = engine::Tweens::AnchorPosY(banner, kGone, kMoveSeconds);
    _tween->SetDelay(kWaitSeconds).SetEase(ease).OnComplete([this, alive] {
        if (alive.expired() || isDestroyed()) return;
        // Taken first: the completion may open this panel again with a new one.
        std::function<void()> done = std::move(completeCallback);
        completeCallback = nullptr;
        // Closed before the completion runs, so that a panel the completion opens again is not
        // closed by this line.
        if (const auto ui = V::UIModule()) ui->ClosePanel<MSceneTitlePanel>();
        if (done) done();
    });
}

void MSceneTitlePanel::OnPanelStateChange(VPanel* panel, EPanelState state) {
    if (panel == nullptr || state != EPanelState::Closed) return;
    // The event reports other panels too, and their closing must not send the banner off.
    if (!panel->GetType().Is(MOtherLoadingPanel::StaticType())) return;
    FlyOut(engine::Ease::OutBounce);
}

void MSceneTitlePanel::Closed() {
    _panelStateSubscription.Reset();
    MPanel::Closed();
}

void MSceneTitlePanel::KillTween() {
    if (_tween) _tween->Kill();
    _tween = nullptr;
}

void MSceneTitlePanel::DoDestroy() {
    // Stopped before the base teardown, because the tween works on a banner that belongs to this
    // panel's view.
    KillTween();
    _panelStateSubscription.Reset();
    MPanel::DoDestroy();
}

}  // namespace Lurix
