// A component that writes each lifecycle hook it gets into a shared journal ("name:Hook"), and
// runs an optional action after each one, for tests of hook order.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Objects.h"

namespace objecttest {

class Probe : public engine::Component {
    ENGINE_TYPE(Probe, engine::Component)

    static std::vector<std::string>& Journal();
    // Journal entries that contain text, in order.
    static std::vector<std::string> Entries(std::string_view text);

    // Written in the journal in place of the object's name when set.
    std::string label;
    int value = 0;
    // A reference the copy should point into the copied tree.
    engine::Handle<engine::SceneObject> target;
    std::function<void(std::string_view hook)> action;

  protected:
    void Created() override { Note("Created"); }
    void Enabled() override { Note("Enabled"); }
    void Started() override { Note("Started"); }
    void Frame() override { Note("Frame"); }
    void FixedStep() override { Note("FixedStep"); }
    void LateFrame() override { Note("LateFrame"); }
    void GuiPass() override { Note("GuiPass"); }
    void Paused(bool paused) override { Note(paused ? "Paused" : "Resumed"); }
    void Quitting() override { Note("Quitting"); }
    void Disabled() override { Note("Disabled"); }
    void Destroyed() override { Note("Destroyed"); }
    void RectChanged() override { Note("RectChanged"); }
    void CloneInto(engine::Component& copy, const engine::CloneMap& map) const override;

  private:
    void Note(std::string_view hook);
};

}  // namespace objecttest
