// The full-screen background behind a level's board, chosen from the Scene table by the level
// being played (the event ladder by its event's scene); snow falls on it while the Christmas
// event is the current event.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/VView.h"
#include "game/base/MLevelBackground.h"
#include "game/base/MPanel.h"

namespace Lurix {

class SceneRowData;

class GameBgView : public VView {
    ENGINE_TYPE(GameBgView, VView)

    engine::Handle<engine::RawImage> background;
    engine::Handle<engine::RectTransform> snow_effect;

  protected:
    void BindFields() override;
};

class MGameBgPanel : public MPanel, public MLevelBackground {
    ENGINE_TYPE(MGameBgPanel, MPanel)

    MGameBgPanel() : MPanel("game_bg_panel") {}

    // The scene's texture is loaded before the panel opens.
    std::vector<std::string> PreLoadTextures(const VArgs& args) override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;
    void DoDestroy() override;

    // Chooses sceneData: the event's scene, or the scene of the active ladder's current level (the
    // level before it past the ladder's end). With neither row it stays empty and says so.
    void GetSceneData();
    // Shows the background image (and the snow while the Christmas event runs).
    void showBackgroud() override;

    const std::shared_ptr<SceneRowData>& sceneData() const { return _sceneData; }
    // The texture the scene names: its path's file name without the extension.
    static std::string TextureName(const SceneRowData& scene);
    // The short path of the scene's texture in the texture pool.
    static std::string TexturePath(const SceneRowData& scene);
    // The texture the background shows now; empty until it has arrived.
    const std::string& shownTexture() const;

  private:
    // Gives back the texture this opening took from the pool.
    void ReleaseTexture();

    engine::Handle<GameBgView> _view;
    std::shared_ptr<SceneRowData> _sceneData;
    // The pool path held for the background, and the template's plain colour shown without one.
    std::string _heldTexture;
    std::optional<engine::Color> _plainColour;
};

}  // namespace Lurix
