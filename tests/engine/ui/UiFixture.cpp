// The UI test fixture.
#include "tests/engine/ui/UiFixture.h"

namespace uitest {

// Builds the camera, canvas and widget objects that the UI tests work on. Screen and input state
// is static, so it is reset once the base world is up. A panel's root fills its canvas, so widgets
// made under that root are placed from the canvas centre.
ENGINE_TYPE_DEFINE(Recorder, "UiTest.Recorder")

using namespace engine;

void UiTest::SetUp() {
    EngineWorldTest::SetUp();
    Screen::Reset();
    Input::Reset();
}

UiTest::PanelCanvas UiTest::MakePanelCanvas(const std::string& name, float depth) {
    PanelCanvas p;
    SceneObject* cameraObject = SceneObject::Create(name + "_camera");
    p.camera = cameraObject->AddComponent<Camera>();
    p.camera->setOrthographic(true);
    p.camera->setOrthographicSize(9.6f);
    p.camera->setDepth(depth);
    // The depth also sets the distance, so cameras of different depths stand apart: depth 24 gives
    // z = -4800.
    p.camera->transform()->setPosition({0, -100, -200 * depth});
    SceneObject* canvasObject = SceneObject::CreateUI(name + "_canvas");
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->setScaleMode(UiScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({1080, 1920});
    p.canvas = canvasObject->AddComponent<Canvas>();
    p.canvas->setRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    p.canvas->setWorldCamera(p.camera);
    canvasObject->AddComponent<PointerRaycaster>();
    p.canvas->Place();
    p.root = SceneObject::CreateUI(name, canvasObject);
    RectTransform* rect = p.root->rectTransform();
    // Anchors on opposite corners with a zero size delta stretch the root over the whole canvas.
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSizeDelta({0, 0});
    rect->setAnchoredPosition({0, 0});
    p.group = p.root->AddComponent<CanvasGroup>();
    return p;
}

SceneObject* UiTest::MakeWidget(SceneObject* parent, const std::string& name, float x, float y, float w,
                                float h) {
    SceneObject* o = SceneObject::CreateUI(name, parent);
    RectTransform* rect = o->rectTransform();
    // With both anchors on one point, the size delta is the widget's size itself.
    rect->setAnchorMin({0.5f, 0.5f});
    rect->setAnchorMax({0.5f, 0.5f});
    rect->setSizeDelta({w, h});
    rect->setAnchoredPosition({x, y});
    o->AddComponent<Image>();
    return o;
}

}  // namespace uitest
