// A world with the default portrait screen and helpers that build panel-like canvases (an
// orthographic camera of its own, screen-space-camera canvas scaled for 1080 x 1920) and widgets
// placed by centre and size in canvas units.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/UI.h"
#include "tests/support/EngineWorld.h"

namespace uitest {

// Records the pointer events an object receives, by name.
class Recorder : public engine::Component,
                 public engine::PointerDownReceiver,
                 public engine::PointerUpReceiver,
                 public engine::PointerClickReceiver,
                 public engine::PointerEnterReceiver,
                 public engine::PointerExitReceiver,
                 public engine::SelectReceiver,
                 public engine::UpdateSelectedReceiver {
    ENGINE_TYPE(Recorder, engine::Component)
    std::vector<std::string> events;

    void PointerDown(engine::PointerEvent&) override { events.push_back("down"); }
    void PointerUp(engine::PointerEvent&) override { events.push_back("up"); }
    void PointerClick(engine::PointerEvent&) override { events.push_back("click"); }
    void PointerEnter(engine::PointerEvent&) override { events.push_back("enter"); }
    void PointerExit(engine::PointerEvent&) override { events.push_back("exit"); }
    void Select() override { events.push_back("select"); }
    void Deselect() override { events.push_back("deselect"); }
    void UpdateSelected() override { events.push_back("update"); }
};

class UiTest : public testing_support::EngineWorldTest {
  protected:
    void SetUp() override;

    struct PanelCanvas {
        engine::Camera* camera = nullptr;
        engine::Canvas* canvas = nullptr;
        engine::CanvasGroup* group = nullptr;
        engine::SceneObject* root = nullptr;
    };
    // A canvas drawn by its own orthographic camera at that depth, like a panel's.
    PanelCanvas MakePanelCanvas(const std::string& name, float depth);
    // An image widget centred at (x, y) in canvas units from the canvas centre.
    engine::SceneObject* MakeWidget(engine::SceneObject* parent, const std::string& name, float x, float y,
                                    float w, float h);
};

}  // namespace uitest
