// The framework's access point: the live entry's configuration, game machine and modules by
// type (frequently used ones cached), and the log.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/core/VEntry.h"

namespace engine {
class Object;
class TypeInfo;
}  // namespace engine

namespace Lurix {

class VLoadModule;
class VCallBackModule;
class VAudioModule;
class VPoolModule;
class VUIModule;
class VPanel;
class VSceneModule;
class VSceneLoadModule;
class VArchiveModule;
class VConfig;
class VGameMachine;
class VSheetDataBase;
class VTemplatePool;
class VAssetPool;
class VSpriteAtlasPool;
class VSceneLoader;
class VScene;

class V {
  public:
    static std::shared_ptr<VLoadModule> LoadModule();
    static std::shared_ptr<VCallBackModule> CallBackModule();
    static std::shared_ptr<VAudioModule> AudioModule();
    static std::shared_ptr<VPoolModule> PoolModule();
    static std::shared_ptr<VUIModule> UIModule();
    static std::shared_ptr<VSceneModule> SceneMudule();
    static std::shared_ptr<VSceneLoadModule> SceneLoaderModule();
    static std::shared_ptr<VArchiveModule> ArchiveModule();

    template <class T>
    static std::shared_ptr<T> PoolModule() {
        return Refill<T>(_poolModule);
    }
    template <class T>
    static std::shared_ptr<T> UIModule() {
        return Refill<T>(_uiModule);
    }
    template <class T>
    static std::shared_ptr<T> SceneMudule() {
        return Refill<T>(_sceneModule);
    }
    template <class T>
    static std::shared_ptr<T> SceneLoaderModule() {
        return Refill<T>(_sceneLoaderModule);
    }
    template <class T>
    static std::shared_ptr<T> ArchiveModule() {
        return Refill<T>(_dataModule);
    }

    // The registered panel of that type (or of the first type deriving from it), or null.
    static std::shared_ptr<VPanel> Panel(const engine::TypeInfo& type);
    template <class T>
    static std::shared_ptr<T> Panel() {
        return std::dynamic_pointer_cast<T>(Panel(T::StaticType()));
    }

    static std::shared_ptr<VGameMachine> GameMachine();
    template <class T>
    static std::shared_ptr<T> GameMachine() {
        return std::dynamic_pointer_cast<T>(GameMachine());
    }
    static std::shared_ptr<VConfig> GameConfig();
    template <class T>
    static std::shared_ptr<T> GameConfig() {
        return std::dynamic_pointer_cast<T>(GameConfig());
    }
    // The first registered module of type T or of a type deriving from T, or null in silence: for
    // a module the caller can do without (a statistics line, a festival mark, a display check).
    // Where the caller's work is lost without it, RequiredModule (VRequiredModule.h) logs the loss.
    template <class T>
    static std::shared_ptr<T> Module() {
        VEntry* entry = VEntry::instance();
        return entry ? entry->GetModule<T>() : nullptr;
    }

    // The table of class T with that asset name (empty: the first filed table of the class), from
    // the registered table pool. Never null: when there is none, an error and the class's one
    // empty table, filed nowhere; it lives on, so `for (row : SheetData<T>()->rows())` stays valid.
    template <class T>
    static std::shared_ptr<T> SheetData(std::string_view xlsxName = {}) {
        if (auto found = std::dynamic_pointer_cast<T>(FindSheet(T::StaticType(), xlsxName))) return found;
        LogError("无法获取数据表 " + T::StaticType().fullName());
        static const std::shared_ptr<T> empty = std::make_shared<T>();
        return empty;
    }

    // Cached pools, refilled from the pool module when missing or destroyed.
    static std::shared_ptr<VTemplatePool> templatePool();
    static std::shared_ptr<VAssetPool> assetPool();
    static std::shared_ptr<VSpriteAtlasPool> atlasPool();
    // The registered pool of class T (or of the first class deriving from it).
    template <class T>
    static std::shared_ptr<T> Pool() {
        return std::dynamic_pointer_cast<T>(PoolLogic(T::StaticType()));
    }

    // Bundle short paths: project folder index (clamped) + "/assets/vbundles/" or
    // "/assets/vbundles/spriteatlas/" + oppositePath; empty with no folders.
    static std::string GetABPath(int projectIndex, const std::string& oppositePath);
    static std::string GetAtlasABPath(int projectIndex, const std::string& oppositePath);

    // Scene switches through the transit scene under the loading state; cb(false) when the
    // switch is refused (another one runs).
    static void Loading2Scene(const std::shared_ptr<VSceneLoader>& loader,
                              const std::shared_ptr<VScene>& scene, std::function<void(bool)> cb);
    // The first switch after the boot: the progress goes on from where the launch loader left it.
    static void Launch2Scene(const std::shared_ptr<VSceneLoader>& loader,
                             const std::shared_ptr<VScene>& scene, std::function<void(bool)> cb);
    // Caches a further batch when hot update is on and the valid batch is below index; otherwise
    // callback(true) in the callback module's next update.
    static void RequestAssetBatch(int index, std::function<void(bool)> callback, float progressStart,
                                  float progressEnd);

    // Only error lines reach the engine log: the access point sets the filter before first use.
    static void Log(std::string_view message);
    static void Log(std::string_view message, const engine::Object* context);
    static void LogWarning(std::string_view message);
    static void LogWarning(std::string_view message, const engine::Object* context);
    static void LogError(std::string_view message);
    static void LogError(std::string_view message, const engine::Object* context);

    // Forgets every cached module (tests that build several entries in one process).
    static void ResetForTests();

  private:
    static std::shared_ptr<VSheetDataBase> FindSheet(const engine::TypeInfo& type, std::string_view xlsxName);
    static std::shared_ptr<VLogic> PoolLogic(const engine::TypeInfo& type);

    // A cache that holds a destroyed module, or none, is refilled from the registry.
    template <class T, class Field>
    static std::shared_ptr<T> Refill(std::shared_ptr<Field>& field) {
        if (!field || field->isDestroyed()) {
            VEntry* entry = VEntry::instance();
            field = entry ? entry->GetModule<T>() : nullptr;
        }
        return std::dynamic_pointer_cast<T>(field);
    }

    static inline std::shared_ptr<VLoadModule> _loadModule;
    static inline std::shared_ptr<VCallBackModule> _callBackModule;
    static inline std::shared_ptr<VAudioModule> _audioModule;
    static inline std::shared_ptr<VPoolModule> _poolModule;
    static inline std::shared_ptr<VUIModule> _uiModule;
    static inline std::shared_ptr<VSceneModule> _sceneModule;
    static inline std::shared_ptr<VSceneLoadModule> _sceneLoaderModule;
    static inline std::shared_ptr<VArchiveModule> _dataModule;
    static inline std::shared_ptr<VTemplatePool> _templatePool;
    static inline std::shared_ptr<VAssetPool> _assetPool;
    static inline std::shared_ptr<VSpriteAtlasPool> _atlasPool;
};

}  // namespace Lurix
