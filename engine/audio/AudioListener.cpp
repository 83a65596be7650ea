// The listener's master volume.
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace engine {

// Clamps and stores the one master volume and tells the back end when it changes; setting the same
// value again sends nothing.
ENGINE_TYPE_DEFINE(AudioListener, "Engine.AudioListener")

void AudioListener::setVolume(float volume) {
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    if (clamped == volume_) return;
    volume_ = clamped;
    AudioSystem::backend().ListenerChanged();
}

void AudioListener::Reset() {
    volume_ = 1;
}

}  // namespace engine
