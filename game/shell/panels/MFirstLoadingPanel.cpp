// The launch screen.
#include "game/shell/panels/MFirstLoadingPanel.h"

#include "engine/object/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "framework/core/V.h"
#include "framework/core/VCallBackModule.h"
#include "framework/core/VRequiredModule.h"
#include "framework/resources/VAudioModule.h"
#include "framework/resources/VScene.h"
#include "framework/resources/VSceneModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/MFeatureModules.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MLevelModule.h"
#include "game/base/MPanelSlots.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/base/SoundKey.h"
#include "game/shell/panels/MExitPanel.h"
#include "game/shell/panels/MLoadingDesignEvent.h"
#include "game/shell/panels/MLoadingPanel.h"
#include "game/shell/panels/PanelTools.h"

namespace Lurix {

// Drives the launch screen from DoUpdate, which waits for full progress, reports the launch once
// and then acts on the current scene. In the home scene a new player is sent to the first level
// and others get the Play button; in a gaming scene the panel closes itself. Open must come first,
// since it fetches the modules that the later steps reach through weak pointers. Closed opens the
// play panel if a level is running and then has this panel removed from the UI module.
ENGINE_TYPE_DEFINE(MFirstLoadingPanel, "Lurix.MFirstLoadingPanel")

namespace {
using PanelTools::Show;

}  // namespace

MFirstLoadingPanel::MFirstLoadingPanel()
    : VFirstLoadingPanel(MUIModule::GetUIAssetShortPath("first_loading_panel", EUIAsset::Panel)) {}

int32_t MFirstLoadingPanel::completeLaunchCountValue() const {
    // A version with no stored count reads as 0, which marks its first launch.
    return engine::KeyValueStore::GetInt(_completeLaunchCountKey, 0);
}

void MFirstLoadingPanel::setCompleteLaunchCountValue(int32_t value) {
    engine::KeyValueStore::SetInt(_completeLaunchCountKey, value);
    // Saved at once, so the count does not depend on a later save.
    engine::KeyValueStore::Save();
}

void MFirstLoadingPanel::DoStart() {
    VFirstLoadingPanel::DoStart();
    // The version is part of the key, so each new version counts from 0 again.
    _completeLaunchCountKey = engine::Application::version() + "CompleteLaunchCountKey";
    // Every load of the panel passes here; the widgets are set up once per instance.
    MFirstLoadingPanelView* view = GetView<MFirstLoadingPanelView>();
    // The same view again means its Play handler is already attached; adding it twice would run
    // OnPlay twice per tap.
    if (view == nullptr || view == _view.get()) return;
    _view = view;
    // The button's handler holds the panel weakly, so it neither keeps the panel alive nor acts on
    // a destroyed one.
    std::weak_ptr<MFirstLoadingPanel> weak = SharedAs<MFirstLoadingPanel>();
    if (engine::Button* play = view->button_play.get()) {
        Show(play, false);
        play->onClick += [weak] {
            if (const auto self = weak.lock(); self && !self->isDestroyed()) self->OnPlay();
        };
    }
    Show(view->button_facebook.get(), false);
}

void MFirstLoadingPanel::Open(bool direct, const VArgs& args) {
    VFirstLoadingPanel::Open(direct, args);
    const auto ui = V::UIModule();
    // Kept as weak pointers, so this panel does not prolong the modules' lives; each use locks and
    // checks them.
    _uiModule = ui;
    _sceneModule = V::SceneMudule();
    _fbModule = V::Module<MSocialLogin>();
    // The note shows only until this version has completed a launch: with a count of 0 it is
    // visible, with 1 or more it is hidden.
    if (MFirstLoadingPanelView* view = _view.get())
        Show(view->note_text.get(), completeLaunchCountValue() == 0);
    if (const auto statistics = V::Module<MStatisticsModule>())
        statistics->SendFunnelEvent(EFunnelType::loading);
}

void MFirstLoadingPanel::Opened() {
    VFirstLoadingPanel::Opened();
    // Start of the time span that the launch event reports; clearing _doStatistics lets the next
    // full bar report again.
    _openedTime = engine::Time::realtimeSinceStartup();
    _doStatistics = false;
}

void MFirstLoadingPanel::DoUpdate() {
    VFirstLoadingPanel::DoUpdate();
    // Nothing below runs before the bar is exactly full.
    if (showRate() != 1.0f) return;
    // The bar stays full for many frames, but the event and the count belong to one launch, so the
    // flag lets them through once.
    if (!_doStatistics) {
        _doStatistics = true;
        // Read before the count is raised: on a first launch it is 0, the event is named as a
        // first one, and 1 is stored below.
        const int32_t launches = completeLaunchCountValue();
        const bool appLaunch = isAppLaunch;
        // Static, so a later launch screen in the same process no longer reports an application
        // start.
        isAppLaunch = false;
        MLoadingDesignEvent::Send(
            MLoadingDesignEvent::LaunchName(engine::Application::version(), launches == 0, appLaunch,
                                            MLoadingDesignEvent::CurrentSceneName()),
            _openedTime);
        setCompleteLaunchCountValue(launches + 1);
    }
    const auto ui = _uiModule.lock();
    // A panel that is no longer open or due to open must not start a level or show buttons.
    if (!ui || !ui->IsPanelWillOpened(this)) return;
    if (inHomeScene()) {
        const auto archive = V::ArchiveModule<MArchiveModule>();
        // The archive's next level still being the starting one marks a new player, who skips the
        // Play button.
        if (archive && archive->nextLevel() == MDefine::origin_next_level) {
            // The home scene may last several more frames, so the flag keeps the level's panels
            // from being opened again in each.
            if (!_isOpenGamePanel) StartFirstLevel();
        } else if (!_hasShowButtons) {
            ShowButtons();
        }
    } else if (inGamingScene()) {
        // Reached once the level's scene has replaced the home scene; Closed then opens the play
        // panel.
        ui->ClosePanel(this, false, nullptr, false);
        return;
    }
    // Back offers to quit only when the buttons are out and no other panel lies on top, so the
    // quit dialog is not opened over itself.
    if (_hasShowButtons && isOpened() && engine::Input::GetKeyDown(engine::Key::Back) &&
        ui->IsPanelOnTop(this, true)) {
        ui->OpenPanel<MExitPanel>();
    }
}

void MFirstLoadingPanel::StartFirstLevel() {
    _isOpenGamePanel = true;
    // Set before the loading panel opens, so the flag is already in place when that panel starts.
    if (const auto levels = RequiredModule<MLevelModule>()) levels->isGoToGame = true;
    if (const auto ui = _uiModule.lock()) {
        if (MPanelSlots::gameBackground) ui->OpenPanel(*MPanelSlots::gameBackground);
        ui->OpenPanel<MLoadingPanel>();
    }
}

void MFirstLoadingPanel::ShowButtons() {
    // Set even if the view is missing, so DoUpdate does not try again every frame.
    _hasShowButtons = true;
    MFirstLoadingPanelView* view = _view.get();
    if (view == nullptr) return;
    Show(view->progress_bar.get(), false);
    Show(view->note_text.get(), false);
    if (engine::Button* play = view->button_play.get()) {
        Show(play, true);
        MTools::ButtonAppear(play->sceneObject()->rectTransform(), kButtonAppearSeconds);
    }
}

void MFirstLoadingPanel::OnPlay() {
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kButtonClick);
    if (const auto ui = _uiModule.lock()) ui->ClosePanel(this, false, nullptr, false);
    // The camera intro belongs to the home scene; elsewhere Play only closes the panel.
    if (!inHomeScene()) return;
    if (const auto scenes = _sceneModule.lock()) MHomeScreen::FocusFarm(scenes->currentScene().get());
}

