// Target tweens and the library's static front.
#include "engine/anim/Tweens.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Random.h"

#include "engine/anim/BezierPath.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

template <class T, class Target>
ValueTweenPtr<T> On(Target* target, std::function<T()> get, std::function<void(const T&)> set, T to,
                    float duration) {
    auto tween = Tweens::To<T>(std::move(get), std::move(set), to, duration);
    tween->SetTarget(target);
    return tween;
}

// Byte offsets of the first n code points of a UTF-8 string.
size_t Utf8Prefix(const std::string& s, size_t codePoints) {
    size_t i = 0;
    while (i < s.size() && codePoints > 0) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        --codePoints;
    }
    return i;
}

size_t Utf8Length(const std::string& s) {
    size_t n = 0;
    for (char c : s) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

}  // namespace

ValueTweenPtr<float> Tweens::Float(std::function<float()> getter, std::function<void(float)> setter,
                                   float end, float duration) {
    return To<float>(
        std::move(getter), [setter = std::move(setter)](const float& v) { setter(v); }, end, duration);
}

TweenPtr Tweens::Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
    auto tween = std::make_shared<ProgressTween>(
        [from, to, onValue = std::move(onValue)](float t) { onValue(from + (to - from) * t); }, duration);
    tween->SetEase(Ease::Linear);
    TweenManager::Current().Add(tween);
    return tween;
}

TweenPtr Tweens::DelayedCall(float delay, std::function<void()> callback, bool unscaled) {
    auto tween = std::make_shared<WaitTween>(delay);
    tween->SetUnscaled(unscaled).OnComplete(std::move(callback));
    TweenManager::Current().Add(tween);
    return tween;
}

SequencePtr Tweens::NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    sequence->SetEase(Ease::Linear);
    TweenManager::Current().Add(sequence);
    return sequence;
}

ValueTweenPtr<Vector3> Tweens::Move(Transform* t, const Vector3& to, float duration) {
    return On<Vector3>(
        t, [t] { return t->position(); }, [t](const Vector3& v) { t->setPosition(v); }, to, duration);
}

ValueTweenPtr<float> Tweens::MoveX(Transform* t, float to, float duration) {
    return On<float>(
        t, [t] { return t->position().x; },
        [t](const float& v) {
            Vector3 p = t->position();
            p.x = v;
            t->setPosition(p);
        },
        to, duration);
}

ValueTweenPtr<float> Tweens::MoveY(Transform* t, float to, float duration) {
    return On<float>(
        t, [t] { return t->position().y; },
        [t](const float& v) {
            Vector3 p = t->position();
            p.y = v;
            t->setPosition(p);
        },
        to, duration);
}

ValueTweenPtr<Vector3> Tweens::LocalMove(Transform* t, const Vector3& to, float duration) {
    return On<Vector3>(
        t, [t] { return t->localPosition(); }, [t](const Vector3& v) { t->setLocalPosition(v); }, to,
        duration);
}

ValueTweenPtr<float> Tweens::LocalMoveX(Transform* t, float to, float duration) {
    return On<float>(
        t, [t] { return t->localPosition().x; },
        [t](const float& v) {
            Vector3 p = t->localPosition();
            p.x = v;
            t->setLocalPosition(p);
        },
        to, duration);
}

ValueTweenPtr<float> Tweens::LocalMoveY(Transform* t, float to, float duration) {
    return On<float>(
        t, [t] { return t->localPosition().y; },
        [t](const float& v) {
            Vector3 p = t->localPosition();
            p.y = v;
            t->setLocalPosition(p);
        },
        to, duration);
}

ValueTweenPtr<Vector2> Tweens::AnchorPos(RectTransform* t, Vector2 to, float duration) {
    return On<Vector2>(
        t, [t] { return t->anchoredPosition(); }, [t](const Vector2& v) { t->setAnchoredPosition(v); }, to,
        duration);
}

ValueTweenPtr<float> Tweens::AnchorPosX(RectTransform* t, float to, float duration) {
    return On<float>(
        t, [t] { return t->anchoredPosition().x; },
        [t](const float& v) {
            t->setAnchoredPosition({v, t->anchoredPosition().y});
        },
        to, duration);
}

ValueTweenPtr<float> Tweens::AnchorPosY(RectTransform* t, float to, float duration) {
    return On<float>(
        t, [t] { return t->anchoredPosition().y; },
        [t](const float& v) {
            t->setAnchoredPosition({t->anchoredPosition().x, v});
        },
        to, duration);
}

ValueTweenPtr<Vector2> Tweens::SizeDelta(RectTransform* t, Vector2 to, float duration) {
    return On<Vector2>(
        t, [t] { return t->sizeDelta(); }, [t](const Vector2& v) { t->setSizeDelta(v); }, to, duration);
}

ValueTweenPtr<Vector3> Tweens::Scale(Transform* t, const Vector3& to, float duration) {
    return On<Vector3>(
        t, [t] { return t->localScale(); }, [t](const Vector3& v) { t->setLocalScale(v); }, to, duration);
}

