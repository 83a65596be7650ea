// The stand-in video player.
#include "engine/device/VideoPlayer.h"

#include "engine/time/Time.h"

namespace engine {

// Simulates playback by adding unscaled frame time to a position until the clip's length is
// reached. Started may call Play, Frame advances the position, and loopPointReached marks the end.
// Play needs a clip and keeps the position, whereas Stop rewinds.
ENGINE_TYPE_DEFINE(VideoPlayer, "Engine.VideoPlayer")

void VideoPlayer::setClip(VideoClipInfo clip) {
    clip_ = std::move(clip);
    hasClip_ = true;
    time_ = 0;
}

void VideoPlayer::clearClip() {
    clip_ = VideoClipInfo{};
    hasClip_ = false;
    playing_ = false;
    time_ = 0;
}

void VideoPlayer::Play() {
    if (!hasClip_) return;
    playing_ = true;
}

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0;
}

void VideoPlayer::Started() {
    if (playOnAwake_) Play();
}

void VideoPlayer::Frame() {
    if (!playing_) return;
    time_ += Time::unscaledDeltaTime();
    if (time_ < clip_.length) return;
    // With length 2, time 1.9 and a step of 0.2, the 2.1 is cut back to 2. State is settled before
    // the event, so changes made by a handler stand.
    time_ = clip_.length;
    playing_ = false;
    loopPointReached.Invoke();
}

void VideoPlayer::CloneInto(Component& copy, const CloneMap& map) const {
    Component::CloneInto(copy, map);
    auto& player = static_cast<VideoPlayer&>(copy);
    // Position and playing state are not copied; the copy's own Started decides whether it plays.
    player.clip_ = clip_;
    player.hasClip_ = hasClip_;
    player.playOnAwake_ = playOnAwake_;
}

}  // namespace engine
