// Tests of timelines and their player: keyframes, activation ranges, the JSON form, and a player
// that runs on game time, holds at the end, and moves only by hand on manual time.
#include <gtest/gtest.h>

#include "engine/anim/Anim.h"
#include "engine/core/Fields.h"
#include "engine/object/Objects.h"
#include "engine/time/Time.h"
#include "tests/support/EngineWorld.h"

namespace timelinetest {
namespace {

using namespace engine;

// Builds a small card whose PlayableDirector plays a flip timeline, then checks what the timeline
// does to the objects at given times. The timeline is parsed from JSON and its tracks find their
// objects by path below the director's object, with the empty path meaning that object itself.
// Time reaches the director either by hand, through setTime followed by Evaluate, or by running
// world frames after Play. The timeline is constant and shared between a director and its copies,
// while each director keeps its own time and moves its own objects.
class TimelineTest : public testing_support::EngineWorldTest {
  protected:
    // A card flip: the node turns from 180 to 0 degrees and its face shows in the second half.
    static TimelinePtr Flip() {
        // The rotation keys are listed last time first, so they have to be put in time order for
        // the card to start at 180. The "speed" track names a property that is not supported and
        // is left out, so two tracks remain.
        return std::make_shared<const Timeline>(Json::parse(R"({
            "duration": 0.5,
            "tracks": [{"path": "", "property": "rotationY", "keys": [[0.5, 0], [0, 180]]},
                       {"path": "face", "property": "scale", "keys": [[0, 1], [0.25, 1.2], [0.5, 1]]},
                       {"path": "face", "property": "speed", "keys": [[0, 1]]}],
            "activations": [{"path": "face", "ranges": [[0.25, 0.5]]}]})"));
    }
    // The child must be called "face", since the tracks and the activation find it by that name.
    // The director comes back through the reference parameter and the card as the result.
    SceneObject* MakeCard(PlayableDirector*& director) {
        SceneObject* card = SceneObject::Create("card");
        SceneObject::Create("face")->transform()->SetParent(card->transform(), false);
        director = card->AddComponent<PlayableDirector>();
        director->setTimeline(Flip());
        return card;
    }
};

TEST_F(TimelineTest, EvaluatingAppliesKeysAndActivationAtTheTimeClampedToTheDuration) {
    const TimelinePtr flip = Flip();
    ASSERT_EQ(flip->tracks().size(), 2u) << "the unknown property is skipped";
    PlayableDirector* director = nullptr;
    SceneObject* card = MakeCard(director);
    SceneObject* face = card->FindChild("face");
    struct Case {
        double time;
        float angle;
        float faceScale;
        bool faceShown;
    };
    // At 0.125 s the card is a quarter of the way from 180 to 0, so 135, and the face is halfway
    // from 1 to 1.2, so 1.1. The face shows at both ends of its range, 0.25 and 0.5. Times of 9
    // and -1 give the same results as 0.5 and 0.
    for (const Case c : {Case{0, 180, 1, false}, Case{0.125, 135, 1.1f, false}, Case{0.25, 90, 1.2f, true},
                         Case{0.5, 0, 1, true}, Case{9, 0, 1, true}, Case{-1, 180, 1, false}}) {
        director->setTime(c.time);
        director->Evaluate();
        // Read back without decoding the quaternion: the face normal's x says the angle's sine.
        const Vector3 forward = card->transform()->localRotation() * Vector3::forward();
        // For a turn about y, the z of the turned forward vector is the cosine of the angle: 135
        // degrees gives about -0.707.
        EXPECT_NEAR(forward.z, std::cos(c.angle * 3.14159265f / 180), 1e-4) << c.time;
        EXPECT_NEAR(face->transform()->localScale().x, c.faceScale, 1e-5) << c.time;
        EXPECT_EQ(face->activeSelf(), c.faceShown) << c.time;
    }
}

TEST_F(TimelineTest, APlayingDirectorRunsOnGameTimeAndHoldsAtTheEndWhileAManualOneWaits) {
    PlayableDirector* director = nullptr;
    MakeCard(director);
    director->Play();
    world().RunFrame(0.2);
    EXPECT_NEAR(director->time(), 0.2, 1e-6);
    // Together with the first frame this is 1.2 s, well past the 0.5 s duration. The time stops
    // exactly at the end and the director pauses itself.
    for (int i = 0; i < 5; ++i) world().RunFrame(0.2);
    EXPECT_DOUBLE_EQ(director->time(), 0.5);
    EXPECT_EQ(director->state(), PlayState::Paused);

    director->Stop();
    EXPECT_DOUBLE_EQ(director->time(), 0);
    director->setTimeUpdateMode(DirectorUpdateMode::Manual);
    director->Play();
    // Counting evaluations shows that a frame does not even reapply the timeline on manual time,
    // which an unchanged time alone would not show.
    const uint64_t before = director->evaluations();
    world().RunFrame(0.2);
    EXPECT_DOUBLE_EQ(director->time(), 0);
    EXPECT_EQ(director->evaluations(), before);

    // Unscaled time goes on while the game is paused.
    director->setTimeUpdateMode(DirectorUpdateMode::UnscaledGameTime);
    Time::setTimeScale(0);
    world().RunFrame(0.1);
    EXPECT_NEAR(director->time(), 0.1, 1e-6);
    Time::setTimeScale(1);
}

TEST_F(TimelineTest, ACopyOfATemplateKeepsItsTimeline) {
    PlayableDirector* director = nullptr;
    SceneObject* card = MakeCard(director);
    director->setTimeUpdateMode(DirectorUpdateMode::Manual);
    // At time 0 this hides the template's face before the copy is made, so the copy has to show
    // its own face at 0.5.
    director->Evaluate();
    SceneObject* copy = Object::Instantiate(card);
    auto* copied = copy->GetComponent<PlayableDirector>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->timeline(), director->timeline());
    EXPECT_EQ(copied->timeUpdateMode(), DirectorUpdateMode::Manual);
    copied->setTime(0.5);
    copied->Evaluate();
    EXPECT_TRUE(copy->FindChild("face")->activeSelf());
    EXPECT_FALSE(card->FindChild("face")->activeSelf()) << "the template's own objects are untouched";
}

}  // namespace
}  // namespace timelinetest
