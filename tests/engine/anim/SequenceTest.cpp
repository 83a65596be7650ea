// Tests of sequences and of the tweens of engine targets.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Anim.h"
#include "engine/core/Random.h"
#include "engine/object/Objects.h"
#include "engine/ui/UI.h"
#include "tests/support/EngineWorld.h"

namespace animtest {
namespace {

using namespace engine;
using Strings = std::vector<std::string>;

// Runs sequences and tweens of engine objects in a test world and compares the driven values with
// ones worked out from the elapsed time. The tweens here act on local floats through getters and
// setters, and a sequence places them on one timeline and steps them itself. Further down, two
// more fixtures cover shake, text, jump and path tweens with the same pattern of starting a tween,
// running frames and reading the target back. Frame lengths are binary fractions, so sums of them
// land exactly on the times where tweens end and callbacks fire.
class SequenceTest : public testing_support::EngineWorldTest {
  protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world().RunFrame(0.25);
    }
    // The getter and setter hold a reference to v, so v has to outlive the tween. The linear ease
    // replaces the default one so that halfway in time is halfway in value.
    ValueTweenPtr<float> LinearOn(float& v, float to, float duration) {
        auto t = Tweens::Float([&v] { return v; }, [&v](float x) { v = x; }, to, duration);
        t->SetEase(Ease::Linear);
        return t;
    }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksKeepTheirTimes) {
    float a = 0, b = 0, c = 0;
    Strings log;
    SequencePtr s = Tweens::NewSequence();
    // The timeline is a over 0 to 1 s, b joined to a's start over 0 to 0.5 s, a callback at 1 s, a
    // gap until 1.5 s, then c until 2 s. InsertCallback takes an absolute time, so it fires first
    // although it is added last.
    s->Append(LinearOn(a, 1, 1))
        .Join(LinearOn(b, 2, 0.5f))
        .AppendCallback([&] { log.push_back("after a"); })
        .AppendInterval(0.5f)
        .Append(LinearOn(c, 4, 0.5f))
        .InsertCallback(0.25f, [&] { log.push_back("at 0.25"); });
    s->OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(s->duration(), 2);
    // The sequence owns its tweens: the manager steps only the sequence.
    EXPECT_EQ(Tweens::activeCount(), 1);

    Step();
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_EQ(log, (Strings{"at 0.25"}));
    // Time is now 1 s: a has ended, its callback has run, and c still waits behind the interval.
    Step(3);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 2);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(log, (Strings{"at 0.25", "after a"}));
    // At 1.75 s c is halfway through its 0.5 s, so it reads 2 of 4.
    Step(3);
    EXPECT_FLOAT_EQ(c, 2);
    Step();
    EXPECT_FLOAT_EQ(c, 4);
    EXPECT_EQ(log, (Strings{"at 0.25", "after a", "done"}));
    EXPECT_FALSE(s->isActive());
}

TEST_F(SequenceTest, TweensOfOneValueInARowStartWhereTheLastEnded) {
    float v = 0;
    SequencePtr s = Tweens::NewSequence();
    // The second tween has to take its start value when its turn comes, not when it is created.
    // Both are made while v is 0, yet the second must run from 10 to 4, which gives 7 at its
    // midpoint.
    s->Append(LinearOn(v, 10, 0.5f)).Append(LinearOn(v, 4, 0.5f)).SetLoops(2, LoopType::Restart);
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        Step();
        seen.push_back(v);
    }
    // The second loop starts from 0 again, giving 5 after one frame, not from the 4 where the
    // first loop ended.
    EXPECT_EQ(seen, (std::vector<float>{5, 10, 7, 4, 5, 10, 7, 4}));

    // Yoyo plays the timeline back: the later tween rewinds first.
    v = 0;
    // The first sequence has run its two 1 s loops in eight frames and is finished, so only this
    // one writes v now.
    SequencePtr y = Tweens::NewSequence();
    y->Append(LinearOn(v, 10, 0.5f)).Append(LinearOn(v, 4, 0.5f)).SetLoops(2, LoopType::Yoyo);
    seen.clear();
    for (int i = 0; i < 8; ++i) {
        Step();
        seen.push_back(v);
    }
    EXPECT_EQ(seen, (std::vector<float>{5, 10, 7, 4, 7, 10, 5, 0}));
}

