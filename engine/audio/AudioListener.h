// The ear of the scene: one master volume over every source. The volume is global, as there is
// one listener in the game; the component marks where it lives.
#pragma once

#include "engine/object/Component.h"

namespace engine {

class AudioListener : public Component {
    ENGINE_TYPE(AudioListener, Component)
    AudioListener() = default;

    // 0..1, 1 by default; values outside are clamped.
    static float volume() { return volume_; }
    static void setVolume(float volume);
    // Back to volume 1 (tests and a new world).
    static void Reset();

  protected:
    bool hasLifecycle() const override { return false; }

  private:
    static inline float volume_ = 1;
};

}  // namespace engine
