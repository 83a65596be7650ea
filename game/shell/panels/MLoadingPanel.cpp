// The screen between the home screen and a level.
#include "game/shell/panels/MLoadingPanel.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Camera.h"
#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VAudioModule.h"
#include "framework/resources/VLoadModule.h"
#include "framework/resources/VPoolModule.h"
#include "framework/resources/VSceneModule.h"
#include "framework/ui/VUIModule.h"
#include "framework/ui/VView.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MLevelBackground.h"
#include "game/base/MLevelModule.h"
#include "game/base/MPanelSlots.h"
#include "game/base/MScene.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/base/tables/SceneSheetData.h"
#include "game/shell/panels/MFirstLoadingPanel.h"
#include "game/shell/panels/MLoadingEvents.h"

namespace Lurix {

// Covers the switch between home and level and does the work of each way in two halves. Open looks
// up the level row, Opened picks the way and starts it behind the panel, and Closed finishes the
// same way by opening the screens that come next. Going to a level, the preload decides when the
// panel closes; going home, a short timer does. _goToGame carries the choice from Opened to
// Closed.
ENGINE_TYPE_DEFINE(MLoadingPanel, "Lurix.MLoadingPanel")

namespace {

// The ladders run by events. GoHome uses this to judge the level mode again only after a level
// from one of them.
bool IsSideLadder(ELevel ladder) {
    return ladder == ELevel::ActivityLevels || ladder == ELevel::FestivalLevels ||
           ladder == ELevel::MonthlyLevels;
}

}  // namespace

void MLoadingPanel::DoStart() {
    MPanel::DoStart();
    _view = OtherLoadingView::FindOn(sceneobject());
    if (OtherLoadingView* view = _view.get()) {
        if (engine::Text* text = view->loading_text.get()) text->setText("Loading...");
    }
}

void MLoadingPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    const auto ui = V::UIModule();
    // Held weakly and taken before the switch, so ClosedToHome can tell this home panel that the
    // game came back, if it still exists.
    _homePanel = MHomeScreen::Current();
    if (OtherLoadingView* view = _view.get()) {
        if (engine::Image* mill = view->windMill_image.get()) mill->sceneObject()->SetActive(false);
    }
    const auto levels = V::Module<MLevelModule>();
    // Null without the level module or without a row for the level. GoToGame handles both cases.
    _levelRowData = levels ? MTools::GetLevelRowByIndex(levels->correspondLevel()) : nullptr;
    ResetPreload();
}

void MLoadingPanel::Opened() {
    MPanel::Opened();
    const auto levels = V::Module<MLevelModule>();
    // Copied so that Closed follows the way that was actually started, even if the module's flag
    // changes while the panel is open.
    _goToGame = levels && levels->isGoToGame;
    if (_goToGame) {
        GoToGame();
    } else {
        GoHome();
    }
}

void MLoadingPanel::GoToGame() {
    const auto levels = V::Module<MLevelModule>();
    // A separate copy, because the fallback below serves the music alone. If level 120 has no row,
    // the music comes from the scene of level 119, while _levelRowData stays null for the preload.
    std::shared_ptr<LevelRowData> row = _levelRowData;
    if (!row && levels) {
        // Without its row the level has no layouts to load; the panels still load and the level
        // itself decides what to do.
        V::LogError("找不到关卡 " + std::to_string(levels->correspondLevel()) + " 的数据,不加载布局");
        row = MTools::GetLevelRowByIndex(levels->correspondLevel() - 1);
    }
    if (row) {
        if (const auto scene = V::SheetData<SceneSheetData>()->GetRowData(row->sceneID)) {
            if (const auto audio = V::AudioModule()) audio->Play(scene->music);
        }
    }
    MLoadingEvents* const events = MLoadingEvents::Installed();
    // Marking must come before the event panels close: it marks the events that are open now, and
    // after CloseEventPanels there would be none to mark.
    if (events) events->MarkOpenEvents();
    if (const auto ui = V::UIModule()) {
        if (events) events->CloseEventPanels();
        // The farm's markers follow its camera: they stay off the level's screens.
        ui->ClosePanel(MHomeScreen::SceneTipsPanelType(), true);
    }
    // Given the level's own row, not the music fallback, so a missing level never loads its
    // neighbour's layouts. The panel is passed weakly, as the loads may answer after it is gone.
    StartPreload(_levelRowData, weak_from_this());
    // The farm is not drawn behind the level. GoHome turns this camera on again.
    if (engine::Camera* camera = MHomeScreen::FarmCamera()) camera->setEnabled(false);
    if (const auto bg = MLevelBackground::Current()) bg->showBackgroud();
}