TEST_F(SequenceTest, KillingASequenceKillsItsTweensAndNestingWorks) {
    float a = 0, b = 0;
    int childCompletes = 0;
    SequencePtr inner = Tweens::NewSequence();
    auto ta = LinearOn(a, 1, 0.5f);
    ta->OnComplete([&] { ++childCompletes; });
    inner->Append(ta);
    SequencePtr outer = Tweens::NewSequence();
    // The interval covers 0 to 0.25 s, the inner sequence 0.25 to 0.75 s, and b is laid over 0 to
    // 1 s. The latest end sets the duration, here b's at 1 s.
    outer->PrependInterval(0.25f).Append(inner).Insert(0, LinearOn(b, 1, 1));
    EXPECT_FLOAT_EQ(outer->duration(), 1);
    // A tween already in a sequence is refused elsewhere.
    outer->Append(ta);
    EXPECT_FLOAT_EQ(outer->duration(), 1);
    // At 0.5 s the inner sequence has run for 0.25 s, half of a's length, so both a and b read
    // 0.5.
    Step(2);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Step();
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_EQ(childCompletes, 1);
    // The kill comes at 0.75 s. It reaches the inner sequence and the tween inside that, and b
    // keeps the value it had then.
    outer->Kill();
    EXPECT_FALSE(inner->isActive());
    EXPECT_FALSE(ta->isActive());
    Step(4);
    EXPECT_FLOAT_EQ(b, 0.75f);
}

TEST_F(SequenceTest, KillWithCompleteRunsRemainingCallbacksAndEnds) {
    float v = 0;
    Strings log;
    SequencePtr s = Tweens::NewSequence();
    s->Append(LinearOn(v, 3, 1)).AppendCallback([&] { log.push_back("end"); });
    s->OnComplete([&] { log.push_back("complete"); });
    Step();
    // Completing on kill first plays the rest of the timeline, so v reaches 3 and the callback at
    // the end runs before the sequence's own OnComplete.
    s->Kill(true);
    EXPECT_FLOAT_EQ(v, 3);
    EXPECT_EQ(log, (Strings{"end", "complete"}));
}

TEST_F(SequenceTest, TargetTweensDriveTheirProperties) {
    SceneObject* o = SceneObject::CreateUI("widget");
    RectTransform* rect = o->rectTransform();
    auto* image = o->AddComponent<Image>();
    auto* group = o->AddComponent<CanvasGroup>();
    auto* text = o->AddComponent<Text>();
    auto* camera = SceneObject::Create("camera")->AddComponent<Camera>();
    auto* slider = SceneObject::CreateUI("slider")->AddComponent<Slider>();
    // The range is widened so that the target 50 and the midpoint 25 both lie within it.
    slider->setMaxValue(100);
    const float d = 1;
    auto linear = [](auto tween) { tween->SetEase(Ease::Linear); };
    linear(Tweens::AnchorPos(rect, {100, -40}, d));
    linear(Tweens::SizeDelta(rect, {300, 300}, d));
    linear(Tweens::Scale(rect, 3, d));
    linear(UiTweens::Fade(image, 0, d));
    linear(UiTweens::Fade(group, 0.5f, d));
    linear(UiTweens::Fill(image, 0, d));
    linear(UiTweens::FieldOfView(camera, 90, d));
    linear(UiTweens::SliderValue(slider, 50, d));
    linear(UiTweens::TextTo(text, "Hello", d));
    // Two frames are half of each tween, so every value should be midway between its start and its
    // target. The starts are the components' defaults: a size of 100 going to 300 gives 200, and a
    // field of view of 60 going to 90 gives 75.
    Step(2);
    EXPECT_TRUE(Approximately(rect->anchoredPosition(), {50, -20}));
    EXPECT_TRUE(Approximately(rect->sizeDelta(), {200, 200}));
    EXPECT_TRUE(Approximately(rect->localScale(), {2, 2, 2}));
    EXPECT_FLOAT_EQ(image->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.75f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 75);
    EXPECT_FLOAT_EQ(slider->value(), 25);
    // Half of five characters is 2.5, and only whole characters are shown, so two appear.
    EXPECT_EQ(text->text(), "He");
    Step(2);
    EXPECT_EQ(text->text(), "Hello");
    EXPECT_FLOAT_EQ(image->alpha(), 0);

    UiTweens::ColorTo(image, Color::red(), d)->SetEase(Ease::Linear);
    // Set after the tween is made but before its first frame. The tween has to start from this
    // white: the earlier fade left alpha at 0, and starting there would give alpha 0.5 at the
    // midpoint, not 1.
    image->setColor(Color::white());
    // The number runs between the two given values, whatever the text held before, and the
    // callback turns each one into the text shown.
    UiTweens::Number(text, 0, 1000, d, [](int64_t v) {
        return "x" + std::to_string(v);
    })->SetEase(Ease::Linear);
    Step(2);
    EXPECT_TRUE(Approximately(image->color(), {1, 0.5f, 0.5f, 1}));
    EXPECT_EQ(text->text(), "x500");
}

