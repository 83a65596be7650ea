// The tween library's front: value tweens of any value through a getter and a setter, the
// tweens of transforms and rectangle transforms (the widgets' own are UiTweens, in engine/ui),
// sequences, delayed calls, and kills by target. Every tween made here plays at once in the
// current world's tween manager; a target tween takes its component as target, so it stops when
// that is destroyed and Kill(component) finds it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/ProgressTween.h"
#include "engine/anim/RotationTween.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/ValueTween.h"
#include "engine/anim/WaitTween.h"

namespace engine {

class RectTransform;
class BezierPath;
class Transform;

template <class T>
using ValueTweenPtr = std::shared_ptr<ValueTween<T>>;

class Tweens {
  public:
    template <class T>
    static ValueTweenPtr<T> To(std::function<T()> getter, std::function<void(const T&)> setter, T end,
                               float duration) {
        auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
        TweenManager::Current().Add(tween);
        return tween;
    }
    // A tween of that target: it stops when the target is destroyed, and Kill(target) finds it.
    template <class T>
    static ValueTweenPtr<T> To(const Object* target, std::function<T()> getter,
                               std::function<void(const T&)> setter, T end, float duration) {
        auto tween = To<T>(std::move(getter), std::move(setter), end, duration);
        tween->SetTarget(target);
        return tween;
    }
    static ValueTweenPtr<float> Float(std::function<float()> getter, std::function<void(float)> setter,
                                      float end, float duration);
    // Calls onValue with a value running from from to to.
    static TweenPtr Virtual(float from, float to, float duration, std::function<void(float)> onValue);
    // Calls callback after delay seconds (zero: at the next update).
    static TweenPtr DelayedCall(float delay, std::function<void()> callback, bool unscaled = false);
    static SequencePtr NewSequence();

    static ValueTweenPtr<Vector3> Move(Transform* t, const Vector3& to, float duration);
    static ValueTweenPtr<float> MoveX(Transform* t, float to, float duration);
    static ValueTweenPtr<float> MoveY(Transform* t, float to, float duration);
    static ValueTweenPtr<Vector3> LocalMove(Transform* t, const Vector3& to, float duration);
    static ValueTweenPtr<float> LocalMoveX(Transform* t, float to, float duration);
    static ValueTweenPtr<float> LocalMoveY(Transform* t, float to, float duration);
    static ValueTweenPtr<Vector2> AnchorPos(RectTransform* t, Vector2 to, float duration);
    static ValueTweenPtr<float> AnchorPosX(RectTransform* t, float to, float duration);
    static ValueTweenPtr<float> AnchorPosY(RectTransform* t, float to, float duration);
    static ValueTweenPtr<Vector2> SizeDelta(RectTransform* t, Vector2 to, float duration);
    static ValueTweenPtr<Vector3> Scale(Transform* t, const Vector3& to, float duration);
    static ValueTweenPtr<Vector3> Scale(Transform* t, float to, float duration);
    static std::shared_ptr<RotationTween> Rotate(Transform* t, const Vector3& eulerTo, float duration,
                                                 RotateMode mode = RotateMode::Fast);
    static std::shared_ptr<RotationTween> LocalRotate(Transform* t, const Vector3& eulerTo, float duration,
                                                      RotateMode mode = RotateMode::Fast);
    // Shakes around the local position (or scale) the transform has when the shake starts: vibrato
    // random offsets a second within strength on each axis, eased to none by the end when
    // fadeOut, and back at the start at the end. Offsets come from the engine's random source.
    static TweenPtr ShakePosition(Transform* t, float duration, const Vector3& strength, int32_t vibrato = 10,
                                  bool fadeOut = true);
    static TweenPtr ShakeScale(Transform* t, float duration, const Vector3& strength, int32_t vibrato = 10,
                               bool fadeOut = true);
    // Moves along the path from its start to its end (world positions); the path is read as it
    // is at each step, so it may move.
    static TweenPtr Path(Transform* t, const BezierPath* path, float duration);
    // Moves a rectangle along the path through its anchored position: each step it stands at the
    // path's point in its parent's plane (anchors and the parent's rectangle taken into account,
    // its own depth kept). Linear unless eased otherwise.
    static TweenPtr AnchorPath(RectTransform* t, const BezierPath* path, float duration);
    // Moves to the world position in hops of the given height (world units).
    static TweenPtr Jump(Transform* t, const Vector3& to, float jumpPower, int32_t jumps, float duration);

    static int32_t Kill(const Object* target, bool complete = false);
    static int32_t KillAll(bool complete = false);
    static int32_t Complete(const Object* target);
    static bool IsTweening(const Object* target);
    static int32_t activeCount();
};

}  // namespace engine
