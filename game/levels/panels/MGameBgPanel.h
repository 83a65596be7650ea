// The full-screen background behind a level's board, chosen from the Scene table by the level
// being played (the event ladder by its event's scene); snow falls on it while the Christmas
// event is the current event.
#pragma once

#include <memory>

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/VView.h"
#include "game/shell/MPanel.h"

namespace Lurix {

class SceneRowData;

class GameBgView : public VView {
    ENGINE_TYPE(GameBgView, VView)

    engine::Handle<engine::RawImage> background;
    engine::Handle<engine::RectTransform> snow_effect;

  protected:
    void BindFields() override;
};

class MGameBgPanel : public MPanel {
    ENGINE_TYPE(MGameBgPanel, MPanel)

    MGameBgPanel() : MPanel("game_bg_panel") {}

    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;

    // Chooses sceneData: the event's scene, or the scene of the active ladder's current level (the
    // level before it past the ladder's end). With neither row it stays empty and says so.
    void GetSceneData();
    // Shows the background image (and the snow while the Christmas event runs).
    void showBackgroud();

    const std::shared_ptr<SceneRowData>& sceneData() const { return _sceneData; }
    // The texture the scene names: its path's file name without the extension.
    static std::string TextureName(const SceneRowData& scene);

  private:
    engine::Handle<GameBgView> _view;
    std::shared_ptr<SceneRowData> _sceneData;
};

}  // namespace Lurix