TEST_F(SequenceTest, RotationTakesTheShortWayOrTurnsBeyond360) {
    Transform* fast = SceneObject::Create("fast")->transform();
    Transform* full = SceneObject::Create("full")->transform();
    fast->setEulerAngles({0, 0, 350});
    Tweens::Rotate(fast, {0, 0, 10}, 1)->SetEase(Ease::Linear);
    // In this mode the angle is taken literally, so 720 means two full turns. Halfway is 360,
    // which reads as 0.
    Tweens::Rotate(full, {0, 0, 720}, 1, RotateMode::Beyond360)->SetEase(Ease::Linear);
    Step(2);
    // 350 to 10 through 0, not back through 180.
    EXPECT_NEAR(std::fmod(fast->eulerAngles().z + 360, 360), 0, 1e-2f);
    EXPECT_NEAR(std::fmod(full->eulerAngles().z + 360, 360), 0, 1e-2f);
    Step();
    // Three quarters of the 20 degree way from 350 is 365, or 5. The other has turned 540 degrees,
    // which reads as 180.
    EXPECT_NEAR(std::fmod(fast->eulerAngles().z + 360, 360), 5, 1e-2f);
    EXPECT_NEAR(std::fmod(full->eulerAngles().z + 360, 360), 180, 1e-2f);
}

}  // namespace
}  // namespace animtest

