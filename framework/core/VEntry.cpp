// Boot, module registry, fan-out and teardown of the framework's entry.
#include "framework/core/VEntry.h"

#include <array>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/BundleCache.h"
#include "engine/net/Net.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Storage.h"
#include "framework/core/V.h"
#include "framework/core/VCallBackModule.h"
#include "framework/core/VConfig.h"
#include "framework/core/VGameMachine.h"
#include "framework/core/VLaunchVideo.h"
#include "framework/data/EPlayerPrefs.h"
#include "framework/data/VArchiveModule.h"
#include "framework/data/VStatisticsModule.h"
#include "framework/resources/VAssetsCacheState.h"
#include "framework/resources/VAudioModule.h"
#include "framework/resources/VFirstLoadingPanel.h"
#include "framework/resources/VLaunchLoader.h"
#include "framework/resources/VLoadModule.h"
#include "framework/resources/VLoadingState.h"
#include "framework/resources/VPoolModule.h"
#include "framework/resources/VSceneLoadModule.h"
#include "framework/resources/VSceneModule.h"
#include "framework/ui/VUIModule.h"

namespace Lurix {

// Boots the application as a chain of steps and passes the engine's callbacks on to the game
// machine and the modules. OnEntryStarted, or OnFrame after a launch video, calls StartBoot; the
// configuration is read and Initialize builds the modules. From there each step gives the next one
// as a callback: first panel, package cache, server cache, launch loader, LaunchComplete. The
// registry is one map and two lists that must change together, and each change must drop the
// remembered lookups.
ENGINE_TYPE_DEFINE(VEntry, "Lurix.VEntry")

namespace {

// These keys describe the cached bundles, so they are deleted together with the bundle cache and
// cannot outlive what they describe.
constexpr std::array<EPlayerPrefs, 3> kBundleCacheKeys = {EPlayerPrefs::Valid_full_manifest_version_code,
                                                          EPlayerPrefs::Valid_asset_batch_from_server,
                                                          EPlayerPrefs::Valid_asset_batch_index};

// A plain file path becomes a file:// address; addresses pass unchanged.
std::string AsUrl(const std::string& path) {
    return path.find("://") == std::string::npos ? "file://" + path : path;
}

bool Failed(const engine::WebRequest& request) {
    return request.isNetworkError() || request.isHttpError();
}

// Is also accepts derived types, so a project's subclass of VUIModule counts as a framework module
// and is torn down in the framework's fixed order.
bool IsFrameworkModuleType(const engine::TypeInfo& type) {
    const engine::TypeInfo* framework[] = {
        &VLoadModule::StaticType(),  &VCallBackModule::StaticType(), &VPoolModule::StaticType(),
        &VAudioModule::StaticType(), &VUIModule::StaticType(),       &VSceneLoadModule::StaticType(),
        &VSceneModule::StaticType(),
    };
    for (const auto* f : framework) {
        if (type.Is(*f)) return true;
    }
    return false;
}

// A boot continuation that does nothing once the entry is gone (a restart or quit meanwhile).
std::function<void(bool)> Continue(VEntry* entry, void (VEntry::*step)(bool)) {
    engine::Handle<VEntry> handle(entry);
    return [handle, step](bool complete) {
        if (VEntry* live = handle.get()) (live->*step)(complete);
    };
}

template <class M>
void DestroyIfAlive(const std::shared_ptr<M>& module) {
    if (module && !module->isDestroyed()) module->DoDestroy();
}

}  // namespace

VEntry::VEntry() = default;
VEntry::~VEntry() = default;

void VEntry::ResetForTests() {
    _instance = nullptr;
    V::ResetForTests();
}

// An override of CreateConfig may return null; a plain VConfig then takes its place, so callers
// can use the result without a check.
const std::shared_ptr<VConfig>& VEntry::config() {
    if (!_config) {
        _config = CreateConfig();
        if (!_config) _config = std::make_shared<VConfig>();
    }
    return _config;
}

std::shared_ptr<VConfig> VEntry::CreateConfig() {
    return std::make_shared<VConfig>();
}
std::shared_ptr<VGameMachine> VEntry::CreateGameMachine() {
    return std::make_shared<VGameMachine>();
}

// --- engine hooks ---

void VEntry::Created() {
    OnEntryCreated();
}
void VEntry::Started() {
    OnEntryStarted();
}
void VEntry::Frame() {
    OnFrame();
}
void VEntry::FixedStep() {
    OnFixedStep();
}
void VEntry::LateFrame() {
    OnLateFrame();
}
void VEntry::GuiPass() {
    OnGuiPass();
}
void VEntry::Paused(bool pause) {
    OnPause(pause);
}
void VEntry::Quitting() {
    OnQuit();
}
void VEntry::Destroyed() {
    OnEntryDestroyed();
}

// --- creation and start ---

void VEntry::OnEntryCreated() {
    if (_instance == nullptr) {
        _instance = this;
        _becameInstance = true;
        engine::KeepAcrossScenes(sceneObject());
    } else {
        // A second entry removes itself: only this component when it shares the live entry's object.
        if (_instance->sceneObject() == sceneObject()) {
            engine::Object::DestroyImmediate(this);
        } else {
            engine::Object::DestroyImmediate(sceneObject());
        }
        // DestroyImmediate has already taken this component down, so the video setup below must
        // not run for it.
        return;
    }
    if (_playLaunchVideo) _launchVideo = sceneObject()->GetComponentInChildren<VLaunchVideo>(false);
    // From here on the flag means that a video was really found; without one it turns false and
    // OnEntryStarted boots directly.
    _playLaunchVideo = static_cast<bool>(_launchVideo);
}

void VEntry::OnEntryStarted() {
    if (_instance != this) return;
    if (engine::Application::isMobilePlatform()) engine::Application::setTargetFrameRate(60);
    const std::string version = engine::Application::version();
    // The version string itself is the key, so a missing key means the first run of this version.
    // Passing false keeps the marker just written; with true it would be deleted again and each
    // start would clear the cache.
    if (!engine::KeyValueStore::HasKey(version)) {
        engine::KeyValueStore::SetString(version, "标记这个版本是否运行过");
        ForgetBundleCache(false);
    }
    // With a video, OnFrame starts the boot later.
    if (_playLaunchVideo) return;
    StartBoot();
}

// With alsoVersionMarker set, the next start looks like a first run of this version, so
// OnEntryStarted clears the cache once more.
void VEntry::ForgetBundleCache(bool alsoVersionMarker) {
    for (const EPlayerPrefs member : kBundleCacheKeys) {
        const char* key = ToString(member);
        if (engine::KeyValueStore::HasKey(key)) engine::KeyValueStore::DeleteKey(key);
    }
    if (alsoVersionMarker) engine::KeyValueStore::DeleteKey(engine::Application::version());
    engine::KeyValueStore::Save();
    engine::BundleCache::ClearCache();
}

void VEntry::StartBoot() {
    // Set before the routine starts, because OnFrame tests it to avoid starting a second boot.
    _lurix_start_up = true;
    StartRoutine(LoadLocalConfig());
}

// --- boot ---

engine::Routine VEntry::LoadLocalConfig() {
    const std::string path = config()->local_config_file_path();
    auto request = engine::WebRequest::Get(AsUrl(path));
    request->Send();
    co_await request;
    if (!Failed(*request)) {
        config()->AttachConfigs(request->text(), false);
        if (config()->cdn_url.empty()) config()->FallBackToPackage("本地配置文件 " + path + " 没有CDN地址");
    } else {
        V::LogError("本地配置文件 " + path + " 加载失败,error " + request->error());
        config()->FallBackToPackage("本地配置文件 " + path + " 不可用");
    }
    request->Dispose();
    // Asked only after the file or the fallback has been applied, since the answer decides whether
    // a server configuration is requested at all.
    if (config()->canHotFixs()) {
        StartRoutine(LoadServerConfig());
    } else {
        Initialize();
    }
}

engine::Routine VEntry::LoadServerConfig() {
    const std::string path = config()->server_config_file_path();
    auto request = engine::WebRequest::Get(path);
    // Outside Request mode a short timeout keeps a server that does not answer from holding up the
    // boot; in Request mode none is set here.
    if (config()->assets_update_mode != EUpdateMode::Request) request->setTimeout(2);
    request->Send();
    co_await request;
    if (!Failed(*request)) {
        config()->AttachConfigs(request->text(), true);
    } else {
        // A failure is only logged: Initialize still runs, with the values of the local step left
        // in place.
        V::LogError("服务器配置文件 " + path + " 加载失败,error " + request->error());
    }
    request->Dispose();
    Initialize();
}

// The order matters: modules are registered, then initialised, and only then is the game machine
// created. FanOut does nothing while _gameMachine is null, so the modules registered here receive
// no frame before their Initialize has run.
void VEntry::Initialize() {
    if (config()->clean_cache) ForgetBundleCache(true);

    AddAllModules();

    // The stored archive, or a new one; a stored text that does not read is logged and kept
    // under a backup key before anything can save over it.
    if (!V::ArchiveModule()) AddModule(VArchiveModule::LoadStoredOrNew());

    // The loop runs over a copy of the registry, so a module may register another one from its
    // Initialize; the newcomer is not initialised by this loop.
    for (const auto& module : modulesInSlotOrder()) module->Initialize();

    _gameMachine = CreateGameMachine();
    if (_gameMachine) _gameMachine->Initialize();

    _archiveModule = V::ArchiveModule();
    // The user record on the first launches of a version, the session on every boot.
    if (const auto statistics = V::Module<VStatisticsModule>()) {
        // A missing archive is treated like a first launch. With a count of 2 or more only the
        // session event is sent.
        if (!_archiveModule || _archiveModule->currentVersionCompleteLaunchTimes() <= 1)
            statistics->SendUserDataImmediately();
        statistics->SendSessionStartEvent();
    }

    // The text table has columns for ten languages; any other falls back to English.
    const auto& name = config()->systemLanguage2StringDict[config()->currentLanguage];
    if (!VConfig::IsTextLanguage(name)) config()->currentLanguage = engine::SystemLanguage::English;

    const auto ui = V::UIModule();
    engine::Handle<VEntry> handle(this);
    // A panel that cannot be opened must not hold the boot: the cache decision runs anyway.
    if (!ui || !ui->GetPanel<VFirstLoadingPanel>()) {
        V::LogError("首个加载界面无法打开……");
        DecideAssetsCache();
        return;
    }
    // The panel may report back after the entry is gone; the handle then gives null and the boot
    // ends there.
    ui->OpenPanel<VFirstLoadingPanel>(true, [handle](VPanel*) {
        if (VEntry* live = handle.get()) live->DecideAssetsCache();
    });
}

// Chooses between three ways on. Without hot fixes both cache steps are skipped; with a batch
// already valid from the server the package step is skipped and passed on as successful; otherwise
// the package is cached first, filling the progress bar from 0 to 0.3 by default.
void VEntry::DecideAssetsCache() {
    if (!config()->hotFixEnable()) {
        OnAssetsUpdateComplete();
    } else if (_archiveModule && _archiveModule->valid_asset_batch_from_server()) {
        OnPackAssetCachedComplete(true);
    } else {
        _gameMachine->Enter<VAssetsCacheState>(std::make_shared<VAssetsCacheStateArgs>(
            config()->pack_asset_root_path(), 0, Continue(this, &VEntry::OnPackAssetCachedComplete), 0.0f,
            packAssetProgressTotal()));
    }
}

// The flag only decides the log line: the server step follows either way. It starts at the
// archive's batch index, or 0 without an archive, and by default moves progress from 0.3 to 0.6.
void VEntry::OnPackAssetCachedComplete(bool complete) {
    if (!complete) {
        const std::string line = "游戏安装包内没有读取到一套完整的资源……";
        V::LogError(line);
    }
    const int32_t index = _archiveModule ? _archiveModule->request_asset_batch_index() : 0;
    _gameMachine->Enter<VAssetsCacheState>(std::make_shared<VAssetsCacheStateArgs>(
        config()->server_asset_root_path(), index, Continue(this, &VEntry::OnCDNAssetCachedComplete),
        packAssetProgressTotal(), packAssetProgressTotal() + cdnAssetProgressTotal()));
}

// A failed server step does not stop the boot either; the launch loader starts in both cases.
void VEntry::OnCDNAssetCachedComplete(bool complete) {
    if (!complete) {
        const std::string line = "CDN服务器没有更新到一套完整的资源……";
        V::LogError(line);
    }
    OnAssetsUpdateComplete();
}

// Reached after the server step, or directly when hot fixes are off. The stored keys only shape
// the log line. Progress starts at 0.3 + 0.3 = 0.6 by default, even if the cache steps were
// skipped, and ends at 1.0.
void VEntry::OnAssetsUpdateComplete() {
    if (engine::KeyValueStore::HasKey(ToString(EPlayerPrefs::Valid_full_manifest_version_code))) {
        const std::string version = std::to_string(
            engine::KeyValueStore::GetInt(ToString(EPlayerPrefs::Valid_full_manifest_version_code)));
        const std::string flag =
            engine::KeyValueStore::GetInt(ToString(EPlayerPrefs::Valid_asset_batch_from_server), 0) > 0
                ? "True"
                : "False";
        V::Log("游戏使用的有效资源本本号," + version + ",是服务器资源吗 " + flag);
    } else {
        // The log only (standard error): standard output is the batch commands' own.
        V::Log("当前采用运行时缓存资源策略……");
    }
    const auto scenes = V::SceneLoaderModule();
    const float start = packAssetProgressTotal() + cdnAssetProgressTotal();
    _gameMachine->Enter<VLoadingState>(std::make_shared<LoadingStateArgs>(
        scenes ? scenes->launchLoader() : nullptr, Continue(this, &VEntry::_LaunchComplete), start,
        start + launchLoaderProgressTotal()));
}

// Unlike the cache steps, a launch loader that fails ends the chain here, and LaunchComplete is
// not called.
void VEntry::_LaunchComplete(bool complete) {
    if (complete) LaunchComplete();
}

// --- registry ---

void VEntry::AddAllModules() {
    // Registration order is also the order of frames, pause and quit, so moving a line changes
    // which module is updated first.
    AddModule(std::make_shared<VLoadModule>());
    AddModule(std::make_shared<VCallBackModule>());
    AddModule(std::make_shared<VPoolModule>());
    AddModule(std::make_shared<VAudioModule>());
    AddModule(std::make_shared<VUIModule>());
    AddModule(std::make_shared<VSceneLoadModule>());
    AddModule(std::make_shared<VSceneModule>());
}

// Compares the new type with the registered ones in order. With A, B and C registered, a subclass
// of A destroys A and leaves the lists as B, C, new module; a base class of B returns without any
// change.
void VEntry::AddModule(const std::shared_ptr<VModule>& targetModule) {
    if (!targetModule) return;
    const engine::TypeInfo* type = &targetModule->GetType();
    for (size_t i = 0; i < _typesList.size(); ++i) {
        const engine::TypeInfo* registered = _typesList[i];
        if (type->IsSubclassOf(*registered)) {
            if (auto* old = _type2ModuleDict.Find(registered)) (*old)->DoDestroy();
            _type2ModuleDict.Remove(registered);
            _typesList.erase(_typesList.begin() + static_cast<std::ptrdiff_t>(i));
            // Erased at the same index as the type, because the two lists must match place by
            // place.
            _modulesList.erase(_modulesList.begin() + static_cast<std::ptrdiff_t>(i));
            // After the removal: the replaced module's teardown may itself have asked.
            ForgetLookups();
            // The erase moved the later entries down by one, so the loop must not carry on with
            // this index.
            break;
        }
        if (registered->IsSubclassOf(*type)) return;
    }
    // An equal type is neither subclass nor base in the loop above, so a duplicate is caught here
    // and the module registered first stays.
    if (_type2ModuleDict.Contains(type)) {
        V::LogError("重复添加" + type->fullName() + "!");
        return;
    }
    // GetModule remembers misses as well, so an earlier "not found" has to be forgotten before the
    // new module can be seen.
    ForgetLookups();
    _type2ModuleDict.Add(type, targetModule);
    _typesList.push_back(type);
    _modulesList.push_back(targetModule);
}

// The counter is shared by the whole process while the lookup table belongs to one entry: a module
// type keeps its number across restarts, and a new entry begins with an empty table.
size_t VEntry::NextLookupSlot() {
    static size_t next = 0;
    return next++;
}

std::vector<std::shared_ptr<VModule>> VEntry::modulesInSlotOrder() const {
    std::vector<std::shared_ptr<VModule>> out;
    _type2ModuleDict.ForEach(
        [&](const engine::TypeInfo*, const std::shared_ptr<VModule>& m) { out.push_back(m); });
    return out;
}

// --- fan-out ---

void VEntry::OnFrame() {
    // An empty handle counts as finished, because the video destroys its own object when it ends
    // or has no clip. The start-up flag keeps this to one boot.
    if (_playLaunchVideo && !_lurix_start_up && (!_launchVideo || _launchVideo->isVedioComplete()))
        StartBoot();
    FanOut(&VLogic::DoUpdate);
}

void VEntry::OnFixedStep() {
    FanOut(&VLogic::DoFixedUpdate);
}

void VEntry::OnLateFrame() {
    FanOut(&VLogic::DoLateUpdate);
}

void VEntry::OnGuiPass() {
    if (config()->show_gui) FanOut(&VLogic::DoOnGUI);
}

void VEntry::OnPause(bool pause) {
    _inPaused = pause;
    FanOut(&VLogic::DoApplicationPause, pause);
    // Saved after the fan-out, so that archive changes the modules make while pausing are
    // included. Leaving the pause saves nothing.
    if (pause && _archiveModule) {
        _archiveModule->SaveAll();
        _archiveModule->UploadArchive2Cloud(nullptr);
    }
}

void VEntry::OnQuit() {
    FanOut(&VLogic::DoApplicationQuit);
    // A paused entry was already saved by OnPause. The save must come before the object is
    // destroyed, as the teardown releases _archiveModule.
    if (!_inPaused && _archiveModule) _archiveModule->SaveAll();
    engine::Object::DestroyImmediate(sceneObject());
}

// --- teardown ---

void VEntry::OnEntryDestroyed() {
    if (_entryDestroyed) return;
    _entryDestroyed = true;
    // A duplicate that removed itself built nothing; what V finds belongs to the live entry.
    if (!_becameInstance) return;
    // Project modules go first, while the framework modules they may use are still alive. The
    // registry stays filled until the last one is destroyed, so a module can still look up another
    // during its teardown.
    for (const engine::TypeInfo* type : _typesList) {
        if (IsFrameworkModuleType(*type)) continue;
        const auto* module = _type2ModuleDict.Find(type);
        if (module) DestroyIfAlive(*module);
    }
    DestroyIfAlive(V::CallBackModule());
    DestroyIfAlive(V::SceneMudule());
    DestroyIfAlive(V::SceneLoaderModule());
    DestroyIfAlive(V::UIModule());
    DestroyIfAlive(V::AudioModule());
    DestroyIfAlive(V::PoolModule());
    DestroyIfAlive(V::LoadModule());
    _type2ModuleDict.Clear();
    _typesList.clear();
    _modulesList.clear();
    ForgetLookups();
    // The machine goes after the modules, whose teardown can therefore still reach it through
    // gameMachine().
    if (_gameMachine) {
        _gameMachine->DoDestroy();
        _gameMachine.reset();
    }
    _archiveModule.reset();
    // Cleared only after the teardown: VLaunchManager takes a null instance as the sign to create
    // the next entry.
    if (_instance == this) _instance = nullptr;
    engine::Asset::UnloadUnused();
}

}  // namespace Lurix