ValueTweenPtr<Vector3> Tweens::Scale(Transform* t, float to, float duration) {
    return Scale(t, Vector3(to, to, to), duration);
}

std::shared_ptr<RotationTween> Tweens::Rotate(Transform* t, const Vector3& eulerTo, float duration,
                                              RotateMode mode) {
    auto tween = std::make_shared<RotationTween>([t] { return t->rotation(); },
                                                 [t](const Quaternion& q) { t->setRotation(q); }, eulerTo,
                                                 duration, mode);
    tween->SetTarget(t);
    TweenManager::Current().Add(tween);
    return tween;
}

std::shared_ptr<RotationTween> Tweens::LocalRotate(Transform* t, const Vector3& eulerTo, float duration,
                                                   RotateMode mode) {
    auto tween = std::make_shared<RotationTween>([t] { return t->localRotation(); },
                                                 [t](const Quaternion& q) { t->setLocalRotation(q); },
                                                 eulerTo, duration, mode);
    tween->SetTarget(t);
    TweenManager::Current().Add(tween);
    return tween;
}

ValueTweenPtr<float> Tweens::Fade(UiGraphic* g, float to, float duration) {
    return On<float>(
        g, [g] { return g->alpha(); }, [g](const float& v) { g->setAlpha(v); }, to, duration);
}

ValueTweenPtr<float> Tweens::Fade(CanvasGroup* g, float to, float duration) {
    return On<float>(
        g, [g] { return g->alpha(); }, [g](const float& v) { g->setAlpha(v); }, to, duration);
}

ValueTweenPtr<Color> Tweens::ColorTo(UiGraphic* g, const Color& to, float duration) {
    return On<Color>(
        g, [g] { return g->color(); }, [g](const Color& v) { g->setColor(v); }, to, duration);
}

ValueTweenPtr<float> Tweens::Fade(SpriteRenderer* s, float to, float duration) {
    return On<float>(
        s, [s] { return s->alpha(); }, [s](const float& v) { s->setAlpha(v); }, to, duration);
}

ValueTweenPtr<Color> Tweens::ColorTo(SpriteRenderer* s, const Color& to, float duration) {
    return On<Color>(
        s, [s] { return s->color(); }, [s](const Color& v) { s->setColor(v); }, to, duration);
}

ValueTweenPtr<float> Tweens::Fill(Image* image, float to, float duration) {
    return On<float>(
        image, [image] { return image->fillAmount(); }, [image](const float& v) { image->setFillAmount(v); },
        to, duration);
}

ValueTweenPtr<float> Tweens::SliderValue(Slider* slider, float to, float duration) {
    return On<float>(
        slider, [slider] { return slider->value(); }, [slider](const float& v) { slider->setValue(v); }, to,
        duration);
}

ValueTweenPtr<float> Tweens::FieldOfView(Camera* camera, float to, float duration) {
    return On<float>(
        camera, [camera] { return camera->fieldOfView(); },
        [camera](const float& v) { camera->setFieldOfView(v); }, to, duration);
}

ValueTweenPtr<float> Tweens::OrthoSize(Camera* camera, float to, float duration) {
    return On<float>(
        camera, [camera] { return camera->orthographicSize(); },
        [camera](const float& v) { camera->setOrthographicSize(v); }, to, duration);
}

TweenPtr Tweens::TextTo(Text* text, std::string to, float duration, bool scramble,
                        std::string scrambleCharacters) {
    // The part of the old text that the new one starts with stays; the rest is typed in.
    const std::string from = text->text();
    size_t common = 0;
    while (common < from.size() && common < to.size() && from[common] == to[common]) ++common;
    while (common > 0 && common < to.size() && (static_cast<unsigned char>(to[common]) & 0xC0) == 0x80)
        --common;
    const size_t keep = Utf8Length(to.substr(0, common));
    const size_t total = Utf8Length(to);
    if (scrambleCharacters.empty()) scramble = false;
    auto tween = std::make_shared<ProgressTween>(
        [text, to = std::move(to), keep, total, scramble, chars = std::move(scrambleCharacters)](float t) {
            const float shown = static_cast<float>(keep) + static_cast<float>(total - keep) * t;
            const size_t count = std::min(total, static_cast<size_t>(std::floor(shown + 1e-4f)));
            std::string out = to.substr(0, Utf8Prefix(to, count));
            if (scramble) {
                for (size_t i = count; i < total; ++i) {
                    out += chars[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(chars.size())))];
                }
            }
            text->setText(std::move(out));
        },
        duration);
    tween->SetEase(Ease::Linear).SetTarget(text);
    TweenManager::Current().Add(tween);
    return tween;
}

TweenPtr Tweens::Number(Text* text, int64_t from, int64_t to, float duration,
                        std::function<std::string(int64_t)> format) {
    if (!format) format = [](int64_t v) { return std::to_string(v); };
    auto tween = std::make_shared<ProgressTween>(
        [text, from, to, format = std::move(format)](float t) {
            const double value = static_cast<double>(from) + static_cast<double>(to - from) * t;
            text->setText(format(static_cast<int64_t>(std::llround(value))));
        },
        duration);
    tween->SetTarget(text);
    TweenManager::Current().Add(tween);
    return tween;
}

