// The tweens of the widgets, canvas groups and cameras, on the tween library: each takes its
// component as target, so it stops when that is destroyed and Tweens::Kill(component) finds it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/math/Color.h"

namespace engine {

class Camera;
class CanvasGroup;
class Image;
class Slider;
class SpriteRenderer;
class Text;
class UiGraphic;

class UiTweens {
  public:
    static ValueTweenPtr<float> Fade(UiGraphic* g, float to, float duration);
    static ValueTweenPtr<float> Fade(CanvasGroup* g, float to, float duration);
    static ValueTweenPtr<Color> ColorTo(UiGraphic* g, const Color& to, float duration);
    static ValueTweenPtr<float> Fade(SpriteRenderer* s, float to, float duration);
    static ValueTweenPtr<Color> ColorTo(SpriteRenderer* s, const Color& to, float duration);
    static ValueTweenPtr<float> Fill(Image* image, float to, float duration);
    static ValueTweenPtr<float> SliderValue(Slider* slider, float to, float duration);
    static ValueTweenPtr<float> FieldOfView(Camera* camera, float to, float duration);
    static ValueTweenPtr<float> OrthoSize(Camera* camera, float to, float duration);
    // Reveals the text character by character, from what it holds (or empty) to the new text.
    // With scramble, the part not yet revealed shows random characters of scrambleCharacters.
    static TweenPtr TextTo(Text* text, std::string to, float duration, bool scramble = false,
                           std::string scrambleCharacters = "0123456789");
    // Rolls a number from from to to; format turns each value into the text (plain digits by default).
    static TweenPtr Number(Text* text, int64_t from, int64_t to, float duration,
                           std::function<std::string(int64_t)> format = nullptr);
};

}  // namespace engine
