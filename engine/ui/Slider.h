// A slider: a value between a minimum and a maximum, shown by a fill rectangle and a handle,
// set by pressing or dragging along it. Every change raises value changed with the new value.
#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public DragReceiver {
    ENGINE_TYPE(Slider, Selectable)
    // Most sliders are bars the player only reads (progress, timers): they keep their colours
    // whether they take drags or not.
    Slider() { setTransition(Transition::None); }

    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamped (and rounded with whole numbers); raises value changed when it changes.
    void setValue(float value);
    void SetValueWithoutNotify(float value);
    float minValue() const { return min_; }
    void setMinValue(float value);
    float maxValue() const { return max_; }
    void setMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);
    float normalizedValue() const;
    void setNormalizedValue(float value);
    SliderDirection direction() const { return direction_; }
    void setDirection(SliderDirection direction) { direction_ = direction; }
    RectTransform* fillRect() const { return fill_.get(); }
    void setFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handle_.get(); }
    void setHandleRect(RectTransform* rect);

    void PointerDown(PointerEvent& event) override;
    void Drag(PointerEvent& event) override;

  protected:
    void CloneInto(Component& copy, const CloneMap& map) const override;

  private:
    float Clean(float value) const;
    void Set(float value, bool notify);
    void ShowValue();
    void SetFromPointer(const PointerEvent& event);

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Handle<RectTransform> fill_;
    Handle<RectTransform> handle_;
};

}  // namespace engine