namespace animtest {
namespace {

using namespace engine;

// Uses frames of 1/8 s, so eight frames make up the one second that the tweens here last.
class EffectTweenTest : public testing_support::EngineWorldTest {
  protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world().RunFrame(0.125);
    }
};

TEST_F(EffectTweenTest, ShakeStaysWithinStrengthAndEndsWhereItBegan) {
    Transform* t = SceneObject::Create("shaken")->transform();
    t->setLocalPosition({5, 5, 0});
    // A fixed seed makes the engine's random numbers repeat from run to run.
    Random::SetSeed(7);
    Tweens::ShakePosition(t, 1, {2, 1, 0}, 10);
    bool moved = false;
    // Seven frames stop at 0.875 s, just before the end, so each sample falls inside the shake.
    // The z strength is 0, so z must not move at all.
    for (int i = 0; i < 7; ++i) {
        Step();
        const Vector3 offset = t->localPosition() - Vector3(5, 5, 0);
        EXPECT_LE(std::fabs(offset.x), 2.0001f);
        EXPECT_LE(std::fabs(offset.y), 1.0001f);
        EXPECT_EQ(offset.z, 0);
        // Without this a shake that did nothing would pass the limits above.
        moved = moved || offset.magnitude() > 1e-3f;
    }
    EXPECT_TRUE(moved);
    Step();
    EXPECT_TRUE(Approximately(t->localPosition(), {5, 5, 0}));
    EXPECT_FALSE(Tweens::IsTweening(t));
}

TEST_F(EffectTweenTest, ScrambledTextKeepsItsLengthUntilRevealed) {
    auto* text = SceneObject::CreateUI("label")->AddComponent<Text>();
    text->setText("Score");
    // With a single scramble character the unrevealed part can be predicted exactly.
    UiTweens::TextTo(text, "Score 1234", 1, true, "#");
    Step(4);
    // "Score" is kept; of the five new characters two and a half are typed, the rest scrambled.
    EXPECT_EQ(text->text(), "Score 1###");
    Step(4);
    EXPECT_EQ(text->text(), "Score 1234");
}

TEST_F(EffectTweenTest, TypedTextShowsTheOldTailUntilTheNewCharactersReachIt) {
    auto* text = SceneObject::CreateUI("label")->AddComponent<Text>();
    text->setText("1,234");
    UiTweens::TextTo(text, "1,567", 1)->SetEase(Ease::Linear);
    Step(4);
    // "1," is kept; of the three new characters one and a half are typed over the old "234".
    EXPECT_EQ(text->text(), "1,534");
    Step(4);
    EXPECT_EQ(text->text(), "1,567");
}

TEST_F(EffectTweenTest, JumpHopsToItsEnd) {
    Transform* t = SceneObject::Create("jumper")->transform();
    // The height is 3 and there are two hops in one second, so each hop lasts 0.5 s and covers 4
    // units of x.
    Tweens::Jump(t, {8, 0, 0}, 3, 2, 1);
    Step(2);
    // A quarter through, at the top of the first of two hops.
    EXPECT_TRUE(Approximately(t->position(), {2, 3, 0}));
    // Halfway through, the first hop has landed, so y is back at 0.
    Step(2);
    EXPECT_TRUE(Approximately(t->position(), {4, 0, 0}));
    Step(4);
    EXPECT_TRUE(Approximately(t->position(), {8, 0, 0}));
}

}  // namespace
}  // namespace animtest

namespace animtest {
namespace {

using namespace engine;

class PathTweenTest : public testing_support::EngineWorldTest {};

TEST_F(PathTweenTest, PathPositionsFollowArcLengthAndTheTweenEndsOnTheLastPoint) {
    SceneObject* pathObject = SceneObject::Create("path");
    // The object's offset shows the difference between LocalPositionAt, which leaves it out, and
    // PositionAt, which adds 10 to y.
    pathObject->transform()->setPosition({0, 10, 0});
    auto* path = pathObject->AddComponent<BezierPath>();
    // Straight handles: a line 0 to 10, then 10 to 30, so by length a third is at x 10.
    path->AddPoint({{0, 0, 0}, {}, {1, 0, 0}});
    path->AddPoint({{10, 0, 0}, {-1, 0, 0}, {1, 0, 0}});
    path->AddPoint({{30, 0, 0}, {-1, 0, 0}, {}});
    EXPECT_NEAR(path->length(), 30, 1e-2f);
    EXPECT_TRUE(Approximately(path->LocalPositionAt(1.0f / 3), {10, 0, 0}, 0.05f));
    // Half of the length of 30 is x 15. Going by segment count would give the middle point at x
    // 10.
    EXPECT_TRUE(Approximately(path->PositionAt(0.5f), {15, 10, 0}, 0.05f));
    // A fraction above 1 is held at the end of the path.
    EXPECT_TRUE(Approximately(path->PositionAt(2), {30, 10, 0}));

    Transform* mover = SceneObject::Create("mover")->transform();
    Tweens::Path(mover, path, 1);
    for (int i = 0; i < 2; ++i) world().RunFrame(0.25);
    EXPECT_TRUE(Approximately(mover->position(), {15, 10, 0}, 0.05f));
    // Five frames make 1.25 s in all, so the tween has run past its 1 s and must rest on the last
    // point.
    for (int i = 0; i < 3; ++i) world().RunFrame(0.25);
    EXPECT_TRUE(Approximately(mover->position(), {30, 10, 0}));

    auto* sprite = SceneObject::Create("sprite")->AddComponent<SpriteRenderer>();
    UiTweens::Fade(sprite, 0, 1)->SetEase(Ease::Linear);
    world().RunFrame(0.25);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.75f);
}

}  // namespace
}  // namespace animtest
