// Target tweens of transforms and the library's static front.
#include "engine/anim/Tweens.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Random.h"

#include "engine/anim/BezierPath.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"

namespace engine {

// Builds tweens from getters, setters or a progress function and hands them to the current world's
// manager. The tweens for transforms capture a raw pointer and also name the transform as target,
// which is what stops the tween before its functions would touch a destroyed object. Those driven
// by a progress function get linear ease so that progress follows time evenly, and the returned
// tween can still be given another ease. Shakes and jumps read their starting state when first
// shown, not when created.
ValueTweenPtr<float> Tweens::Float(std::function<float()> getter, std::function<void(float)> setter,
                                   float end, float duration) {
    return To<float>(
        std::move(getter), [setter = std::move(setter)](const float& v) { setter(v); }, end, duration);
}

// From 10 to 20, progress 0.25 passes 12.5 to onValue. The value is not clamped, so an ease that
// goes beyond 1 also goes beyond to. No target is set: whatever onValue captures must outlive the
// tween, or the caller must kill it.
TweenPtr Tweens::Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
    auto tween = std::make_shared<ProgressTween>(
        [from, to, onValue = std::move(onValue)](float t) { onValue(from + (to - from) * t); }, duration);
    tween->SetEase(Ease::Linear);
    TweenManager::Current().Add(tween);
    return tween;
}

// The callback hangs on completion, so killing the tween without completing it cancels the call,
// while completing it early runs the call at once. It has no target and is therefore not found by
// Kill(target); keep the returned tween to cancel it.
TweenPtr Tweens::DelayedCall(float delay, std::function<void()> callback, bool unscaled) {
    auto tween = std::make_shared<WaitTween>(delay);
    tween->SetUnscaled(unscaled).OnComplete(std::move(callback));
    TweenManager::Current().Add(tween);
    return tween;
}

SequencePtr Tweens::NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    // Linear ease keeps the sequence's own progress in step with time.
    sequence->SetEase(Ease::Linear);
    TweenManager::Current().Add(sequence);
    return sequence;
}

// Works in world space; LocalMove is the counterpart relative to the parent.
ValueTweenPtr<Vector3> Tweens::Move(Transform* t, const Vector3& to, float duration) {
    return To<Vector3>(
        t, [t] { return t->position(); }, [t](const Vector3& v) { t->setPosition(v); }, to, duration);
}

ValueTweenPtr<float> Tweens::MoveX(Transform* t, float to, float duration) {
    return To<float>(
        t, [t] { return t->position().x; },
        [t](const float& v) {
            // The whole position is read again at each write and one axis replaced, so another
            // tween can drive y or z of the same transform at the same time. The other single-axis
            // tweens do the same.
            Vector3 p = t->position();
            p.x = v;
            t->setPosition(p);
        },
        to, duration);
}

ValueTweenPtr<float> Tweens::MoveY(Transform* t, float to, float duration) {
    return To<float>(
        t, [t] { return t->position().y; },
        [t](const float& v) {
            Vector3 p = t->position();
            p.y = v;
            t->setPosition(p);
        },
        to, duration);
}

ValueTweenPtr<Vector3> Tweens::LocalMove(Transform* t, const Vector3& to, float duration) {
    return To<Vector3>(
        t, [t] { return t->localPosition(); }, [t](const Vector3& v) { t->setLocalPosition(v); }, to,
        duration);
}

ValueTweenPtr<float> Tweens::LocalMoveX(Transform* t, float to, float duration) {
    return To<float>(
        t, [t] { return t->localPosition().x; },
        [t](const float& v) {
            // Only local x is replaced; y and z keep whatever they hold at that moment.
            Vector3 p = t->localPosition();
            p.x = v;
            t->setLocalPosition(p);
        },
        to, duration);
}

ValueTweenPtr<float> Tweens::LocalMoveY(Transform* t, float to, float duration) {
    return To<float>(
        t, [t] { return t->localPosition().y; },
        [t](const float& v) {
            Vector3 p = t->localPosition();
            p.y = v;
            t->setLocalPosition(p);
        },
        to, duration);
}

ValueTweenPtr<Vector2> Tweens::AnchorPos(RectTransform* t, Vector2 to, float duration) {
    return To<Vector2>(
        t, [t] { return t->anchoredPosition(); }, [t](const Vector2& v) { t->setAnchoredPosition(v); }, to,
        duration);
}

ValueTweenPtr<float> Tweens::AnchorPosX(RectTransform* t, float to, float duration) {
    return To<float>(
        t, [t] { return t->anchoredPosition().x; },
        [t](const float& v) {
            // Takes the current y at each write, so AnchorPosX and AnchorPosY can run side by
            // side.
            t->setAnchoredPosition({v, t->anchoredPosition().y});
        },
        to, duration);
}

ValueTweenPtr<float> Tweens::AnchorPosY(RectTransform* t, float to, float duration) {
    return To<float>(
        t, [t] { return t->anchoredPosition().y; },
        [t](const float& v) {
            t->setAnchoredPosition({t->anchoredPosition().x, v});
        },
        to, duration);
}

ValueTweenPtr<Vector2> Tweens::SizeDelta(RectTransform* t, Vector2 to, float duration) {
    return To<Vector2>(
        t, [t] { return t->sizeDelta(); }, [t](const Vector2& v) { t->setSizeDelta(v); }, to, duration);
}

ValueTweenPtr<Vector3> Tweens::Scale(Transform* t, const Vector3& to, float duration) {
    return To<Vector3>(
        t, [t] { return t->localScale(); }, [t](const Vector3& v) { t->setLocalScale(v); }, to, duration);
}

