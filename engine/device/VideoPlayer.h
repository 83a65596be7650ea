// The stand-in for the device's video playback of one clip: it knows the clip's size and length,
// runs on the unscaled clock for that long once playing, and then raises its end event. Nothing
// is decoded or drawn; the object's transform is the surface a real player would draw on.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace engine {

struct VideoClipInfo {
    std::string name;
    int32_t width = 0;
    int32_t height = 0;
    // Seconds.
    float length = 0;
};

class VideoPlayer : public Component {
    ENGINE_TYPE(VideoPlayer, Component)

    // Raised once when the clip has played to its end.
    Event<> loopPointReached;

    const VideoClipInfo* clip() const { return hasClip_ ? &clip_ : nullptr; }
    void setClip(VideoClipInfo clip);
    void clearClip();
    // Starts playing when the component starts (the default) or only on Play().
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds played of the clip.
    double time() const { return time_; }

  protected:
    void Started() override;
    void Frame() override;
    void CloneInto(Component& copy, const CloneMap& map) const override;

  private:
    VideoClipInfo clip_;
    bool hasClip_ = false;
    bool playOnAwake_ = true;
    bool playing_ = false;
    double time_ = 0;
};

}  // namespace engine
