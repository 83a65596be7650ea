// Tests of audio sources on the silent back end: play time on the unscaled clock, the end of a
// clip that does not loop, the wrap of one that does, pause and unpause, and what the back end
// is told.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/object/Objects.h"
#include "engine/time/Time.h"
#include "tests/engine/audio/TestClips.h"
#include "tests/support/EngineWorld.h"

namespace audiotest {
namespace {

using namespace engine;

// Records what the sources tell the back end.
class RecordingBackend : public AudioBackend {
  public:
    // A call is logged as the source's id and its position, which std::to_string prints with six
    // decimals, so a start of source 3 at 1.5 s reads "start 3 1.500000". Tests match this text
    // exactly.
    void Started(const AudioSource& s, double seconds) override {
        calls.push_back("start " + std::to_string(s.sourceId()) + " " + std::to_string(seconds));
    }
    void Paused(const AudioSource&) override { calls.push_back("pause"); }
    void Resumed(const AudioSource&) override { calls.push_back("resume"); }
    void Stopped(const AudioSource&) override { calls.push_back("stop"); }
    void Changed(const AudioSource&) override { calls.push_back("change"); }
    void Released(const AudioSource&) override { calls.push_back("release"); }
    void ListenerChanged() override { calls.push_back("listener"); }
    // Frames are counted apart from the calls, so stepping the world leaves calls.back() as the
    // last thing a source or the listener reported.
    void EndFrame() override { ++frames; }
    std::vector<std::string> calls;
    int frames = 0;
};

class AudioSourceTest : public testing_support::EngineWorldTest {
  protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        AudioSystem::SetBackend(backend);
        // The listener's volume is static and outlives a test, so it is reset here and again in
        // TearDown. The listener test depends on starting at full volume.
        AudioListener::Reset();
    }
    void TearDown() override {
        // The base tears down first, while the recorder is still installed, so anything sources
        // report on their way out has somewhere to go.
        EngineWorldTest::TearDown();
        AudioSystem::SetBackend(nullptr);
        AudioListener::Reset();
    }
    // The source comes back idle. Setting its clip and loop flag tells the back end nothing, which
    // lets tests expect an empty call list until Play.
    AudioSource* MakeSource(double clipSeconds, bool loop = false) {
        auto* source = SceneObject::Create("speaker")->AddComponent<AudioSource>();
        source->setClip(testing_support::MakeClip("clip", clipSeconds));
        source->setLoop(loop);
        return source;
    }
    // Frames of exactly 0.1 s, so times add up without rounding.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world().RunFrame(0.1);
    }

    // GoogleTest builds a new fixture for each test, so the call list starts empty. The fixture
    // shares ownership with the audio system and can read the records at any point.
    std::shared_ptr<RecordingBackend> backend = std::make_shared<RecordingBackend>();
};

TEST_F(AudioSourceTest, PlayTimeFollowsTheUnscaledClockTimesThePitch) {
    AudioSource* source = MakeSource(10);
    EXPECT_FLOAT_EQ(source->clipLength(), 10);
    source->Play();
    Time::setTimeScale(0);  // a paused game still plays its sounds
    Step(5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5, 1e-4);
    source->setPitch(2);
    Step(5);
    // The new pitch applies from here on and does not rescale what has been played: 0.5 + 5 * 0.1
    // * 2 = 1.5.
    EXPECT_NEAR(source->time(), 1.5, 1e-4);
    EXPECT_EQ(backend->frames, 10);
}

TEST_F(AudioSourceTest, ANonLoopingSourceStopsAtTheClipsEndAndRewinds) {
    AudioSource* source = MakeSource(0.5);
    source->Play();
    Step(4);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.4, 1e-4);
    Step(1);
    EXPECT_FALSE(source->isPlaying());
    // Compared exactly, because reaching the end sets the position to 0 instead of leaving it near
    // the clip's length.
    EXPECT_EQ(source->time(), 0);
    EXPECT_EQ(backend->calls.back(), "stop");
    EXPECT_EQ(AudioSystem::playingCount(), 0);
}