namespace {

TweenPtr Shake(Transform* t, float duration, const Vector3& strength, int32_t vibrato, bool fadeOut,
               std::function<Vector3()> get, std::function<void(const Vector3&)> set) {
    const int32_t points =
        std::max(2, static_cast<int32_t>(std::ceil(static_cast<float>(vibrato) * duration)));
    std::vector<Vector3> offsets;
    for (int32_t i = 0; i < points; ++i) {
        const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(points) : 1;
        offsets.push_back({Random::Range(-1.0f, 1.0f) * strength.x * fade,
                           Random::Range(-1.0f, 1.0f) * strength.y * fade,
                           Random::Range(-1.0f, 1.0f) * strength.z * fade});
    }
    // The shake ends where it began.
    offsets.push_back(Vector3::zero());
    auto base = std::make_shared<std::optional<Vector3>>();
    auto tween = std::make_shared<ProgressTween>(
        [get = std::move(get), set = std::move(set), base, offsets = std::move(offsets)](float progress) {
            if (!*base) *base = get();
            const float at = progress * static_cast<float>(offsets.size() - 1);
            const size_t i = std::min(offsets.size() - 2, static_cast<size_t>(at));
            const Vector3 offset =
                Vector3::LerpUnclamped(offsets[i], offsets[i + 1], at - static_cast<float>(i));
            set(**base + offset);
        },
        duration);
    tween->SetEase(Ease::Linear).SetTarget(t);
    TweenManager::Current().Add(tween);
    return tween;
}

}  // namespace

TweenPtr Tweens::ShakePosition(Transform* t, float duration, const Vector3& strength, int32_t vibrato,
                               bool fadeOut) {
    return Shake(
        t, duration, strength, vibrato, fadeOut, [t] { return t->localPosition(); },
        [t](const Vector3& v) { t->setLocalPosition(v); });
}

TweenPtr Tweens::ShakeScale(Transform* t, float duration, const Vector3& strength, int32_t vibrato,
                            bool fadeOut) {
    return Shake(
        t, duration, strength, vibrato, fadeOut, [t] { return t->localScale(); },
        [t](const Vector3& v) { t->setLocalScale(v); });
}

TweenPtr Tweens::Path(Transform* t, const BezierPath* path, float duration) {
    Handle<Object> pathHandle(const_cast<BezierPath*>(path));
    auto tween = std::make_shared<ProgressTween>(
        [t, pathHandle](float progress) {
            if (const auto* p = static_cast<const BezierPath*>(pathHandle.get()))
                t->setPosition(p->PositionAt(progress));
        },
        duration);
    tween->SetEase(Ease::Linear).SetTarget(t);
    TweenManager::Current().Add(tween);
    return tween;
}

TweenPtr Tweens::AnchorPath(RectTransform* t, const BezierPath* path, float duration) {
    Handle<Object> pathHandle(const_cast<BezierPath*>(path));
    auto tween = std::make_shared<ProgressTween>(
        [t, pathHandle](float progress) {
            const auto* p = static_cast<const BezierPath*>(pathHandle.get());
            if (p == nullptr) return;
            Transform* parent = t->parent();
            // On the parent itself the path's local points are already the parent's, exactly.
            const Vector3 local = parent == nullptr ? p->PositionAt(progress)
                                  : parent == p->transform()
                                      ? p->LocalPositionAt(progress)
                                      : parent->InverseTransformPoint(p->PositionAt(progress));
            t->setLocalPosition({local.x, local.y, t->localPosition().z});
        },
        duration);
    tween->SetEase(Ease::Linear).SetTarget(t);
    TweenManager::Current().Add(tween);
    return tween;
}

TweenPtr Tweens::Jump(Transform* t, const Vector3& to, float jumpPower, int32_t jumps, float duration) {
    auto start = std::make_shared<std::optional<Vector3>>();
    const int32_t hops = std::max(1, jumps);
    auto tween = std::make_shared<ProgressTween>(
        [t, to, jumpPower, hops, start](float progress) {
            if (!*start) *start = t->position();
            const float height = jumpPower * std::fabs(std::sin(kPi * static_cast<float>(hops) * progress));
            t->setPosition(Vector3::LerpUnclamped(**start, to, progress) + Vector3::up() * height);
        },
        duration);
    tween->SetEase(Ease::Linear).SetTarget(t);
    TweenManager::Current().Add(tween);
    return tween;
}

int32_t Tweens::Kill(const Object* target, bool complete) {
    return TweenManager::Current().Kill(target, complete);
}
int32_t Tweens::KillAll(bool complete) {
    return TweenManager::Current().KillAll(complete);
}
int32_t Tweens::Complete(const Object* target) {
    return TweenManager::Current().Complete(target);
}
bool Tweens::IsTweening(const Object* target) {
    return TweenManager::Current().IsTweening(target);
}
int32_t Tweens::activeCount() {
    return TweenManager::Current().activeCount();
}

}  // namespace engine
