// The scene-switch screen.
#include "game/shell/panels/MOtherLoadingPanel.h"

#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/resources/VAudioModule.h"
#include "framework/resources/VScene.h"
#include "framework/resources/VSceneModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MPanelSlots.h"
#include "game/base/MUIModule.h"
#include "game/base/SoundKey.h"
#include "game/shell/panels/MLoadingDesignEvent.h"

namespace Lurix {

// Covers a scene switch and takes itself away once the target scene is ready. Open fetches the
// home panel and the scene module, Opened stamps the start time, and DoLateUpdate polls each frame
// for a full bar. It then sends the timing event once and requests the close when the scene fits.
// Closed finishes the switch by opening the play panel if the current scene is a gaming one.
ENGINE_TYPE_DEFINE(MOtherLoadingPanel, "Lurix.MOtherLoadingPanel")

namespace {}

MOtherLoadingPanel::MOtherLoadingPanel()
    : VOtherLoadingPanel(MUIModule::GetUIAssetShortPath("other_loading_panel", EUIAsset::Panel)) {}

void MOtherLoadingPanel::DoStart() {
    VOtherLoadingPanel::DoStart();
    _view = OtherLoadingView::FindOn(sceneobject());
    if (OtherLoadingView* view = _view.get()) {
        if (engine::Text* text = view->loading_text.get()) text->setText("Loading...");
    }
}

void MOtherLoadingPanel::Open(bool direct, const VArgs& args) {
    VOtherLoadingPanel::Open(direct, args);
    const auto ui = V::UIModule();
    // Home panel and scene module are held weakly, so each later use has to lock them and cope
    // with their being gone.
    _homePanel = ui ? MHomeScreen::Panel() : nullptr;
    _sceneModule = V::SceneMudule();
    if (OtherLoadingView* view = _view.get()) {
        if (engine::Image* mill = view->windMill_image.get()) mill->sceneObject()->SetActive(false);
    }
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kLoadingOpen);
}

void MOtherLoadingPanel::Opened() {
    VOtherLoadingPanel::Opened();
    // The start stamp that DoLateUpdate hands to the timing event. Clearing _doStatistics with it
    // allows one event for each opening.
    _openedTime = engine::Time::realtimeSinceStartup();
    _doStatistics = false;
}

void MOtherLoadingPanel::DoLateUpdate() {
    VOtherLoadingPanel::DoLateUpdate();
    // An exact comparison: at 0.99, say, nothing is reported or closed and only the leaf turns.
    if (showRate() == 1.0f) {
        const auto ui = V::UIModule();
        const auto scenes = _sceneModule.lock();
        VScene* scene = scenes ? scenes->currentScene().get() : nullptr;
        // The bar is full from the load's last step, which can come frames before the new scene
        // is entered (a loader whose last batch waits for its preloads): the event names the scene
        // the switch went to, so it waits for it.
        if (!_doStatistics && scene != nullptr) {
            // Set before sending, because this branch is reached on every late update while the
            // bar stays full.
            _doStatistics = true;
            MLoadingDesignEvent::Send(
                MLoadingDesignEvent::SwitchName(engine::Application::version(),
                                                MLoadingDesignEvent::CurrentSceneName()),
                _openedTime);
        }
        // The requestClosed test keeps the following frames from asking for the close again while
        // the panel is still on its way out.
        if (ui && ui->IsPanelWillOpened(this) && !requestClosed()) {
            const auto home = _homePanel.lock();
            // A farm scene also needs the home panel to be open, so the screen does not go before
            // there is something to show beneath it. A scene that is neither farm nor gaming does
            // not close the screen from here.
            if (MHomeScreen::IsFarmScene(scene) && home && home->isOpened()) {
                ui->ClosePanel(this, false, nullptr, false);
                MHomeScreen::FocusFarm(scene);
            } else if (MPanelSlots::IsGamingScene(scene)) {
                ui->ClosePanel(this, false, nullptr, false);
            }
        }
    }
    if (OtherLoadingView* view = _view.get()) view->TurnLeaf();
}

void MOtherLoadingPanel::Closed() {
    VOtherLoadingPanel::Closed();
    const auto scenes = _sceneModule.lock();
    // The scene is asked for afresh, as the one seen in DoLateUpdate was not kept. The play panel
    // opens only now, when the loading screen has closed.
    if (scenes && MPanelSlots::IsGamingScene(scenes->currentScene().get())) {
        if (const auto ui = V::UIModule(); ui && MPanelSlots::play) ui->OpenPanel(*MPanelSlots::play, true);
    }
}

}  // namespace Lurix