TEST_F(AudioSourceTest, ALoopingSourceWrapsAroundAndKeepsPlaying) {
    AudioSource* source = MakeSource(0.5, true);
    source->Play();
    Step(7);
    EXPECT_TRUE(source->isPlaying());
    // Seven frames make 0.7 s, and the wrap takes off one clip length of 0.5 s, keeping the
    // remainder of 0.2 s.
    EXPECT_NEAR(source->time(), 0.2, 1e-4);
    // The whole list is compared: a wrap sends neither a stop nor a second start to the back end.
    EXPECT_EQ(backend->calls,
              std::vector<std::string>{"start " + std::to_string(source->sourceId()) + " 0.000000"});
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeAndUnPauseGoesOn) {
    AudioSource* source = MakeSource(10);
    source->UnPause();  // nothing to go on with
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    Step(3);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    Step(5);
    // The five paused frames add nothing to the 0.3 s played before them.
    EXPECT_NEAR(source->time(), 0.3, 1e-4);
    source->UnPause();
    Step(2);
    EXPECT_NEAR(source->time(), 0.5, 1e-4);
    // Play while playing starts over; Stop rewinds, and a later Play starts at 0.
    source->Play();
    EXPECT_EQ(source->time(), 0);
    Step(2);
    source->Stop();
    EXPECT_EQ(source->time(), 0);
    EXPECT_FALSE(source->isPaused());
    // The last three calls come from UnPause, the second Play and Stop. Starting over while
    // playing sends a new start with no stop before it.
    const std::vector<std::string> tail(backend->calls.end() - 3, backend->calls.end());
    EXPECT_EQ(tail[0], "resume");
    // Searching backwards from position 0 can match only at the beginning, so this is a prefix
    // test that ignores the id and position.
    EXPECT_EQ(tail[1].rfind("start", 0), 0u);
    EXPECT_EQ(tail[2], "stop");
}

TEST_F(AudioSourceTest, SeekingWhilePlayingRestartsTheBackEndThere) {
    AudioSource* source = MakeSource(2);
    source->Play();
    // The value 1.5 is exact in a float, so the six decimals in the expected text carry no
    // rounding.
    source->setTime(1.5f);
    EXPECT_EQ(backend->calls.back(), "start " + std::to_string(source->sourceId()) + " 1.500000");
    source->setTime(7);  // clamped to the clip
    EXPECT_FLOAT_EQ(source->time(), 2);
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrWhileDisabled) {
    auto* bare = SceneObject::Create("bare")->AddComponent<AudioSource>();
    bare->Play();
    EXPECT_FALSE(bare->isPlaying());

    AudioSource* source = MakeSource(10);
    source->setEnabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->setEnabled(true);
    source->Play();
    Step(1);
    // Disabling acts like Stop and not like Pause: the position goes back to 0.
    source->setEnabled(false);  // falls silent
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, ASourceWhoseClipIsDestroyedStops) {
    // The source loops, so it would not stop by reaching its end; only the loss of the clip can
    // explain the stop.
    AudioSource* source = MakeSource(10, true);
    source->Play();
    Object::DestroyImmediate(source->clip());
    Step(1);
    EXPECT_FALSE(source->isPlaying());
    // After the destroy, the source gives null for its clip, not a dangling pointer.
    EXPECT_EQ(source->clip(), nullptr);
}

TEST_F(AudioSourceTest, DestroyingAPlayingSourceStopsAndReleasesIt) {
    AudioSource* source = MakeSource(10);
    source->Play();
    // Destroying the scene object takes its component along, so source must not be used after this
    // line.
    Object::DestroyImmediate(source->sceneObject());
    // The index below subtracts 2 from an unsigned size, which would wrap round on a shorter list,
    // so the test has to end here in that case.
    ASSERT_GE(backend->calls.size(), 2u);
    EXPECT_EQ(backend->calls[backend->calls.size() - 2], "stop");
    EXPECT_EQ(backend->calls.back(), "release");
    Step(1);  // the system holds nothing of it any more
    EXPECT_EQ(AudioSystem::playingCount(), 0);
}

TEST_F(AudioSourceTest, ListenerVolumeIsClampedAndAnnounced) {
    // The value is clamped to 1 before it is compared with the current volume, so nothing is
    // announced.
    AudioListener::setVolume(1.5f);
    EXPECT_EQ(AudioListener::volume(), 1);
    EXPECT_TRUE(backend->calls.empty());  // no change
    AudioListener::setVolume(-2);
    EXPECT_EQ(AudioListener::volume(), 0);
    EXPECT_EQ(backend->calls, std::vector<std::string>{"listener"});
}

TEST_F(AudioSourceTest, VolumeChangesReachTheBackEndOnlyWhilePlaying) {
    AudioSource* source = MakeSource(10);
    source->setVolume(0.5f);
    EXPECT_TRUE(backend->calls.empty());
    source->Play();
    // Clamping turns 3 into 1, which still differs from the 0.5 set before, so the back end hears
    // of a change.
    source->setVolume(3);
    EXPECT_EQ(source->volume(), 1);
    EXPECT_EQ(backend->calls.back(), "change");
}

}  // namespace
}  // namespace audiotest
