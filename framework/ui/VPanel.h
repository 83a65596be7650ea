// The base of every screen and dialog: a logic registered once by type in the panel manager,
// with its own canvas and camera, an instance of its template, the assets listed for it and its
// four-state machine. Only the panel manager loads, opens and closes panels.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/PointerRaycaster.h"
#include "framework/core/VArgs.h"
#include "framework/core/VLogic.h"
#include "framework/resources/VSpriteAtlasCollector.h"

namespace engine {
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace Lurix {

class VPanelMachine;
class VView;

enum class EPanelState { Closed = 0, Opening = 1, Opened = 2, Closing = 3 };

class VPanel : public VLogic {
    ENGINE_TYPE(VPanel, VLogic)

    using CallBack = std::function<void(VPanel*)>;
    static constexpr int32_t kDynamicDepth = INT32_MIN;

    engine::Event<VPanel*, EPanelState> onPanelStateChange;

    explicit VPanel(std::string templatePath = {}, int32_t fixDepth = kDynamicDepth);
    ~VPanel() override;

    engine::Canvas* canvas() const { return _canvas.get(); }
    engine::CanvasScaler* canvasScale() const { return _canvasScale.get(); }
    engine::Camera* camera() const { return _camera.get(); }
    engine::PointerRaycaster* graphicRaycaster() const { return _graphicRaycaster.get(); }
    engine::SceneObject* sceneobject() const { return _sceneobject.get(); }
    engine::RectTransform* rectTransform() const { return _rectTransform.get(); }
    engine::Animator* animator() const { return _animator.get(); }
    engine::CanvasGroup* canvasGroup() const { return _canvasGroup.get(); }
    VView* view() const;
    const std::shared_ptr<VPanelMachine>& machine() const { return _machine; }

    bool requestOpened() const { return _requestOpened; }
    bool requestClosed() const { return _requestClosed; }
    bool isOpening() const { return _requestOpened; }
    bool isClosing() const { return _requestClosed; }
    bool isOpened() const;
    // True as well for a panel whose machine has no state yet (never opened).
    bool isClosed() const;
    const std::string& templateName() const { return _templateName; }
    const std::string& panelTemplatePath() const { return _templatePath; }
    int32_t fixDepth() const { return _fixDepth; }
    bool hasDynamicDepth() const { return _fixDepth == kDynamicDepth; }
    bool inLoading() const { return _inLoading; }
    bool inPreLoading() const { return _inPreLoading; }
    bool sceneObjectFromPool() const { return _sceneObjectFromPool; }
    engine::SpriteAtlas* spriteAtlas() const;

    const std::vector<std::string>& loadedSpriteAtlasList() const { return _loadedSpriteAtlasList; }
    const std::vector<std::string>& loadedTextureList() const { return _loadedTextureList; }
    const std::vector<std::string>& loadedComponentList() const { return _loadedComponentList; }
    const std::vector<std::string>& loadedUIEffectList() const { return _loadedUIEffectList; }

    // Scale of the panel scaler's reference resolution to the screen, blended by its match factor.
    float uiScale() const;
    float uiScaleX() const;
    float uiScaleY() const;

    template <class T>
    T* GetView() const {
        return dynamic_cast<T*>(view());
    }
    // The named sprite of the panel's own atlas; null while there is none.
    engine::Sprite* GetSprite(const std::string& name) const;

    // Short paths to load before the panel opens, from the opening's arguments.
    virtual std::vector<std::string> PreLoadSpriteAtlas(const VArgs& args);
    virtual std::vector<std::string> PreLoadTextures(const VArgs& args);
    virtual std::vector<std::string> PreLoadUIEffects(const VArgs& args);
    virtual std::vector<std::string> PreLoadComponents(const VArgs& args);

    // For an opening: the template and every listed asset, one use counted each; the callback
    // runs once everything has arrived, never inside the call unless nothing had to be loaded.
    void Load(CallBack callBack = nullptr, VArgs args = {});
    // Builds the instance and loads the listed assets without keeping uses.
    void PreLoad(CallBack callBack = nullptr, VArgs args = {});
    // Gives back every use the loaded-asset lists record.
    void ReleaseAssets();

    // A panel that answers true is left alone by the manager's close by type list and its
    // close-all at destruction (the loading panels answer true).
    virtual bool keepOpenOnCloseAll() const { return false; }

    virtual void UpdateLevels(int32_t level);
    virtual void Open(bool direct = false, const VArgs& args = {});
    virtual void Opened();
    virtual void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false);
    virtual void Closed();

    // Builds the instance once the template is there; subclasses call this first.
    void DoStart() override;
    void DoUpdate() override;
    void DoFixedUpdate() override;
    void DoLateUpdate() override;
    void DoOnGUI() override;
    void DoDestroy() override;

  private:
    std::string canvasObjectName() const;
    void BuildCanvasAndCamera();
    // Panels of one template find the same canvas and camera by name. Another registered panel
    // that is still drawn through them (open or opening only, with openOnly), or null.
    VPanel* OtherPanelOnCanvas(bool openOnly) const;
    void RaiseState(EPanelState state);

    // Finds the template under the panel's canvas, else asks the panel pool for it; done gets the
    // object found in place, and whether the pool answered.
    void RequestPanelTemplate(std::function<void(engine::SceneObject* found, bool fromPool)> done);
    void LoadPanelTemplate();
    void OnLoadPanelComplete(engine::SceneObject* found);
    void LoadOthers(const VArgs& args);
    void OnLoadOthersComplete(const std::string& path);
    void PreLoadPanelTemplate();
    void OnPreLoadPanelComplete(bool fromPool);
    void PreLoadOthers(const VArgs& args);
    void OnPreLoadOthersComplete(const std::string& path);

    engine::Handle<engine::Canvas> _canvas;
    engine::Handle<engine::CanvasScaler> _canvasScale;
    engine::Handle<engine::Camera> _camera;
    engine::Handle<engine::PointerRaycaster> _graphicRaycaster;
    engine::Handle<engine::SceneObject> _sceneobject;
    engine::Handle<engine::RectTransform> _rectTransform;
    engine::Handle<engine::Object> _view;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    std::shared_ptr<VPanelMachine> _machine;
    bool _requestOpened = false;
    bool _requestClosed = false;
    std::string _templateName;
    std::string _templatePath;
    int32_t _fixDepth;
    // The level last given by the panel manager; 0 while closed.
    int32_t _level = 0;
    std::vector<std::string> _loadedSpriteAtlasList;
    std::vector<std::string> _loadedTextureList;
    std::vector<std::string> _loadedUIEffectList;
    std::vector<std::string> _loadedComponentList;
    bool _inLoading = false;
    std::vector<std::string> _inloadingAssetPathList;
    std::vector<CallBack> _loadedCallBackList;
    std::vector<VArgs> _loadArgsList;
    bool _sceneObjectFromPool = false;
    engine::Handle<engine::Object> _panelSpriteAtlas;
    // Every sprite-atlas collector of the instance, inactive ones included.
    std::vector<engine::Handle<VSpriteAtlasCollector>> _spriteAtlasCollectors;
    // Atlas short path (lower case) -> the first collector that names only that atlas.
    std::map<std::string, engine::Handle<VSpriteAtlasCollector>> _fixedPath2CollectorDict;
    bool _gcAssetsMemoryWhenClosed = false;
    bool _inPreLoading = false;
    std::vector<std::string> _inPreloadingAssetPathList;
    std::vector<CallBack> _preLoadedCallBackList;
    std::vector<VArgs> _preLoadArgsList;
};

}  // namespace Lurix
