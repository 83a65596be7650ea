// A sound player on a scene object: one clip, its volume, pitch and loop flag, and play, pause,
// unpause and stop. The play time is kept here on the unscaled frame clock (scaled by the pitch)
// and advanced once a frame by the audio system, so it reads the same with or without a sound
// device: a source that does not loop stops at the clip's end, one that loops wraps around.
#pragma once

#include <cstdint>

#include "engine/assets/AssetTypes.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace engine {

class AudioSource : public Component {
    ENGINE_TYPE(AudioSource, Component)
    AudioSource();
    ~AudioSource() override;

    // Setting another clip stops the source and rewinds it.
    AudioClip* clip() const { return clip_.get(); }
    void setClip(AudioClip* clip);
    // The clip's length in seconds; 0 without a clip.
    float clipLength() const;

    // 0..1, clamped.
    float volume() const { return volume_; }
    void setVolume(float volume);
    // The speed of play; negative values count as 0.
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    void setLoop(bool loop);

    // Playing restarts from 0; paused or stopped, it plays from time(). Nothing happens without
    // a clip or while the source is not active and enabled.
    void Play();
    // Holds the play time; isPlaying reads false until UnPause or Play.
    void Pause();
    // Only a paused source goes on.
    void UnPause();
    // Stops and rewinds to 0.
    void Stop();

    // Seconds into the clip; setting it seeks (clamped to the clip), also while playing.
    float time() const { return static_cast<float>(time_); }
    void setTime(float seconds);
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }

    // A number that names this source to a back end for its whole life.
    uint64_t sourceId() const { return sourceId_; }

    // Moves the play time on by seconds of unscaled frame time (the audio system's frame step).
    void Advance(double seconds);

  protected:
    // A disabled source falls silent.
    void Disabled() override;
    void Destroyed() override;
    void CloneInto(Component& copy, const CloneMap& map) const override;
    bool hasLifecycle() const override { return true; }

  private:
    Handle<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    double time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool registered_ = false;
    uint64_t sourceId_;
};

}  // namespace engine
