// The framework's entry: the one component through which the engine drives the application.
// It boots (configuration, modules, game machine), keeps the module registry, fans every frame,
// fixed step, late step, GUI pass, pause and quit out to the game machine and the modules, saves
// on pause and quit, and tears everything down in a fixed order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Objects.h"
#include "engine/routine/Routines.h"
#include "framework/core/VModule.h"
#include "framework/core/VSlotMap.h"

namespace Lurix {

class VConfig;
class VGameMachine;
class VArchiveModule;
class VLaunchVideo;

class VEntry : public engine::Component {
    ENGINE_TYPE(VEntry, engine::Component)

    VEntry();
    ~VEntry() override;

    static VEntry* instance() { return _instance; }

    const std::shared_ptr<VGameMachine>& gameMachine() const { return _gameMachine; }
    // Created on first read and never replaced afterwards.
    const std::shared_ptr<VConfig>& config();

    // Shares of the boot progress bar.
    virtual float packAssetProgressTotal() const { return 0.3f; }
    virtual float cdnAssetProgressTotal() const { return 0.3f; }
    virtual float launchLoaderProgressTotal() const { return 0.4f; }

    // Registers a module by runtime type: a subclass replaces its registered base (taking its map
    // slot and the end of the list); a base of a registered type is ignored; a duplicate is logged.
    void AddModule(const std::shared_ptr<VModule>& targetModule);
    // The first module in registration order whose type is T or derives from T. Asked every frame
    // by many callers, the answer is remembered per type until the registry changes.
    template <class T>
    std::shared_ptr<T> GetModule() const {
        static const size_t slot = NextLookupSlot();
        if (slot < _lookups.size() && _lookups[slot].known) {
            return std::static_pointer_cast<T>(_lookups[slot].module);
        }
        std::shared_ptr<T> found;
        for (const engine::TypeInfo* type : _typesList) {
            if (type->Is(T::StaticType())) {
                const auto* module = _type2ModuleDict.Find(type);
                if (module) found = std::dynamic_pointer_cast<T>(*module);
                break;
            }
        }
        if (slot >= _lookups.size()) _lookups.resize(slot + 1);
        // Held as the T it was found as, so handing it back needs no cast through the hierarchy.
        _lookups[slot] = {true, std::shared_ptr<void>(found, found.get())};
        return found;
    }

    // Registration order (frames, pause, quit) and map slot order (Initialize).
    const std::vector<const engine::TypeInfo*>& typesList() const { return _typesList; }
    std::vector<std::shared_ptr<VModule>> modulesInSlotOrder() const;

    bool isPaused() const { return _inPaused; }
    bool bootStarted() const { return _lurix_start_up; }

    // Static state of the class, for tests that build several entries in one process.
    static void ResetForTests();

  protected:
    virtual void OnEntryCreated();
    virtual void OnEntryStarted();
    virtual void OnFrame();
    virtual void OnFixedStep();
    virtual void OnLateFrame();
    virtual void OnGuiPass();
    virtual void OnPause(bool pause);
    virtual void OnQuit();
    // Registers the framework modules; an override calls the base first.
    virtual void AddAllModules();
    virtual std::shared_ptr<VConfig> CreateConfig();
    virtual std::shared_ptr<VGameMachine> CreateGameMachine();
    // Runs once the configuration has been read.
    virtual void Initialize();
    // Runs once the launch loader has finished successfully.
    virtual void LaunchComplete() {}

    void OnEntryDestroyed();

    // Boot continuations after Initialize: the cache decision, the two cache steps, the launch
    // loader and its completion.
    void DecideAssetsCache();
    void OnPackAssetCachedComplete(bool complete);
    void OnCDNAssetCachedComplete(bool complete);
    void OnAssetsUpdateComplete();
    void _LaunchComplete(bool complete);

    engine::Routine LoadLocalConfig();
    engine::Routine LoadServerConfig();

    // Engine hooks.
    void Created() override;
    void Started() override;
    void Frame() override;
    void FixedStep() override;
    void LateFrame() override;
    void GuiPass() override;
    void Paused(bool pause) override;
    void Quitting() override;
    void Destroyed() override;

    bool _playLaunchVideo = true;

  private:
    // The game machine first, then every module in registration order; nothing before the
    // machine exists. Modules are not added or removed meanwhile, so the count is taken once.
    template <class... Args>
    void FanOut(void (VLogic::*operation)(Args...), Args... args) {
        if (!_gameMachine) return;
        ((*_gameMachine).*operation)(args...);
        const size_t count = _modulesList.size();
        for (size_t i = 0; i < count; ++i) ((*_modulesList[i]).*operation)(args...);
    }
    // A place of its own in the remembered lookups for each module type asked for.
    static size_t NextLookupSlot();
    // Forgets every remembered lookup: the registry changed.
    void ForgetLookups() { _lookups.clear(); }

    void StartBoot();
    // Forgets the bundle-cache state keys and clears the engine's bundle cache.
    static void ForgetBundleCache(bool alsoVersionMarker);

    static inline VEntry* _instance = nullptr;

    std::shared_ptr<VGameMachine> _gameMachine;
    std::shared_ptr<VConfig> _config;
    engine::Handle<VLaunchVideo> _launchVideo;
    std::shared_ptr<VArchiveModule> _archiveModule;
    bool _lurix_start_up = false;
    bool _inPaused = false;
    VSlotMap<const engine::TypeInfo*, std::shared_ptr<VModule>> _type2ModuleDict;
    std::vector<const engine::TypeInfo*> _typesList;
    // The modules of _typesList, place by place.
    std::vector<std::shared_ptr<VModule>> _modulesList;
    struct Lookup {
        bool known = false;
        std::shared_ptr<void> module;
    };
    mutable std::vector<Lookup> _lookups;
    bool _entryDestroyed = false;
    // Only the entry that became the instance owns modules to tear down.
    bool _becameInstance = false;
};

}  // namespace Lurix
