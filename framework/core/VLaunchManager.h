// The launcher: a component on an object of the first scene that lives for the whole process. It
// owns the start screen, creates the entry (from its template, a factory, or the entry's type
// name until templates exist) and restarts the application logic by destroying the entry and
// creating a new one a frame later.
#pragma once

#include <functional>
#include <string>

#include "engine/object/Objects.h"

namespace Lurix {

class VLaunchManager : public engine::Component {
    ENGINE_TYPE(VLaunchManager, engine::Component)

    using EntryFactory = std::function<engine::SceneObject*()>;

    static VLaunchManager* instance() { return _instance; }

    // Saves the archive (unless told not to) and destroys the entry at the end of the frame; the
    // late step of the next frame finds no entry and creates a new one. With no entry, creates one.
    void ReStart(bool saveArchive = true);
    void OpenStartUI();
    void CloseStartUI();

    // What the launcher's template sets. The entry comes from the first of: the template, the
    // factory, the type name (a new object "Lurix" with that component; "Lurix.VEntry" unless set).
    void setStartUI(engine::SceneObject* startUI) { _start_ui = startUI; }
    engine::SceneObject* startUI() const { return _start_ui.get(); }
    void setEntryTemplate(engine::SceneObject* entryTemplate) { _entryTemplate = entryTemplate; }
    void setEntryFactory(EntryFactory factory) { _entryFactory = std::move(factory); }
    void setEntryTypeName(std::string fullName) {
        _entryTypeName = std::move(fullName);
        _reportedMissingType = false;
    }
    // The object made for the current entry, or null.
    engine::SceneObject* entryInstance() const { return _entryInstance.get(); }

    // The single launcher is static state; tests that build several launchers reset it.
    static void ResetForTests() { _instance = nullptr; }

  protected:
    void Created() override;
    void LateFrame() override;
    void Destroyed() override;

  private:
    engine::SceneObject* CreateEntryObject();

    static inline VLaunchManager* _instance = nullptr;

    engine::Handle<engine::SceneObject> _start_ui;
    engine::Handle<engine::SceneObject> _entryTemplate;
    engine::Handle<engine::SceneObject> _entryInstance;
    EntryFactory _entryFactory;
    std::string _entryTypeName = "Lurix.VEntry";
    // A missing entry type is reported once, not every frame.
    bool _reportedMissingType = false;
};

}  // namespace Lurix