void MFirstLoadingPanel::OnConnect() {
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kButtonClick);
    MFirstLoadingPanelView* view = _view.get();
    engine::Image* mask = view ? view->image_mask.get() : nullptr;
    // The mask is optional: without a view or image, null is passed and the connection is still
    // requested.
    if (const auto fb = _fbModule.lock())
        fb->MConnectFacebook(kConnectMaskSeconds, mask ? mask->sceneObject() : nullptr);
}

void MFirstLoadingPanel::Closed() {
    if (const auto ads = V::Module<MInterstitialAds>()) ads->OnFirstLoadingClosed();
    VFirstLoadingPanel::Closed();
    const auto ui = _uiModule.lock();
    // Opened directly, without animation, as the level is already there behind the launch screen.
    if (ui && inGamingScene() && MPanelSlots::play) ui->OpenPanel(*MPanelSlots::play, true);
    // Used once per entry: it leaves the registry on the next update rather than inside its own close.
    const auto callbacks = V::CallBackModule();
    if (!ui || !callbacks) return;
    std::weak_ptr<VUIModule> weakUi = ui;
    std::weak_ptr<VLogic> self = SharedAs<VLogic>();
    // The callback holds both sides weakly and checks them again, because either may be gone by
    // the time it runs.
    callbacks->AddCallBack(0, [weakUi, self](const VArgs&) {
        const auto liveUi = weakUi.lock();
        const auto panel = self.lock();
        if (liveUi && panel && !panel->isDestroyed() && !liveUi->isDestroyed())
            liveUi->RemoveOneLogic(panel, true);
    });
}

bool MFirstLoadingPanel::inHomeScene() const {
    const auto scenes = _sceneModule.lock();
    return scenes && MHomeScreen::IsFarmScene(scenes->currentScene().get());
}

bool MFirstLoadingPanel::inGamingScene() const {
    const auto scenes = _sceneModule.lock();
    // With no scene module both scene tests answer false, so DoUpdate takes neither path and
    // waits.
    return scenes && MPanelSlots::IsGamingScene(scenes->currentScene().get());
}

}  // namespace Lurix
