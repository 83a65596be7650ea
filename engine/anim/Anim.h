// engine/anim: animators with their controllers, timelines and their players, and the tween library (value
// and target tweens, sequences, eases, loops, delayed calls) run by the per-world tween manager.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/BezierPath.h"
#include "engine/anim/Ease.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/ProgressTween.h"
#include "engine/anim/RotationTween.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Timeline.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/anim/ValueTween.h"
#include "engine/anim/WaitTween.h"
