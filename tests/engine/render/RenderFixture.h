// A world with the default portrait screen, an off-screen target and a presenter on it, and
// helpers that build a panel canvas and widgets placed by centre and size in canvas units.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "tests/support/EngineWorld.h"

namespace rendertest {

class RenderTest : public testing_support::EngineWorldTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A new target (and presenter) of that size; half the reference screen by default.
    void MakeTarget(int width, int height);
    // A screen-space-camera canvas scaled for 1080 x 1920, drawn by its own camera.
    engine::SceneObject* MakePanel(const std::string& name, float depth);
    engine::SceneObject* MakeImage(engine::SceneObject* parent, const std::string& name, float x, float y,
                                   float w, float h, const engine::Color& color);
    engine::Text* MakeText(engine::SceneObject* parent, const std::string& name, float x, float y, float w,
                           float h, const std::string& text);
    void Draw();

    // The target pixel at a canvas point (units from the centre, y up) when the screen fills it.
    engine::Pixel At(float x, float y) const;
    // Pixels in a canvas-unit box that pass the test.
    int Count(float x, float y, float w, float h,
              const std::function<bool(const engine::Pixel&)>& test) const;

    std::unique_ptr<engine::OffscreenTarget> target;
    std::unique_ptr<engine::Presenter> presenter;
};

// Each channel within the tolerance of the colour.
bool Near(const engine::Pixel& p, const engine::Color& c, int tolerance = 12);

}  // namespace rendertest
