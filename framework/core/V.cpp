// The framework's access point.
#include "framework/core/V.h"

#include <filesystem>
#include <string>

#include "engine/core/LogOnce.h"
#include "engine/object/Objects.h"
#include "framework/core/VCallBackModule.h"
#include "framework/core/VConfig.h"
#include "framework/core/VGameMachine.h"
#include "framework/core/VLaunchVideo.h"
#include "framework/core/VRequiredModule.h"
#include "framework/data/VArchiveModule.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VAudioModule.h"
#include "framework/resources/VClientSetting.h"
#include "framework/resources/VLoadModule.h"
#include "framework/resources/VPoolModule.h"
#include "framework/resources/VPools.h"
#include "framework/resources/VSceneLoadModule.h"
#include "framework/resources/VSceneModule.h"
#include "framework/resources/VSpriteAtlasPool.h"
#include "framework/ui/VUIModule.h"

namespace Lurix {

namespace {

// Before the access point is first used, the engine log is narrowed to errors and exceptions.
[[maybe_unused]] const bool kLogFilterSet = [] {
    // Runs during static initialisation. Until the filter is set again, what Log and LogWarning
    // below write is held back, and LogError still gets through.
    engine::Log::SetFilter(engine::LogLevel::Error);
    return true;
}();

// A null context gives an empty name, so the overloads taking a context accept null.
std::string ContextName(const engine::Object* context) {
    return context ? context->name() : std::string();
}

}  // namespace

// This and the other module accessors hand Refill their own cached field, by which a module is
// looked up again when needed. The result can be null, so callers check it, as Panel and PoolLogic
// do.
std::shared_ptr<VLoadModule> V::LoadModule() {
    return Refill<VLoadModule>(_loadModule);
}
std::shared_ptr<VCallBackModule> V::CallBackModule() {
    return Refill<VCallBackModule>(_callBackModule);
}
std::shared_ptr<VAudioModule> V::AudioModule() {
    return Refill<VAudioModule>(_audioModule);
}
std::shared_ptr<VPoolModule> V::PoolModule() {
    return Refill<VPoolModule>(_poolModule);
}
std::shared_ptr<VUIModule> V::UIModule() {
    return Refill<VUIModule>(_uiModule);
}
// Goes through UIModule() and not the cached field, so a stale module is replaced before the panel
// is asked for. Null without a UI module.
std::shared_ptr<VPanel> V::Panel(const engine::TypeInfo& type) {
    const auto manager = UIModule();
    return manager ? manager->GetPanel(type) : nullptr;
}

std::shared_ptr<VSceneModule> V::SceneMudule() {
    return Refill<VSceneModule>(_sceneModule);
}
std::shared_ptr<VSceneLoadModule> V::SceneLoaderModule() {
    return Refill<VSceneLoadModule>(_sceneLoaderModule);
}
// The archive module is cached in _dataModule, the name to look for in ResetForTests.
std::shared_ptr<VArchiveModule> V::ArchiveModule() {
    return Refill<VArchiveModule>(_dataModule);
}

std::shared_ptr<VLogic> V::PoolLogic(const engine::TypeInfo& type) {
    const auto module = PoolModule();
    return module ? module->GetLogic(type) : nullptr;
}

namespace {

template <class T>
std::shared_ptr<T> RefillPool(std::shared_ptr<T>& field) {
    // A shared pointer keeps a destroyed pool's memory alive, so a non-null field proves nothing
    // and isDestroyed has to be asked as well. When V::Pool finds none, the field stays null and
    // the next call looks again.
    if (!field || field->isDestroyed()) field = V::Pool<T>();
    return field;
}

}  // namespace

std::shared_ptr<VTemplatePool> V::templatePool() {
    return RefillPool(_templatePool);
}
std::shared_ptr<VAssetPool> V::assetPool() {
    return RefillPool(_assetPool);
}
std::shared_ptr<VSpriteAtlasPool> V::atlasPool() {
    return RefillPool(_atlasPool);
}

// Without a client setting the path comes back empty, not as an error; GetAtlasABPath does the
// same. Callers have to tell an empty path from a real one.
std::string V::GetABPath(int projectIndex, const std::string& oppositePath) {
    VClientSetting* setting = VClientSetting::instance();
    return setting ? setting->GetBundlePath(projectIndex, oppositePath) : std::string();
}

std::string V::GetAtlasABPath(int projectIndex, const std::string& oppositePath) {
    VClientSetting* setting = VClientSetting::instance();
    return setting ? setting->GetSpriteAtlasBundlePath(projectIndex, oppositePath) : std::string();
}

// Read from the entry on each call and never cached here, as is GameConfig, so neither has a field
// to refill or reset. Null while there is no entry.
std::shared_ptr<VGameMachine> V::GameMachine() {
    VEntry* entry = VEntry::instance();
    return entry ? entry->gameMachine() : nullptr;
}

std::shared_ptr<VConfig> V::GameConfig() {
    VEntry* entry = VEntry::instance();
    return entry ? entry->config() : nullptr;
}

void LogMissingModule(const engine::TypeInfo& type, const std::source_location& caller) {
    // The file name alone, without its directories, keeps the site short and the same wherever the
    // sources are built, such as Shop.cpp:42.
    const std::string site =
        std::filesystem::path(caller.file_name()).filename().string() + ":" + std::to_string(caller.line());
    // The key joins the type and the calling line, so a module missing in a call made every frame
    // is reported once for that line, while a second line asking for the same type gets its own
    // report. The text says that the module is missing and names the caller.
    engine::LogOnce::Error(type.fullName() + "@" + site, "缺少模块 " + type.fullName() + ",调用方 " +
                                                             caller.function_name() + " (" + site + ")");
}

// Looks the data pool up through the pool module on each call, without caching it. A pool that is
// held but already destroyed counts as absent, so null can mean no module, no live pool, or
// nothing returned by GetSheet.
std::shared_ptr<VSheetDataBase> V::FindSheet(const engine::TypeInfo& type, std::string_view xlsxName) {
    const auto poolModule = PoolModule();
    const auto pool = poolModule ? poolModule->GetLogic<VSheetDataPool>() : nullptr;
    if (!pool || pool->isDestroyed()) return nullptr;
    return pool->GetSheet(type, xlsxName);
}

void V::Log(std::string_view message) {
    engine::Log::Info(message);
}
void V::Log(std::string_view message, const engine::Object* context) {
    engine::Log::Info(message, ContextName(context));
}
void V::LogWarning(std::string_view message) {
    engine::Log::Warning(message);
}
void V::LogWarning(std::string_view message, const engine::Object* context) {
    engine::Log::Warning(message, ContextName(context));
}
void V::LogError(std::string_view message) {
    engine::Log::Error(message);
}
void V::LogError(std::string_view message, const engine::Object* context) {
    engine::Log::Error(message, ContextName(context));
}

// Drops only the references held here: a module or pool that something else still holds lives on.
// The accessors then look theirs up anew, so one test does not see the last one's modules. A newly
// added cached field has to be reset here too.
void V::ResetForTests() {
    _loadModule.reset();
    _callBackModule.reset();
    _audioModule.reset();
    _poolModule.reset();
    _uiModule.reset();
    _sceneModule.reset();
    _sceneLoaderModule.reset();
    _dataModule.reset();
    _templatePool.reset();
    _assetPool.reset();
    _atlasPool.reset();
}

}  // namespace Lurix
