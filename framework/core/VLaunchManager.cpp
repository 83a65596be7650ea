// The launcher's start screen, entry creation and restart.
#include "framework/core/VLaunchManager.h"

#include "engine/core/TypeInfo.h"
#include "engine/scene/Scenes.h"
#include "framework/core/V.h"
#include "framework/data/VArchiveModule.h"

namespace Lurix {

// Keeps an entry running by checking in each late step: when no VEntry instance exists, ReStart
// creates one. When an entry does exist, ReStart only destroys it; its teardown clears the
// instance, and a later late step does the creation. Both calls show the start screen, which stays
// up until CloseStartUI is called.
ENGINE_TYPE_DEFINE(VLaunchManager, "Lurix.VLaunchManager")

void VLaunchManager::Created() {
    if (_instance != nullptr && _instance != this) {
        engine::Object::DestroyImmediate(this);
        return;
    }
    OpenStartUI();
    _instance = this;
    engine::KeepAcrossScenes(sceneObject());
}

void VLaunchManager::Destroyed() {
    // A rejected duplicate passes through here too, and the check keeps it from clearing the live
    // launcher.
    if (_instance == this) _instance = nullptr;
}

void VLaunchManager::LateFrame() {
    if (_instance == this && VEntry::instance() == nullptr) ReStart(true);
}

void VLaunchManager::ReStart(bool saveArchive) {
    OpenStartUI();
    // An entry that some other code created counts as the current one too.
    engine::SceneObject* current = _entryInstance.get();
    if (current == nullptr && VEntry::instance() != nullptr) current = VEntry::instance()->sceneObject();
    if (current != nullptr && !current->isDestroyed()) {
        if (saveArchive) {
            if (const auto archive = V::ArchiveModule()) archive->SaveAll();
        }
        engine::Object::Destroy(current);
        return;
    }
    _entryInstance = CreateEntryObject();
}

engine::SceneObject* VLaunchManager::CreateEntryObject() {
    if (const auto* entryTemplate = _entryTemplate.get()) return engine::Object::Instantiate(entryTemplate);
    if (_entryFactory) return _entryFactory();
    const engine::TypeInfo* type = engine::TypeInfo::Find(_entryTypeName);
    if (type == nullptr || !type->Is(VEntry::StaticType())) {
        if (!_reportedMissingType) V::LogError("VLaunchManager: no entry type " + _entryTypeName);
        _reportedMissingType = true;
        // Null leaves the launcher without an entry, so the next late step tries again and a type
        // name set in the meantime is picked up.
        return nullptr;
    }
    auto* object = engine::SceneObject::Create("Lurix");
    object->AddComponent(*type);
    return object;
}

void VLaunchManager::OpenStartUI() {
    if (auto* ui = _start_ui.get()) ui->SetActive(true);
}

void VLaunchManager::CloseStartUI() {
    if (auto* ui = _start_ui.get()) ui->SetActive(false);
}

}  // namespace Lurix
