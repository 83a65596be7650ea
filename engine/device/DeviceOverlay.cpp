// The stand-ins' overlay canvas and its widgets.
#include "engine/device/DeviceOverlay.h"

#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRaycaster.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"

namespace engine {

ENGINE_TYPE_DEFINE(DeviceOverlay, "Engine.DeviceOverlay")

namespace {

SceneObject* MakeChild(SceneObject* parent, const std::string& name, Vector2 centre, Vector2 size) {
    SceneObject* o = SceneObject::CreateUI(name, parent);
    RectTransform* rect = o->rectTransform();
    rect->setAnchorMin({0.5f, 0.5f});
    rect->setAnchorMax({0.5f, 0.5f});
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(centre);
    return o;
}

}  // namespace

DeviceOverlay* DeviceOverlay::Open(const std::string& objectName, const Color& backdrop,
                                   int32_t sortingOrder) {
    if (World::Current() == nullptr) return nullptr;
    // A dialog opened over another one sorts above it.
    if (sortingOrder >= kSortingOrder) {
        for (Canvas* c : Canvas::EnabledCanvases()) {
            if (c->GetComponent<DeviceOverlay>() != nullptr && c->sortingOrder() >= sortingOrder) {
                sortingOrder = c->sortingOrder() + 1;
            }
        }
    }
    SceneObject* root = SceneObject::CreateIn(KeepAliveScene(), objectName, TransformKind::Rect);
    if (root == nullptr) return nullptr;
    auto* canvas = root->AddComponent<Canvas>();
    canvas->setRenderMode(CanvasRenderMode::ScreenSpaceOverlay);
    canvas->setSortingOrder(sortingOrder);
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->setScaleMode(UiScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({1080, 1920});
    scaler->setMatchWidthOrHeight(0.5f);
    root->AddComponent<PointerRaycaster>();
    auto* overlay = root->AddComponent<DeviceOverlay>();
    Canvas::UpdateAll();
    if (backdrop.a <= 0) return overlay;

    SceneObject* backdropObject = SceneObject::CreateUI("backdrop", root);
    RectTransform* rect = backdropObject->rectTransform();
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSizeDelta({0, 0});
    rect->setAnchoredPosition({0, 0});
    backdropObject->AddComponent<Image>()->setColor(backdrop);
    return overlay;
}

SceneObject* DeviceOverlay::AddPanel(const std::string& name, Vector2 centre, Vector2 size,
                                     const Color& color) {
    SceneObject* o = MakeChild(sceneObject(), name, centre, size);
    o->AddComponent<Image>()->setColor(color);
    return o;
}

Text* DeviceOverlay::AddText(const std::string& name, Vector2 centre, Vector2 size, const std::string& text,
                             int32_t fontSize, const Color& color) {
    SceneObject* o = MakeChild(sceneObject(), name, centre, size);
    auto* t = o->AddComponent<Text>();
    // Texts here are the service's own words and the player's typing, never markup.
    t->setRichText(false);
    t->setText(text);
    t->setFontSize(fontSize);
    t->setAlignment(TextAnchor::MiddleCenter);
    t->setColor(color);
    t->setRaycastTarget(false);
    return t;
}

Button* DeviceOverlay::AddButton(const std::string& name, Vector2 centre, Vector2 size,
                                 const std::string& label, const Color& color,
                                 std::function<void()> onClick) {
    SceneObject* o = AddPanel(name, centre, size, color);
    auto* button = o->AddComponent<Button>();
    if (onClick) button->onClick += [call = std::move(onClick)] { call(); };
    SceneObject* labelObject = SceneObject::CreateUI("label", o);
    RectTransform* rect = labelObject->rectTransform();
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSizeDelta({0, 0});
    rect->setAnchoredPosition({0, 0});
    auto* text = labelObject->AddComponent<Text>();
    text->setRichText(false);
    text->setText(label);
    text->setFontSize(static_cast<int32_t>(size.y * 0.45f));
    text->setBold(true);
    text->setAlignment(TextAnchor::MiddleCenter);
    text->setColor(OverlayPalette::white());
    text->setRaycastTarget(false);
    return button;
}

void DeviceOverlay::Close() {
    if (closing_) return;
    closing_ = true;
    onFrame = nullptr;
    if (SceneObject* o = sceneObject()) {
        // Hidden at once, so the same frame's taps and drawing no longer see it.
        o->SetActive(false);
        Object::Destroy(o);
    }
}

void DeviceOverlay::Frame() {
    if (closing_ || !onFrame) return;
    // The callback may close the overlay; keep it alive for the call.
    const auto call = onFrame;
    call();
}

}  // namespace engine