ValueTweenPtr<Vector3> Tweens::Scale(Transform* t, float to, float duration) {
    // One factor for all three axes; the tween still starts from the current scale of each axis,
    // so a non-uniform scale converges on a uniform one.
    return Scale(t, Vector3(to, to, to), duration);
}

std::shared_ptr<RotationTween> Tweens::Rotate(Transform* t, const Vector3& eulerTo, float duration,
                                              RotateMode mode) {
    // The current rotation is read as a quaternion, while the goal stays in Euler angles and is
    // passed on together with the mode.
    auto tween = std::make_shared<RotationTween>([t] { return t->rotation(); },
                                                 [t](const Quaternion& q) { t->setRotation(q); }, eulerTo,
                                                 duration, mode);
    // Needed because the functions above hold a raw pointer: with the target set, Advance kills
    // the tween once the transform is gone.
    tween->SetTarget(t);
    TweenManager::Current().Add(tween);
    return tween;
}

// Same construction as Rotate, but on the rotation relative to the parent.
std::shared_ptr<RotationTween> Tweens::LocalRotate(Transform* t, const Vector3& eulerTo, float duration,
                                                   RotateMode mode) {
    auto tween = std::make_shared<RotationTween>([t] { return t->localRotation(); },
                                                 [t](const Quaternion& q) { t->setLocalRotation(q); },
                                                 eulerTo, duration, mode);
    tween->SetTarget(t);
    TweenManager::Current().Add(tween);
    return tween;
}

namespace {

// Precomputes random offsets and moves through them in equal slices of time, adding each to the
// value found at the first showing. The offsets are drawn once, so loops and restarts repeat the
// same shake.
TweenPtr Shake(Transform* t, float duration, const Vector3& strength, int32_t vibrato, bool fadeOut,
               std::function<Vector3()> get, std::function<void(const Vector3&)> set) {
    // Vibrato is the number of offsets per second: 10 over 0.5 seconds gives 5. At least 2 are
    // made, however short the shake.
    const int32_t points =
        std::max(2, static_cast<int32_t>(std::ceil(static_cast<float>(vibrato) * duration)));
    std::vector<Vector3> offsets;
    for (int32_t i = 0; i < points; ++i) {
        // With 5 points the factors are 1, 0.8, 0.6, 0.4 and 0.2, followed by the zero offset
        // below.
        const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(points) : 1;
        offsets.push_back({Random::Range(-1.0f, 1.0f) * strength.x * fade,
                           Random::Range(-1.0f, 1.0f) * strength.y * fade,
                           Random::Range(-1.0f, 1.0f) * strength.z * fade});
    }
    // The shake ends where it began.
    offsets.push_back(Vector3::zero());
    // Held through a shared pointer because the lambda's call operator is const and could not fill
    // an optional captured by value. Copies of the function also share the one base.
    auto base = std::make_shared<std::optional<Vector3>>();
    auto tween = std::make_shared<ProgressTween>(
        [get = std::move(get), set = std::move(set), base, offsets = std::move(offsets)](float progress) {
            // Read on the first showing, so a delayed shake starts from where the object is by
            // then. Later showings add to this same base, which keeps offsets from piling up.
            if (!*base) *base = get();
            const float at = progress * static_cast<float>(offsets.size() - 1);
            // With 6 offsets, progress 0.5 gives at = 2.5: halfway between offsets 2 and 3. At
            // progress 1, at is 5 and the index is held at 4, so i + 1 stays in bounds and the
            // blend lands on the final zero.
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

// Shakes the local position, so the object still follows a moving parent. Other changes to its
// local position during the shake are overwritten.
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
    // The path can be destroyed independently of the transform, and the tween's target covers only
    // the latter. Without the path the object stays put while the tween runs on to its completion.
    // The handle is made from a BezierPath, which is why the cast back from Object below holds.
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
            // The path drives x and y only; the current local z is kept.
            t->setLocalPosition({local.x, local.y, t->localPosition().z});
        },
        duration);
    tween->SetEase(Ease::Linear).SetTarget(t);
    TweenManager::Current().Add(tween);
    return tween;
}

TweenPtr Tweens::Jump(Transform* t, const Vector3& to, float jumpPower, int32_t jumps, float duration) {
    auto start = std::make_shared<std::optional<Vector3>>();
    // Zero or negative counts still make one jump.
    const int32_t hops = std::max(1, jumps);
    auto tween = std::make_shared<ProgressTween>(
        [t, to, jumpPower, hops, start](float progress) {
            // Taken on the first showing, so a delay or an earlier move is respected, and kept for
            // all later showings.
            if (!*start) *start = t->position();
            // The absolute value turns each half wave into an upward arc. With 2 hops, progress
            // 0.25 gives sin(pi / 2) = 1, the full jumpPower, and progress 0.5 gives 0, the
            // landing between hops.
            const float height = jumpPower * std::fabs(std::sin(kPi * static_cast<float>(hops) * progress));
            // The ground point travels in a straight line to the goal, and the height is added
            // along world up.
            t->setPosition(Vector3::LerpUnclamped(**start, to, progress) + Vector3::up() * height);
        },
        duration);
    tween->SetEase(Ease::Linear).SetTarget(t);
    TweenManager::Current().Add(tween);
    return tween;
}

// Like the calls below, it goes through Current, so even a query attaches the manager to a new
// world and drops the tweens of the earlier one.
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