void MLoadingPanel::GoHome() {
    const auto ui = V::UIModule();
    if (ui) {
        const auto play = MPanelSlots::play ? ui->GetPanel(*MPanelSlots::play) : nullptr;
        // An open play panel gets its view switched on again before it is closed below, in case
        // the view was hidden during the level.
        if (play && play->isOpened()) {
            if (VView* view = play->view(); view && view->sceneObject()) view->sceneObject()->SetActive(true);
        }
        // The level's screens, the in-play screen first and the background last.
        for (const engine::TypeInfo* type :
             {MPanelSlots::gaming, MPanelSlots::play, MPanelSlots::balanceLoss, MPanelSlots::balanceWin,
              MPanelSlots::levelReward, MPanelSlots::gameBackground}) {
            if (type) ui->ClosePanel(*type);
        }
        if (MLoadingEvents* const events = MLoadingEvents::Installed()) events->CloseEventPanels();
    }
    if (engine::Camera* camera = MHomeScreen::FarmCamera()) camera->setEnabled(true);
    // Back over the farm, its markers with it (the panel keeps them while it is closed).
    if (ui && MHomeScreen::IsFarmScene(MScene::CurrentScene()))
        ui->OpenPanel(MHomeScreen::SceneTipsPanelType(), true);
    // The farm is shown again after a level, as if it started anew: the tutorial's design events
    // of entering it are sent here too.
    MHomeScreen::FarmGuideDesignEvent();
    const auto levels = V::Module<MLevelModule>();
    // After any other ladder e_level is left as it is.
    if (levels && IsSideLadder(levels->e_level)) levels->JudgeLevelMode();
    // A timer left from an earlier trip home would close the panel too early on this one.
    if (_closeCall) _closeCall->Kill();
    std::weak_ptr<MLoadingPanel> weak = SharedAs<MLoadingPanel>();
    // No preload runs on this way, so OnPreloadDone never comes and the timer closes the panel
    // instead.
    _closeCall = engine::Tweens::DelayedCall(
        kHomeCloseDelay,
        [weak] {
            // The delayed call can outlive the panel, so it locks a weak pointer and gives up if
            // the panel is gone or destroyed.
            const auto self = weak.lock();
            if (!self || self->isDestroyed()) return;
            if (const auto manager = V::UIModule()) manager->ClosePanel(self.get(), false, nullptr, false);
        },
        true);
}

// Reached on the way to a level only. Closing leads to Closed, which opens the level's panel
// through ClosedToGame.
void MLoadingPanel::OnPreloadDone() {
    if (const auto ui = V::UIModule()) ui->ClosePanel(this, false, nullptr, false);
}

void MLoadingPanel::Closed() {
    MPanel::Closed();
    if (_goToGame) {
        ClosedToGame();
    } else {
        ClosedToHome();
    }
    // Cleared after the branch, so the flag still holds while ClosedToGame opens the level's
    // panel, and the next opening goes home unless it is set again.
    if (const auto levels = V::Module<MLevelModule>()) levels->isGoToGame = false;
}

void MLoadingPanel::ClosedToGame() {
    const auto ui = V::UIModule();
    if (!ui) return;
    const auto levels = V::Module<MLevelModule>();
    const ELevel ladder = levels ? levels->e_level : ELevel::AllLevels;
    MLoadingEvents* const events = MLoadingEvents::Installed();
    // The play panel is the fallback: it opens with no events installed or when none of them
    // opened its own panel, so the two never open together.
    if ((!events || !events->OpenMarkedPanel(ladder)) && MPanelSlots::play)
        ui->OpenPanel(*MPanelSlots::play, true);
    // Still open when the first level started straight from the launch.
    ui->ClosePanel<MFirstLoadingPanel>();
}

void MLoadingPanel::ClosedToHome() {
    // The level is over: its layouts go back before the collection, so they can be unloaded.
    ReleaseHeldLayouts();
    // Pools are collected before bundles, so that what the pools let go of no longer counts as in
    // use when unused bundles are dropped.
    if (const auto pools = V::PoolModule()) pools->GC();
    if (const auto load = V::LoadModule()) load->GCUnUseBundle();
    if (const auto statistics = V::Module<MStatisticsModule>()) statistics->purchase_pos.clear();
    // The home panel opens first; the check for a return from a game and the waiting pop-ups
    // follow on top of it.
    if (const auto ui = V::UIModule()) ui->OpenPanel(MHomeScreen::PanelType());
    if (const auto home = _homePanel.lock()) home->CheckGameToHome();
    MHomeScreen::WakePopUps();
    if (MLoadingEvents* const events = MLoadingEvents::Installed()) events->ClearMarks();
}

void MLoadingPanel::DoLateUpdate() {
    MPanel::DoLateUpdate();
    if (OtherLoadingView* view = _view.get()) view->TurnLeaf();
}

void MLoadingPanel::DoDestroy() {
    // Stops a pending home close from firing for a destroyed panel.
    if (_closeCall) _closeCall->Kill();
    _closeCall.reset();
    MPanel::DoDestroy();
}

}  // namespace Lurix
