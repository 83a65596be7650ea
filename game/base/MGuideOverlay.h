// What the level's screens ask of the tutorial's overlay without knowing its panel: whether it
// shows a step now (the back key waits for it), and its camera while it is open, which a dialog
// drawn over the tutorial sits above. The overlay's panel answers and says where it is found; with
// no overlay registered no step shows and there is no camera to sit above.
#pragma once

namespace engine {
class Camera;
}

namespace Lurix {

class MGuideOverlay {
  public:
    // The overlay registered with the UI now; null without one.
    static MGuideOverlay* Current() { return find ? find() : nullptr; }
    // Set once by the overlay's panel: a plain pointer, so it is set before any screen asks
    // whatever order the program's parts start in.
    static inline MGuideOverlay* (*find)() = nullptr;

    // A tutorial step is shown now.
    virtual bool stepShown() const = 0;
    // The overlay's camera while the overlay is open; null while it is not or has none.
    virtual engine::Camera* openCamera() const = 0;

    // A step is shown on the registered overlay (false without one).
    static bool StepShown() {
        const auto* overlay = Current();
        return overlay != nullptr && overlay->stepShown();
    }
    // The camera of the registered overlay while it is open (null without one).
    static engine::Camera* OpenCamera() {
        const auto* overlay = Current();
        return overlay != nullptr ? overlay->openCamera() : nullptr;
    }

  protected:
    MGuideOverlay() = default;
    MGuideOverlay(const MGuideOverlay&) = default;
    MGuideOverlay& operator=(const MGuideOverlay&) = default;
    ~MGuideOverlay() = default;
};

}  // namespace Lurix
