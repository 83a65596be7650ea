// Tests of the SDL_mixer back end on SDL's dummy audio driver: sources get channels at their
// volume times the listener's, pause and stop reach the channel, and a clip's decoded chunk goes
// when the clip does. Only what holds at once is checked, never how far the device has played.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/window/MixerAudioBackend.h"
#include "engine/object/Objects.h"
#include "tests/engine/audio/TestClips.h"
#include "tests/support/EngineWorld.h"

namespace audiotest {
namespace {

using namespace engine;

class MixerAudioBackendTest : public testing_support::EngineWorldTest {
  protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        ASSERT_TRUE(mixer->Open(error)) << error;
        AudioSystem::SetBackend(mixer);
        AudioListener::Reset();
    }
    void TearDown() override {
        EngineWorldTest::TearDown();
        AudioSystem::SetBackend(nullptr);
        AudioListener::Reset();
        mixer.reset();
    }
    AudioSource* Playing(AudioClip* clip, float volume) {
        auto* source = SceneObject::Create("speaker")->AddComponent<AudioSource>();
        source->setClip(clip);
        source->setVolume(volume);
        source->Play();
        return source;
    }
    static int ChannelVolume(int channel) { return Mix_Volume(channel, -1); }

    std::shared_ptr<MixerAudioBackend> mixer = std::make_shared<MixerAudioBackend>();
};

TEST_F(MixerAudioBackendTest, EachPlayingSourceHasAChannelAtItsVolumeTimesTheListeners) {
    AudioClip* clip = testing_support::MakeClip("long", 10);
    AudioSource* a = Playing(clip, 0.5f);
    AudioSource* b = Playing(clip, 1);
    const int ca = mixer->channelOf(*a);
    const int cb = mixer->channelOf(*b);
    ASSERT_GE(ca, 0);
    ASSERT_GE(cb, 0);
    EXPECT_NE(ca, cb);
    EXPECT_EQ(mixer->chunkCount(), 1u) << "one decoded chunk per clip";
    EXPECT_EQ(ChannelVolume(ca), 64);
    EXPECT_EQ(ChannelVolume(cb), MIX_MAX_VOLUME);

    AudioListener::setVolume(0.5f);
    EXPECT_EQ(ChannelVolume(ca), 32);
    EXPECT_EQ(ChannelVolume(cb), 64);
    a->setVolume(0.25f);
    EXPECT_EQ(ChannelVolume(ca), 16);
}

TEST_F(MixerAudioBackendTest, PauseUnPauseAndStopReachTheChannel) {
    AudioSource* source = Playing(testing_support::MakeClip("long", 10), 1);
    const int channel = mixer->channelOf(*source);
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Mix_Playing(channel), 1);
    source->Pause();
    EXPECT_EQ(Mix_Paused(channel), 1);
    source->UnPause();
    EXPECT_EQ(Mix_Paused(channel), 0);
    source->Stop();
    EXPECT_EQ(Mix_Playing(channel), 0);
    EXPECT_EQ(mixer->channelOf(*source), -1);
}

TEST_F(MixerAudioBackendTest, AStartPastZeroAndADestroyedClipLeaveNothingPlaying) {
    AudioClip* clip = testing_support::MakeClip("long", 10);
    AudioSource* source = Playing(clip, 1);
    source->setTime(5);  // restarts the channel on the rest of the clip
    const int channel = mixer->channelOf(*source);
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Mix_Playing(channel), 1);

    Object::DestroyImmediate(clip);
    RunFrames(1);  // the source stops, the frame's end frees the chunk
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Mix_Playing(channel), 0);
    EXPECT_EQ(mixer->chunkCount(), 0u);
}

TEST_F(MixerAudioBackendTest, AClipThatIsNotAudioPlaysNothing) {
    auto* clip = Asset::Create<AudioClip>("noise");
    clip->setBytes({1, 2, 3, 4});
    AudioSource* source = Playing(clip, 1);
    EXPECT_TRUE(source->isPlaying()) << "the engine's side keeps its own time";
    EXPECT_EQ(mixer->channelOf(*source), -1);
    EXPECT_EQ(mixer->chunkCount(), 0u);
}

}  // namespace
}  // namespace audiotest
