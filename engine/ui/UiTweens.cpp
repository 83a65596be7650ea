// Tweens of the widgets: fades, colours, fills, slider values, cameras and texts.
#include "engine/ui/UiTweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Byte offsets of the first n code points of a UTF-8 string.
size_t Utf8Prefix(const std::string& s, size_t codePoints) {
    size_t i = 0;
    // Stops at the end of the string when it holds fewer code points than asked for, so the result
    // can always be passed to substr.
    while (i < s.size() && codePoints > 0) {
        // Steps over the lead byte, then over its continuation bytes, which have the bit form
        // 10xxxxxx. For "é1", one code point gives offset 2 and two give 3.
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        --codePoints;
    }
    return i;
}

// Counts the bytes that are not continuation bytes, so "é1" has length 2 though it takes 3 bytes.
// TextTo reckons in these units and turns them back into byte offsets with Utf8Prefix.
size_t Utf8Length(const std::string& s) {
    size_t n = 0;
    for (char c : s) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

}  // namespace

// Passes a getter instead of a start value, so the tween library reads the current alpha itself.
// The lambdas hold the raw pointer, which is why the component is also given as the target; the
// other property tweens here follow the same pattern.
ValueTweenPtr<float> UiTweens::Fade(UiGraphic* g, float to, float duration) {
    return Tweens::To<float>(
        g, [g] { return g->alpha(); }, [g](const float& v) { g->setAlpha(v); }, to, duration);
}

ValueTweenPtr<float> UiTweens::Fade(CanvasGroup* g, float to, float duration) {
    return Tweens::To<float>(
        g, [g] { return g->alpha(); }, [g](const float& v) { g->setAlpha(v); }, to, duration);
}

ValueTweenPtr<Color> UiTweens::ColorTo(UiGraphic* g, const Color& to, float duration) {
    return Tweens::To<Color>(
        g, [g] { return g->color(); }, [g](const Color& v) { g->setColor(v); }, to, duration);
}

ValueTweenPtr<float> UiTweens::Fade(SpriteRenderer* s, float to, float duration) {
    return Tweens::To<float>(
        s, [s] { return s->alpha(); }, [s](const float& v) { s->setAlpha(v); }, to, duration);
}

ValueTweenPtr<Color> UiTweens::ColorTo(SpriteRenderer* s, const Color& to, float duration) {
    return Tweens::To<Color>(
        s, [s] { return s->color(); }, [s](const Color& v) { s->setColor(v); }, to, duration);
}

ValueTweenPtr<float> UiTweens::Fill(Image* image, float to, float duration) {
    return Tweens::To<float>(
        image, [image] { return image->fillAmount(); }, [image](const float& v) { image->setFillAmount(v); },
        to, duration);
}

ValueTweenPtr<float> UiTweens::SliderValue(Slider* slider, float to, float duration) {
    return Tweens::To<float>(
        slider, [slider] { return slider->value(); }, [slider](const float& v) { slider->setValue(v); }, to,
        duration);
}

ValueTweenPtr<float> UiTweens::FieldOfView(Camera* camera, float to, float duration) {
    return Tweens::To<float>(
        camera, [camera] { return camera->fieldOfView(); },
        [camera](const float& v) { camera->setFieldOfView(v); }, to, duration);
}

ValueTweenPtr<float> UiTweens::OrthoSize(Camera* camera, float to, float duration) {
    return Tweens::To<float>(
        camera, [camera] { return camera->orthographicSize(); },
        [camera](const float& v) { camera->setOrthographicSize(v); }, to, duration);
}

// The old text is captured at the call, and each step rebuilds the whole string from it, so text
// set by other code while the tween runs is overwritten by the next step.
TweenPtr UiTweens::TextTo(Text* text, std::string to, float duration, bool scramble,
                          std::string scrambleCharacters) {
    // The part of the old text that the new one starts with stays; the rest is typed in over
    // the old text's tail, which shows until the new characters reach it (a rolling counter
    // keeps its width), or behind scrambled characters.
    const std::string from = text->text();
    size_t common = 0;
    while (common < from.size() && common < to.size() && from[common] == to[common]) ++common;
    // The byte comparison may stop inside a multi-byte character whose first bytes match, as with
    // "é" and "è". Backing up to its lead byte keeps that character out of the common part.
    while (common > 0 && common < to.size() && (static_cast<unsigned char>(to[common]) & 0xC0) == 0x80)
        --common;
    const size_t keep = Utf8Length(to.substr(0, common));
    const size_t total = Utf8Length(to);
    // With no characters to draw from there is nothing to index, so the old text's tail is shown
    // instead.
    if (scrambleCharacters.empty()) scramble = false;
    auto tween = std::make_shared<ProgressTween>(
        [text, from, to = std::move(to), keep, total, scramble,
         chars = std::move(scrambleCharacters)](float t) {
            const float shown = static_cast<float>(keep) + static_cast<float>(total - keep) * t;
            // The small addition keeps a value such as 2.99999 from being floored to 2, and min
            // holds the count within the new text.
            const size_t count = std::min(total, static_cast<size_t>(std::floor(shown + 1e-4f)));
            std::string out = to.substr(0, Utf8Prefix(to, count));
            if (scramble) {
                for (size_t i = count; i < total; ++i) {
                    out += chars[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(chars.size())))];
                }
            } else if (count < total) {
                // Going from "100" to "125" keeps 1 of 3 characters; at t = 0.5 the count is 2, so
                // "12" is followed by the old "0". Once the count reaches total this branch is
                // skipped, which drops what is left of a longer old text.
                const size_t tail = Utf8Prefix(from, count);
                if (tail < from.size()) out += from.substr(tail);
            }
            text->setText(std::move(out));
        },
        duration);
    tween->SetEase(Ease::Linear).SetTarget(text);
    TweenManager::Current().Add(tween);
    return tween;
}

TweenPtr UiTweens::Number(Text* text, int64_t from, int64_t to, float duration,
                          std::function<std::string(int64_t)> format) {
    if (!format) format = [](int64_t v) { return std::to_string(v); };
    auto tween = std::make_shared<ProgressTween>(
        [text, from, to, format = std::move(format)](float t) {
            const double value = static_cast<double>(from) + static_cast<double>(to - from) * t;
            // Rounds to the nearest integer, halves away from zero: from 0 to 10 at t = 0.25 gives
            // 2.5, shown as 3.
            text->setText(format(static_cast<int64_t>(std::llround(value))));
        },
        duration);
    tween->SetTarget(text);
    TweenManager::Current().Add(tween);
    return tween;
}

}  // namespace engine
