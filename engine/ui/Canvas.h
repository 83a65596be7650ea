// The root of a UI tree. A root canvas in a screen mode covers the screen: overlay canvases in
// screen pixels, camera canvases on a plane in front of their camera. Nested canvases take
// their root's placement and may override the sorting order.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/DrawnVersion.h"
#include "engine/object/Handle.h"
#include "engine/ui/Camera.h"

namespace engine {

class Camera;
class CanvasScaler;

enum class CanvasRenderMode : uint8_t { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
    ENGINE_TYPE(Canvas, Component)
    Canvas() = default;

    CanvasRenderMode renderMode() const { return renderMode_; }
    void setRenderMode(CanvasRenderMode mode) { drawn::Set(renderMode_, mode); }
    // The camera of a ScreenSpaceCamera canvas; without one the canvas draws as an overlay.
    Camera* worldCamera() const { return worldCamera_.get(); }
    void setWorldCamera(Camera* camera) { drawn::Set(worldCamera_, camera); }
    bool pixelPerfect() const { return pixelPerfect_; }
    void setPixelPerfect(bool on) { drawn::Set(pixelPerfect_, on); }
    int32_t sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int32_t order) { drawn::Set(sortingOrder_, order); }
    // A nested canvas sorts by its own order only with this set.
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool on) { drawn::Set(overrideSorting_, on); }
    // Distance of a camera canvas's plane from its camera.
    float planeDistance() const { return planeDistance_; }
    void setPlaneDistance(float distance) { drawn::Set(planeDistance_, distance); }
    // Screen pixels per canvas unit, written by the canvas scaler.
    float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float factor) { drawn::Set(scaleFactor_, factor > 0 ? factor : 1.0f); }

    // No enabled canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The camera that shows this canvas: the root's camera in ScreenSpaceCamera, else null.
    Camera* renderCamera();
    // The order its contents sort by: its own when root or overriding, else its parent canvas's.
    int32_t effectiveSortingOrder();

    // Sizes and places a root screen-space canvas for the current screen and camera.
    void Place();
    // Enabled canvases on active objects, in the order they became enabled.
    static const std::vector<Canvas*>& EnabledCanvases();
    // Applies scalers and places every root canvas (the event system does this each frame).
    static void UpdateAll();

  protected:
    void Enabled() override;
    void Disabled() override;
    void CloneInto(Component& copy, const CloneMap& map) const override;
    // Canvases look for their parent canvas every frame.
    bool marksObject() const override { return true; }

  private:
    Canvas* ParentCanvas() const;
    // The scaler on the canvas's object, if any.
    const CanvasScaler* Scaler() const;
    // Whether the canvas's transform, or the camera it stands before, moved after that count.
    bool MovedSince(uint64_t moves) const;

    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera_;
    bool pixelPerfect_ = false;
    int32_t sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float planeDistance_ = 100;
    float scaleFactor_ = 1;
    // The parent canvas and the scaler as last worked out, good while the tree's count of
    // marked changes (canvases and scalers among them) stays what it was.
    mutable Canvas* parentCanvas_ = nullptr;
    mutable uint64_t parentVersion_ = 0;
    mutable const CanvasScaler* scaler_ = nullptr;
    mutable uint64_t scalerVersion_ = 0;
};

}  // namespace engine
