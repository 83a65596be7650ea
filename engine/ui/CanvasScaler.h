// Sets its canvas's scale factor from the screen: a constant factor, a reference resolution
// matched by width, height or a blend of both, or the screen's density.
#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/DrawnVersion.h"

namespace engine {

enum class UiScaleMode : uint8_t { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
enum class ScreenMatchMode : uint8_t { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Component {
    ENGINE_TYPE(CanvasScaler, Component)
    CanvasScaler() = default;

    UiScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(UiScaleMode mode) { drawn::Set(scaleMode_, mode); }
    // Used by ConstantPixelSize.
    float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float factor) { drawn::Set(scaleFactor_, factor); }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vector2 resolution) { drawn::Set(referenceResolution_, resolution); }
    ScreenMatchMode screenMatchMode() const { return matchMode_; }
    void setScreenMatchMode(ScreenMatchMode mode) { drawn::Set(matchMode_, mode); }
    // 0 matches the width, 1 the height; between them a blend in log space.
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match) { drawn::Set(match_, match); }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void setReferencePixelsPerUnit(float pixels) { drawn::Set(referencePixelsPerUnit_, pixels); }

    // The factor for the current screen.
    float ComputeScaleFactor() const;
    // Writes it into the canvas on the same object, when there is one.
    void Apply() const;
    // Copies the four settings the panels share (mode, reference resolution, match, pixels per unit).
    void CopySettingsFrom(const CanvasScaler& other);

  protected:
    void Enabled() override { Apply(); }
    // Its canvas keeps it as found, good until the tree's count of marked changes moves.
    bool marksObject() const override { return true; }
    void CloneInto(Component& copy, const CloneMap& map) const override;

  private:
    UiScaleMode scaleMode_ = UiScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1;
    Vector2 referenceResolution_{800, 600};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0;
    float referencePixelsPerUnit_ = 100;
};

}  // namespace engine
