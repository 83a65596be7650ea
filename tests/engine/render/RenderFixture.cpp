// The rendering test fixture.
#include "tests/engine/render/RenderFixture.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>

namespace rendertest {

using namespace engine;

// Alpha is left out of the comparison, so a pixel passes on red, green and blue alone. The float
// channel is scaled to 0..255 and rounded before comparing: 0.5 becomes 128, so with the default
// tolerance of 12 the bytes 116 to 140 pass.
bool Near(const Pixel& p, const Color& c, int tolerance) {
    auto near = [&](uint8_t v, float f) {
        return std::abs(static_cast<int>(v) - std::lround(f * 255)) <= tolerance;
    };
    return near(p.r, c.r) && near(p.g, c.g) && near(p.b, c.b);
}

// The base fixture comes first, then the static screen and input state is reset, so a test doesn't
// start with what the previous one left there.
void RenderTest::SetUp() {
    EngineWorldTest::SetUp();
    Screen::Reset();
    Input::Reset();
    MakeTarget(540, 960);
}

// Reverse order of SetUp: the presenter was built on the target's renderer, so it has to go before
// the target, and both go before the base fixture is torn down.
void RenderTest::TearDown() {
    presenter.reset();
    target.reset();
    EngineWorldTest::TearDown();
}

void RenderTest::MakeTarget(int width, int height) {
    // A second call replaces a live pair, so the old presenter is dropped before the assignment
    // below destroys the target it draws on.
    presenter.reset();
    target = std::make_unique<OffscreenTarget>();
    std::string error;
    // A failed assertion returns from this function only; the presenter then stays null.
    ASSERT_TRUE(target->Create(width, height, error)) << error;
    presenter = std::make_unique<Presenter>(target->renderer());
    ASSERT_TRUE(presenter->OpenFonts(FontPaths{}, error)) << error;
}

SceneObject* RenderTest::MakePanel(const std::string& name, float depth) {
    SceneObject* cameraObject = SceneObject::Create(name + "_camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->setOrthographic(true);
    camera->setOrthographicSize(9.6f);
    camera->setDepth(depth);
    // A higher depth also moves the camera further back: depth 0 gives z -200, depth 1 gives z
    // -400.
    camera->transform()->setPosition({0, -100, -200 * (depth + 1)});
    SceneObject* canvasObject = SceneObject::CreateUI(name + "_canvas");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->setScaleMode(UiScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({1080, 1920});
    canvas->setRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    canvas->setWorldCamera(camera);
    Canvas::UpdateAll();
    SceneObject* root = SceneObject::CreateUI(name, canvasObject);
    RectTransform* rect = root->rectTransform();
    // Anchors on opposite corners with no size delta or offset stretch the root over the whole
    // canvas.
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSizeDelta({0, 0});
    rect->setAnchoredPosition({0, 0});
    return root;
}

SceneObject* RenderTest::MakeImage(SceneObject* parent, const std::string& name, float x, float y, float w,
                                   float h, const Color& color) {
    SceneObject* o = SceneObject::CreateUI(name, parent);
    RectTransform* rect = o->rectTransform();
    rect->setSizeDelta({w, h});
    rect->setAnchoredPosition({x, y});
    o->AddComponent<Image>()->setColor(color);
    return o;
}

Text* RenderTest::MakeText(SceneObject* parent, const std::string& name, float x, float y, float w, float h,
                           const std::string& text) {
    SceneObject* o = SceneObject::CreateUI(name, parent);
    RectTransform* rect = o->rectTransform();
    rect->setSizeDelta({w, h});
    rect->setAnchoredPosition({x, y});
    auto* t = o->AddComponent<Text>();
    t->setText(text);
    t->setFontSize(80);
    t->setAlignment(TextAnchor::MiddleCenter);
    return t;
}

void RenderTest::Draw() {
    // Layout, drawing and flush run in this order, so that At and Count read the frame just drawn.
    Canvas::UpdateAll();
    presenter->DrawFrame();
    target->Flush();
}

Pixel RenderTest::At(float x, float y) const {
    // The width alone sets the scale, for both axes. On the default 540 x 960 target it is 0.5, so
    // canvas point (100, 200) reads pixel (320, 380): 270 + 50 across, 480 - 100 down.
    const float scale = static_cast<float>(target->width()) / 1080.0f;
    return target->PixelAt(static_cast<int>(std::floor(target->width() / 2.0f + x * scale)),
                           static_cast<int>(std::floor(target->height() / 2.0f - y * scale)));
}

int RenderTest::Count(float x, float y, float w, float h,
                      const std::function<bool(const Pixel&)>& test) const {
    int n = 0;
    // One target pixel in canvas units, 2 on the default target, so each pixel is sampled about
    // once. A 100 x 50 box takes 50 x 25 samples; the far edges are excluded, and an empty box
    // counts 0.
    const float step = 1080.0f / static_cast<float>(target->width());
    for (float py = y - h / 2; py < y + h / 2; py += step) {
        for (float px = x - w / 2; px < x + w / 2; px += step) {
            if (test(At(px, py))) ++n;
        }
    }
    return n;
}

}  // namespace rendertest
