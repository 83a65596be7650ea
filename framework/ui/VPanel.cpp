// Panel: canvas and camera by name, template instance, asset loads and the open/close steps.
#include "framework/ui/VPanel.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/LogOnce.h"
#include "engine/object/Objects.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/PointerRaycaster.h"
#include "engine/ui/Screen.h"
#include "framework/core/V.h"
#include "framework/core/VDefine.h"
#include "framework/resources/VClientSetting.h"
#include "framework/resources/VPools.h"
#include "framework/resources/VSpriteAtlasPool.h"
#include "framework/ui/VPanelMachine.h"
#include "framework/ui/VPanelStates.h"
#include "framework/ui/VUIModule.h"
#include "framework/ui/VView.h"

namespace Lurix {

// Runs a panel from its canvas and camera to its closing. The constructor finds or makes the
// canvas and camera; Load or PreLoad then fetches the template, has DoStart build the instance and
// requests the other assets, counting them off in a list of pending paths. Open and Close check
// that the UI module has agreed, switch the drawing parts and move the state machine, while Opened
// and Closed finish the step. Panels with the same template name under one parent share a canvas,
// so closing looks for another user first.
ENGINE_TYPE_DEFINE(VPanel, "Lurix.VPanel")

namespace {

// Where the camera and canvas stand while unused. UpdateLevels keeps the camera at the same y and
// moves it along z only.
const engine::Vector3 kParkedPosition(0, -100, 0);

// "ui/shop/Main.prefab" gives "Main". A dot in first place is kept, so ".main" stays whole instead
// of becoming empty.
std::string FileNameWithoutExtension(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

// Looks at direct children only and returns the first match. With no parent it searches by name
// through SceneObject::Find instead, so callers that mean "no parent, no result" must handle that
// themselves.
engine::SceneObject* ChildNamed(engine::SceneObject* parent, const std::string& name) {
    if (parent == nullptr) return engine::SceneObject::Find(name);
    for (int32_t i = 0; i < parent->childCount(); ++i) {
        engine::SceneObject* child = parent->GetChild(i);
        if (child != nullptr && child->name() == name) return child;
    }
    return nullptr;
}

template <class T>
T* TakeOrAdd(engine::SceneObject* object) {
    if (T* found = object->GetComponent<T>()) return found;
    return object->AddComponent<T>();
}

// Removes a single entry: the same path can be pending more than once, and each arrival accounts
// for one request.
void EraseOne(std::vector<std::string>& list, const std::string& path) {
    const auto it = std::find(list.begin(), list.end(), path);
    if (it != list.end()) list.erase(it);
}

// Interpolates the two axis ratios of the scaler's reference resolution by its match factor.
float ScaleOf(const engine::CanvasScaler* scaler) {
    if (scaler == nullptr) return 1;
    const engine::Vector2 reference = scaler->referenceResolution();
    if (reference.x <= 0 || reference.y <= 0) return 1;
    const float x = static_cast<float>(engine::Screen::width()) / reference.x;
    const float y = static_cast<float>(engine::Screen::height()) / reference.y;
    const float match = scaler->matchWidthOrHeight();
    // With a 1920 x 1080 reference on a 2400 x 1080 screen, x is 1.25 and y is 1; a match of 0.5
    // gives 1.125. Match 0 follows the width, 1 the height.
    return x + (y - x) * match;
}

}  // namespace

// The name is read from templatePath before the path is moved away. Members are initialized in the
// order the class declares them, so _templateName has to stay declared ahead of _templatePath.
VPanel::VPanel(std::string templatePath, int32_t fixDepth)
    : _templateName(FileNameWithoutExtension(templatePath)),
      _templatePath(std::move(templatePath)),
      _fixDepth(fixDepth) {
    BuildCanvasAndCamera();
    // The machine gets a plain pointer to this panel and is started only once the canvas and
    // camera exist.
    _machine = std::make_shared<VPanelMachine>(this);
    _machine->Initialize();
}

VPanel::~VPanel() = default;

// The base for the "_canvas" and "_camera" object names. Two panels that get the same name here
// end up on the same canvas.
std::string VPanel::canvasObjectName() const {
    return _templateName.empty() ? GetType().fullName() : _templateName;
}

// Everything is looked up before it is made, so a canvas laid out in the scene, or one made by an
// earlier panel of that name, is taken over. The module's template canvas supplies the parent and
// settings; without it the engine's defaults stay.
void VPanel::BuildCanvasAndCamera() {
    const auto manager = V::UIModule();
    engine::Canvas* templet = manager ? manager->templetCanvas() : nullptr;
    engine::Camera* templetCamera = manager ? manager->templetCamera() : nullptr;
    engine::CanvasScaler* templetScaler = manager ? manager->templetCanvasScale() : nullptr;
    engine::SceneObject* parent = templet ? templet->sceneObject()->parent() : nullptr;
    const std::string name = canvasObjectName();

    engine::SceneObject* canvasObject = ChildNamed(parent, name + "_canvas");
    if (canvasObject == nullptr) {
        canvasObject = engine::SceneObject::CreateUI(name + "_canvas");
        if (parent != nullptr) canvasObject->SetParent(parent, false);
    }
    canvasObject->SetLayerRecursively(VDefine::Layer_UI);
    engine::Canvas* canvas = TakeOrAdd<engine::Canvas>(canvasObject);
    canvas->setRenderMode(engine::CanvasRenderMode::ScreenSpaceCamera);
    if (templet != nullptr) canvas->setPixelPerfect(templet->pixelPerfect());
    // Canvas, camera and raycaster are all switched off here; Open switches them on.
    canvas->setEnabled(false);
    _canvas = canvas;

    engine::SceneObject* cameraObject = ChildNamed(parent, name + "_camera");
    if (cameraObject == nullptr) {
        cameraObject = engine::SceneObject::Create(name + "_camera");
        // Taken from the canvas, not from parent: without a template canvas, parent is null while
        // a canvas found by name may still sit under some object.
        if (canvasObject->parent() != nullptr) cameraObject->SetParent(canvasObject->parent(), false);
    }
    engine::Camera* camera = TakeOrAdd<engine::Camera>(cameraObject);
    camera->setEnabled(false);
    cameraObject->transform()->setPosition(kParkedPosition);
    camera->setClearFlags(engine::CameraClear::DepthOnly);
    camera->setCullingMask(1u << VDefine::Layer_UI);
    camera->setFarClipPlane(200);
    if (templetCamera != nullptr) {
        camera->setOrthographic(templetCamera->orthographic());
        camera->setOrthographicSize(templetCamera->orthographicSize());
    }
    camera->setOcclusionCulling(false);
    camera->setAllowHdr(false);
    camera->setAllowMsaa(false);
    camera->setAllowDynamicResolution(false);
    canvas->setWorldCamera(camera);
    _camera = camera;

    engine::CanvasScaler* scaler = TakeOrAdd<engine::CanvasScaler>(canvasObject);
    if (templetScaler != nullptr) scaler->CopySettingsFrom(*templetScaler);
    _canvasScale = scaler;

    engine::PointerRaycaster* raycaster = TakeOrAdd<engine::PointerRaycaster>(canvasObject);
    raycaster->setEnabled(false);
    _graphicRaycaster = raycaster;
}

VView* VPanel::view() const {
    return dynamic_cast<VView*>(_view.get());
}

engine::SpriteAtlas* VPanel::spriteAtlas() const {
    return dynamic_cast<engine::SpriteAtlas*>(_panelSpriteAtlas.get());
}

// Compares the exact state type, so a state derived from VPanelOpenedState would not count.
bool VPanel::isOpened() const {
    return _machine && _machine->trunkState() &&
           &_machine->trunkState()->GetType() == &VPanelOpenedState::StaticType();
}

bool VPanel::isClosed() const {
    // A panel without a machine or current state counts as closed; that includes one whose
    // DoDestroy has dropped the machine.
    if (!_machine || !_machine->trunkState()) return true;
    return &_machine->trunkState()->GetType() == &VPanelClosedState::StaticType();
}

float VPanel::uiScale() const {
    return ScaleOf(_canvasScale.get());
}

float VPanel::uiScaleX() const {
    const engine::CanvasScaler* scaler = _canvasScale.get();
    if (scaler == nullptr || scaler->referenceResolution().x <= 0) return 1;
    // The width's own ratio relative to the blended scale. With ratios 1.25 and 1 and a scale of
    // 1.125, this gives about 1.11 and uiScaleY about 0.89.
    return (static_cast<float>(engine::Screen::width()) / scaler->referenceResolution().x) / uiScale();
}

float VPanel::uiScaleY() const {
    const engine::CanvasScaler* scaler = _canvasScale.get();
    if (scaler == nullptr || scaler->referenceResolution().y <= 0) return 1;
    return (static_cast<float>(engine::Screen::height()) / scaler->referenceResolution().y) / uiScale();
}

// A name the loaded atlas does not hold is a content fault: one error line for it. A caller that
// looks elsewhere next asks the sprite-atlas pool itself.
engine::Sprite* VPanel::GetSprite(const std::string& name) const {
    engine::SpriteAtlas* atlas = spriteAtlas();
    // No atlas yet is not reported; only a name missing from a loaded atlas is.
    if (atlas == nullptr) return nullptr;
    const auto pool = V::Pool<VSpriteAtlasPool>();
    engine::Sprite* sprite = pool ? pool->GetSprite(atlas, name) : nullptr;
    if (sprite == nullptr && pool) {
        const std::string panel(GetType().fullName());
        engine::LogOnce::Error(panel + "|" + name, "no sprite \"" + name + "\" in the atlas of " + panel);
    }
    return sprite;
}

// This and the next three name the assets to fetch, by kind. LoadOthers and PreLoadOthers ask them
// once for each queued set of args, so the answer may depend on the args.
std::vector<std::string> VPanel::PreLoadSpriteAtlas(const VArgs&) {
    return {};
}
std::vector<std::string> VPanel::PreLoadTextures(const VArgs&) {
    return {};
}
std::vector<std::string> VPanel::PreLoadUIEffects(const VArgs&) {
    return {};
}
std::vector<std::string> VPanel::PreLoadComponents(const VArgs&) {
    return {};
}

void VPanel::RaiseState(EPanelState state) {
    onPanelStateChange.Invoke(this, state);
}

// --- the instance ---

void VPanel::DoStart() {
    // Both the load and the preload path end here; whichever comes second finds the instance and
    // leaves it alone.
    if (_sceneobject) return;
    engine::SceneObject* canvasObject = _canvas ? _canvas->sceneObject() : nullptr;
    engine::SceneObject* instance = nullptr;
    if (_sceneObjectFromPool) {
        // _sceneObjectFromPool also decides in DoDestroy whether the instance is handed back or
        // destroyed, so it must tell where the instance really came from.
        if (const auto pool = V::Pool<VPanelPool>()) instance = pool->GetInstance(_templatePath);
        // Without an instance there is nothing the pool would take back.
        if (instance == nullptr) _sceneObjectFromPool = false;
    } else {
        instance = ChildNamed(canvasObject, _templateName);
    }
    // Last resort: an empty UI object, so that the rest of the setup has something to work on.
    if (instance == nullptr)
        instance = engine::SceneObject::CreateUI(_templateName.empty() ? canvasObjectName() : _templateName);
    if (canvasObject != nullptr) {
        instance->SetParent(canvasObject, false);
        instance->SetLayerRecursively(canvasObject->layer());
    }
    // Anchors from (0, 0) to (1, 1) with a zero size delta stretch the panel over its whole
    // parent. Position, rotation and scale are reset as well, since a template or scene object may
    // bring its own.
    if (engine::RectTransform* rect = instance->rectTransform()) {
        rect->setAnchoredPosition(engine::Vector2(0, 0));
        rect->setSizeDelta(engine::Vector2(0, 0));
        rect->setAnchorMin(engine::Vector2(0, 0));
        rect->setAnchorMax(engine::Vector2(1, 1));
        rect->setPivot(engine::Vector2(0.5f, 0.5f));
        rect->setLocalEulerAngles(engine::Vector3());
        _rectTransform = rect;
    } else {
        instance->transform()->setLocalPosition(engine::Vector3());
        instance->transform()->setLocalEulerAngles(engine::Vector3());
    }
    instance->transform()->setLocalScale(engine::Vector3(1, 1, 1));
    instance->SetActive(true);
    _sceneobject = instance;
    _spriteAtlasCollectors.clear();
    // Inactive children are included, as a hidden part's sprites need their atlas too. LoadOthers
    // reads this list, so DoStart has to run before it.
    for (VSpriteAtlasCollector* collector : instance->GetComponentsInChildren<VSpriteAtlasCollector>(true)) {
        _spriteAtlasCollectors.emplace_back(collector);
    }

    VView* found = instance->GetComponentInParent<VView>(true);
    _view = found;
    if (found != nullptr) found->BindFromMarker();

    engine::CanvasGroup* group = TakeOrAdd<engine::CanvasGroup>(instance);
    // A new instance takes no input, so building one in a preload does not make it react to
    // pointers.
    group->setInteractable(false);
    group->setBlocksRaycasts(false);
    _canvasGroup = group;

    engine::Animator* animator = TakeOrAdd<engine::Animator>(instance);
    // An animator that brings its own controller keeps it; the default is only for templates
    // without one.
    if (!animator->controller()) {
        const auto manager = V::UIModule();
        animator->setController(manager ? manager->defaultAnimatorController()
                                        : engine::AnimatorController::BuiltIn("UIAnimation/default/ctrl"));
    }
    animator->setEnabled(true);
    // Panels animate at full speed whatever the game's time scale.
    for (engine::Animator* each : instance->GetComponentsInChildren<engine::Animator>(true)) {
        each->setUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    }
    _animator = animator;
}

// --- load for an opening ---

void VPanel::Load(CallBack callBack, VArgs args) {
    _loadedCallBackList.push_back(std::move(callBack));
    _loadArgsList.push_back(std::move(args));
    if (_inLoading) return;
    // Gives back what the previous load took before the lists fill again. It must come before any
    // new request, or it would hand back the new assets.
    ReleaseAssets();
    _inLoading = true;
    if (!_sceneobject) {
        LoadPanelTemplate();
        return;
    }
    while (!_loadArgsList.empty()) {
        // Moved out and erased first, so that the queue no longer holds these args while
        // LoadOthers runs.
        VArgs next = std::move(_loadArgsList.front());
        _loadArgsList.erase(_loadArgsList.begin());
        LoadOthers(next);
    }
    // With nothing pending no arrival will finish the load, so it is finished here.
    if (_inloadingAssetPathList.empty()) OnLoadOthersComplete({});
}

// Calls done with the template object already under the canvas, or with null once the pool has the
// asset. done may run before this returns, or later from the pool's callback. fromPool is true
// only when the pool was asked, which tells a preload whether it has a use to give back.
void VPanel::RequestPanelTemplate(std::function<void(engine::SceneObject* found, bool fromPool)> done) {
    engine::SceneObject* found = ChildNamed(_canvas ? _canvas->sceneObject() : nullptr, _templateName);
    // Without a canvas, ChildNamed has searched by name beyond this panel; such a find is not this
    // panel's template.
    if (_canvas == nullptr) found = nullptr;
    _sceneObjectFromPool = found == nullptr;
    const auto pool = V::Pool<VPanelPool>();
    if (found != nullptr || !pool || _templatePath.empty()) {
        done(found, false);
        return;
    }
    std::weak_ptr<VLogic> alive = weak_from_this();
    pool->GetAsset(_templatePath, [this, alive, done = std::move(done)](const std::string& path,
                                                                        engine::Object*, const VArgs&) {
        // The order matters: once alive has expired, this may no longer be touched, and
        // isDestroyed must not be called. The asset that came too late goes back to the pool.
        if (alive.expired() || isDestroyed()) {
            if (const auto back = V::Pool<VPanelPool>()) back->RetrieveAsset(path);
            return;
        }
        done(nullptr, true);
    });
}

void VPanel::LoadPanelTemplate() {
    RequestPanelTemplate([this](engine::SceneObject* found, bool) { OnLoadPanelComplete(found); });
}

void VPanel::OnLoadPanelComplete(engine::SceneObject*) {
    if (isDestroyed()) return;
    // Finds the object again by itself, so the argument is not needed. It has to come before
    // LoadOthers, which reads the collectors that it gathers.
    DoStart();
    while (!_loadArgsList.empty()) {
        VArgs next = std::move(_loadArgsList.front());
        _loadArgsList.erase(_loadArgsList.begin());
        LoadOthers(next);
    }
    if (_inloadingAssetPathList.empty()) OnLoadOthersComplete({});
}

void VPanel::LoadOthers(const VArgs& args) {
    if (isDestroyed()) return;
    struct Kind {
        std::shared_ptr<VNoneInstancePool> pool;
        std::vector<std::string> paths;
        std::vector<std::string>* loaded;
    };
    std::vector<Kind> kinds;
    // The collectors' atlases first: each collector of one atlas names a panel atlas to load.
    std::vector<std::string> collectorAtlases;
    for (const auto& collector : _spriteAtlasCollectors) {
        // Only a collector with exactly one atlas name yields a path; none or several names leave
        // no single atlas to choose.
        if (!collector || collector->spriteAtlas.size() != 1) continue;
        std::string key = VClientSetting::GetManifestFolderName(_templatePath) + "/" +
                          std::string(VDefine::spriteatlas_asset_folder) + "/" +
                          collector->spriteAtlas.front() + std::string(VDefine::SPRITE_ATLAS_SUFFIX);
        // Keys are lower case, and the path reported on arrival is looked up among them unchanged.
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
        _fixedPath2CollectorDict.emplace(key, collector);
    }
    // The table outlives this call, so collectors found by earlier loads are requested again. Each
    // request adds its own entry to the loaded list and is therefore given back once.
    for (const auto& [key, collector] : _fixedPath2CollectorDict) collectorAtlases.push_back(key);
    if (const auto atlases = V::Pool<VSpriteAtlasPool>(); atlases && !collectorAtlases.empty()) {
        std::weak_ptr<VLogic> alive = weak_from_this();
        // Held weakly so that a waiting callback does not keep the pool alive.
        std::weak_ptr<VNoneInstancePool> weakPool = atlases;
        for (const std::string& path : collectorAtlases) {
            // Entered before the request, so that an arrival during GetAsset finds its path in the
            // list.
            _inloadingAssetPathList.push_back(path);
            atlases->GetAsset(path, [this, alive, weakPool](const std::string& arrived, engine::Object* asset,
                                                            const VArgs&) {
                if (alive.expired() || isDestroyed()) {
                    if (const auto back = weakPool.lock()) back->RetrieveAsset(arrived);
                    return;
                }
                _loadedSpriteAtlasList.push_back(arrived);
                auto* atlas = dynamic_cast<engine::SpriteAtlas*>(asset);
                const auto it = _fixedPath2CollectorDict.find(arrived);
                if (it != _fixedPath2CollectorDict.end() && it->second) {
                    // An atlas becomes the panel's own, used by GetSprite, only when its collector
                    // sits on the instance's root object; collectors on children just recover
                    // their own sprites.
                    if (_sceneobject && it->second->sceneObject() == _sceneobject.get())
                        _panelSpriteAtlas = asset;
                    it->second->RecoverSprites(atlas);
                }
                OnLoadOthersComplete(arrived);
            });
        }
    }
    // Each kind pairs a pool with the list its arrivals go into. ReleaseAssets uses the same
    // pairs, so a new kind has to be added in both places.
    kinds.push_back({V::Pool<VSpriteAtlasPool>(), PreLoadSpriteAtlas(args), &_loadedSpriteAtlasList});
    kinds.push_back({V::Pool<VTexturePool>(), PreLoadTextures(args), &_loadedTextureList});
    kinds.push_back({V::Pool<VComponentPool>(), PreLoadComponents(args), &_loadedComponentList});
    kinds.push_back({V::Pool<VUIEffectPool>(), PreLoadUIEffects(args), &_loadedUIEffectList});
    std::weak_ptr<VLogic> alive = weak_from_this();
    for (Kind& kind : kinds) {
        if (!kind.pool) {
            // A missing pool is logged only if there was something to load from it. Its paths are
            // never marked as pending, so they do not hold up the load.
            if (!kind.paths.empty()) V::LogError("缺少资源池,无法加载 " + kind.paths.front());
            continue;
        }
        std::weak_ptr<VNoneInstancePool> weakPool = kind.pool;
        std::vector<std::string>* loaded = kind.loaded;
        for (const std::string& path : kind.paths) {
            _inloadingAssetPathList.push_back(path);
            kind.pool->GetAsset(path, [this, alive, weakPool, loaded](const std::string& arrived,
                                                                      engine::Object*, const VArgs&) {
                if (alive.expired() || isDestroyed()) {
                    if (const auto back = weakPool.lock()) back->RetrieveAsset(arrived);
                    return;
                }
                // Recorded on arrival, not on request: the list holds just what ReleaseAssets has
                // to give back. It is done before the completion call, whose callbacks may already
                // look at the assets.
                loaded->push_back(arrived);
                OnLoadOthersComplete(arrived);
            });
        }
    }
}

void VPanel::OnLoadOthersComplete(const std::string& path) {
    // Arrivals pass their path; a load with nothing pending passes an empty one, which finds
    // nothing to erase. While other paths remain, the call ends here.
    EraseOne(_inloadingAssetPathList, path);
    if (isDestroyed() || !_inloadingAssetPathList.empty()) return;
    _inLoading = false;
    // The flag is cleared and the callbacks are taken out of the member first, so a callback may
    // call Load again without changing the list being walked.
    const auto callBacks = std::move(_loadedCallBackList);
    _loadedCallBackList.clear();
    for (const auto& callBack : callBacks) {
        if (callBack) callBack(this);
    }
}

// --- preload ---

void VPanel::PreLoad(CallBack callBack, VArgs args) {
    // Works like Load but with its own queues, flag and pending list, so both can run side by
    // side. It releases nothing beforehand, as it records no loaded assets.
    _preLoadedCallBackList.push_back(std::move(callBack));
    _preLoadArgsList.push_back(std::move(args));
    if (_inPreLoading) return;
    _inPreLoading = true;
    if (!_sceneobject) {
        PreLoadPanelTemplate();
        return;
    }
    while (!_preLoadArgsList.empty()) {
        VArgs next = std::move(_preLoadArgsList.front());
        _preLoadArgsList.erase(_preLoadArgsList.begin());
        PreLoadOthers(next);
    }
    if (_inPreloadingAssetPathList.empty()) OnPreLoadOthersComplete({});
}

void VPanel::PreLoadPanelTemplate() {
    RequestPanelTemplate([this](engine::SceneObject*, bool fromPool) { OnPreLoadPanelComplete(fromPool); });
}

void VPanel::OnPreLoadPanelComplete(bool fromPool) {
    if (isDestroyed()) return;
    DoStart();
    // The instance keeps its own use; the template's request use is not kept by a preload.
    if (fromPool) {
        if (const auto pool = V::Pool<VPanelPool>()) pool->RetrieveAsset(_templatePath);
    }
    while (!_preLoadArgsList.empty()) {
        VArgs next = std::move(_preLoadArgsList.front());
        _preLoadArgsList.erase(_preLoadArgsList.begin());
        PreLoadOthers(next);
    }
    if (_inPreloadingAssetPathList.empty()) OnPreLoadOthersComplete({});
}

// Asks for the same paths as LoadOthers but through PreLoadAsset, and puts none in the loaded
// lists, so ReleaseAssets does not give them back. The collectors' atlases are left to the real
// load.
void VPanel::PreLoadOthers(const VArgs& args) {
    if (isDestroyed()) return;
    const std::pair<std::shared_ptr<VNoneInstancePool>, std::vector<std::string>> kinds[] = {
        {V::Pool<VSpriteAtlasPool>(), PreLoadSpriteAtlas(args)},
        {V::Pool<VTexturePool>(), PreLoadTextures(args)},
        {V::Pool<VComponentPool>(), PreLoadComponents(args)},
        {V::Pool<VUIEffectPool>(), PreLoadUIEffects(args)},
    };
    std::weak_ptr<VLogic> alive = weak_from_this();
    for (const auto& [pool, paths] : kinds) {
        if (!pool) continue;
        for (const std::string& path : paths) {
            _inPreloadingAssetPathList.push_back(path);
            pool->PreLoadAsset(path, [this, alive](const std::string& arrived, const VArgs&) {
                // Only the lifetime is checked here; OnPreLoadOthersComplete itself stops for a
                // destroyed panel, and there is no asset to return.
                if (alive.expired()) return;
                OnPreLoadOthersComplete(arrived);
            });
        }
    }
}

void VPanel::OnPreLoadOthersComplete(const std::string& path) {
    EraseOne(_inPreloadingAssetPathList, path);
    if (isDestroyed() || !_inPreloadingAssetPathList.empty()) return;
    _inPreLoading = false;
    const auto callBacks = std::move(_preLoadedCallBackList);
    _preLoadedCallBackList.clear();
    for (const auto& callBack : callBacks) {
        if (callBack) callBack(this);
    }
}

// Gives back one use for each recorded arrival, so a path loaded twice is retrieved twice. Without
// the pool the list is emptied all the same.
void VPanel::ReleaseAssets() {
    const std::pair<std::shared_ptr<VNoneInstancePool>, std::vector<std::string>*> kinds[] = {
        {V::Pool<VSpriteAtlasPool>(), &_loadedSpriteAtlasList},
        {V::Pool<VTexturePool>(), &_loadedTextureList},
        {V::Pool<VComponentPool>(), &_loadedComponentList},
        {V::Pool<VUIEffectPool>(), &_loadedUIEffectList},
    };
    for (const auto& [pool, list] : kinds) {
        while (!list->empty()) {
            const std::string path = list->front();
            if (pool) {
                pool->RetrieveAsset(path);
                // The flag is the one passed to the latest Close, so it also applies to the
                // release at the start of the next Load.
                if (_gcAssetsMemoryWhenClosed) pool->GC(path, false);
            }
            list->erase(list->begin());
        }
    }
    _panelSpriteAtlas = nullptr;
}

// --- opening and closing ---

void VPanel::Open(bool direct, const VArgs&) {
    if (isOpened() || _requestOpened) {
        V::LogError("逻辑异常……");
        return;
    }
    const auto manager = V::UIModule();
    // The module must have marked the panel as about to open before it calls this; Close expects
    // the mark to be gone. A direct call from elsewhere is logged and ignored.
    if (!manager || !manager->IsPanelWillOpened(this)) {
        V::LogError("调用不规范,界面的打开只能通过VUIModule的接口进行操作");
        return;
    }
    // Switched on before the state changes, so that the opening state starts with a panel that can
    // be drawn.
    if (_canvas) _canvas->setEnabled(true);
    if (_graphicRaycaster) _graphicRaycaster->setEnabled(true);
    if (_camera) _camera->setEnabled(true);
    _requestOpened = true;
    if (_machine) {
        _machine->Enter(direct ? VPanelOpenedState::StaticType() : VPanelOpeningState::StaticType());
    }
    RaiseState(EPanelState::Opening);
}

void VPanel::Opened() {
    _requestOpened = false;
    // The machine may already be in the opened state, as after a direct opening; it is not entered
    // a second time.
    if (_machine && !isOpened()) _machine->Enter<VPanelOpenedState>();
    RaiseState(EPanelState::Opened);
}

void VPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    // A panel still on its way to opened may be closed as well.
    if (!isOpened() && !_requestOpened) {
        V::LogError("逻辑异常……");
        return;
    }
    const auto manager = V::UIModule();
    if (!manager || manager->IsPanelWillOpened(this)) {
        V::LogError("调用不规范,界面的关闭只能通过VUIModule的接口进行操作……");
        return;
    }
    // Input stops as soon as closing begins, while the canvas and camera stay on until Closed. The
    // raycaster is shared with the canvas, so it stays on if another panel there is open.
    if (_graphicRaycaster && !OtherPanelOnCanvas(true)) _graphicRaycaster->setEnabled(false);
    // Set before the state change, because ReleaseAssets reads it at the end of the closing.
    _gcAssetsMemoryWhenClosed = gcAssetsMemoryWhenClosed;
    _requestClosed = true;
    if (_machine) {
        _machine->Enter(direct ? VPanelClosedState::StaticType() : VPanelClosingState::StaticType());
    }
    RaiseState(EPanelState::Closing);
}

void VPanel::Closed() {
    _requestClosed = false;
    if (_machine && !_machine->isInState<VPanelClosedState>()) _machine->Enter<VPanelClosedState>();
    // Asks for any panel not yet closed, including one that is closing, since that one still needs
    // the canvas and camera.
    if (VPanel* sharer = OtherPanelOnCanvas(false)) {
        // Still drawn by another panel: the camera goes back to that panel's level.
        if (sharer->_level > 0) sharer->UpdateLevels(sharer->_level);
    } else {
        if (_camera) {
            _camera->setEnabled(false);
            _camera->setDepth(static_cast<float>(VDefine::Panel_Camera_Depth_Start));
            _camera->transform()->setPosition(kParkedPosition);
        }
        if (_canvas) {
            _canvas->setEnabled(false);
            _canvas->transform()->setLocalPosition(kParkedPosition);
        }
    }
    _level = 0;
    // The list takes shared pointers, so the panel must itself be owned by a shared_ptr when this
    // runs.
    if (const auto manager = V::UIModule()) manager->RemoveFromDirveList({shared_from_this()}, false, false);
    RaiseState(EPanelState::Closed);
    // Last, so that handlers of the Closed event can still use the panel's assets.
    ReleaseAssets();
}

// Searches the module's logics for another panel holding the very same canvas. With openOnly it
// must be open or opening and not asked to close; otherwise it is enough that it is not closed. A
// panel playing its closing thus counts for Closed but not for the raycaster.
VPanel* VPanel::OtherPanelOnCanvas(bool openOnly) const {
    const auto manager = V::UIModule();
    if (!manager || !_canvas) return nullptr;
    for (const auto& logic : manager->allLogicList()) {
        auto* other = dynamic_cast<VPanel*>(logic.get());
        if (other == nullptr || other == this || other->_canvas.get() != _canvas.get()) continue;
        const bool onCanvas = openOnly
                                  ? (other->isOpened() || other->_requestOpened) && !other->_requestClosed
                                  : !other->isClosed();
        if (onCanvas) return other;
    }
    return nullptr;
}

void VPanel::UpdateLevels(int32_t level) {
    // Kept even without a camera, so that Closed can put a shared camera back to this level.
    _level = level;
    if (!_camera) return;
    const int32_t depth = VDefine::Panel_Camera_Depth_Start + VDefine::Panel_Camera_Depth_Interval * level;
    _camera->setDepth(static_cast<float>(depth));
    // One step further back for each level: level 0 stands at one interval behind z = 0, level 2
    // at three. Depth grows with the level too, so higher panels are drawn later.
    _camera->transform()->setPosition(engine::Vector3(
        0, -100, -static_cast<float>(VDefine::Panel_Pos_Z_Interval) * static_cast<float>(level + 1)));
}

// --- frame passes ---

void VPanel::DoUpdate() {
    VLogic::DoUpdate();
    // Checked after the base pass, since DoDestroy drops the machine. The three passes below keep
    // the same order.
    if (_machine) _machine->DoUpdate();
}

void VPanel::DoFixedUpdate() {
    VLogic::DoFixedUpdate();
    if (_machine) _machine->DoFixedUpdate();
}

void VPanel::DoLateUpdate() {
    VLogic::DoLateUpdate();
    if (_machine) _machine->DoLateUpdate();
}

void VPanel::DoOnGUI() {
    VLogic::DoOnGUI();
    if (_machine) _machine->DoOnGUI();
}

void VPanel::DoDestroy() {
    if (_machine) {
        // Taken out of the member before it is destroyed: whatever its teardown calls on the panel
        // finds no machine, and the local pointer keeps it alive until done.
        const auto machine = std::move(_machine);
        _machine.reset();
        if (!machine->isDestroyed()) machine->DoDestroy();
    }
    onPanelStateChange.Clear();
    if (engine::SceneObject* instance = _sceneobject.get()) {
        const auto pool = V::Pool<VPanelPool>();
        // Only an instance the pool handed out goes back to it; one found under the canvas or made
        // by DoStart is destroyed.
        if (_sceneObjectFromPool && pool) {
            pool->RetrieveInstance(instance, true);
        } else {
            engine::Object::Destroy(instance);
        }
    }
    _sceneobject = nullptr;
    _rectTransform = nullptr;
    _view = nullptr;
    _animator = nullptr;
    _canvasGroup = nullptr;
    VLogic::DoDestroy();
}

}  // namespace Lurix
