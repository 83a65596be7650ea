// Play state and play time of an audio source.
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace engine {

// Keeps the play state of a sound on its own clock and reports changes to the back end. Play
// registers the source with AudioSystem, which then calls Advance once a frame. Reaching the end,
// losing the clip, being disabled and being destroyed all go through Stop, which rewinds and
// reports to the back end if the source was playing or paused.
ENGINE_TYPE_DEFINE(AudioSource, "Engine.AudioSource")

namespace {
uint64_t g_lastSourceId = 0;
}

AudioSource::AudioSource() : sourceId_(++g_lastSourceId) {}

AudioSource::~AudioSource() {
    if (registered_) AudioSystem::Unregister(this);
}

float AudioSource::clipLength() const {
    const AudioClip* c = clip();
    return c != nullptr ? c->length() : 0.0f;
}

void AudioSource::setClip(AudioClip* clip) {
    // Null passes through even when no clip is set, so a source whose clip is gone still gets
    // stopped.
    if (clip == clip_.get() && clip != nullptr) return;
    Stop();
    clip_ = clip;
}

void AudioSource::setVolume(float volume) {
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    if (clamped == volume_) return;
    volume_ = clamped;
    if (playing_) AudioSystem::backend().Changed(*this);
}

void AudioSource::setPitch(float pitch) {
    const float clamped = std::max(pitch, 0.0f);
    if (clamped == pitch_) return;
    pitch_ = clamped;
    if (playing_) AudioSystem::backend().Changed(*this);
}

void AudioSource::setLoop(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    if (playing_) AudioSystem::backend().Changed(*this);
}

void AudioSource::Play() {
    if (clip() == nullptr || !isActiveAndEnabled()) return;
    // A paused source does not count as playing, so it starts again from the time it held.
    if (isPlaying()) time_ = 0;
    playing_ = true;
    paused_ = false;
    if (!registered_) registered_ = AudioSystem::Register(this);
    AudioSystem::backend().Started(*this, time_);
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    AudioSystem::backend().Paused(*this);
}

void AudioSource::UnPause() {
    if (!isPaused()) return;
    paused_ = false;
    AudioSystem::backend().Resumed(*this);
}

void AudioSource::Stop() {
    time_ = 0;
    if (!playing_) return;
    playing_ = false;
    paused_ = false;
    AudioSystem::backend().Stopped(*this);
}

void AudioSource::setTime(float seconds) {
    const double length = clipLength();
    time_ = std::clamp(static_cast<double>(seconds), 0.0, std::max(length, 0.0));
    if (isPlaying()) AudioSystem::backend().Started(*this, time_);
}

void AudioSource::Advance(double seconds) {
    if (!isPlaying()) return;
    if (clip() == nullptr) {
        Stop();
        return;
    }
    const double length = clipLength();
    time_ += seconds * pitch_;
    if (time_ < length) return;
    if (loop_ && length > 0) {
        // Keeps the overshoot, so loops do not drift: in a 2 s clip, 1.9 s plus 0.25 s goes on at
        // 0.15 s.
        time_ = std::fmod(time_, length);
    } else {
        // The source stays registered, so AudioSystem::Step can go on walking its list.
        Stop();
    }
}

void AudioSource::Disabled() {
    Stop();
}

void AudioSource::Destroyed() {
    Stop();
    AudioSystem::backend().Released(*this);
    if (registered_) AudioSystem::Unregister(this);
    registered_ = false;
}

void AudioSource::CloneInto(Component& copy, const CloneMap& map) const {
    Component::CloneInto(copy, map);
    auto& c = static_cast<AudioSource&>(copy);
    // Play time and play state are not copied: a copy of a playing source starts out stopped.
    c.clip_ = clip_;
    c.volume_ = volume_;
    c.pitch_ = pitch_;
    c.loop_ = loop_;
}

}  // namespace engine
