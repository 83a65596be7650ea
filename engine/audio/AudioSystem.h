// The audio of the current world: the installed back end (silent unless the app installs
// another) and the sources that have played, advanced once a frame before the components'
// frame on the unscaled frame time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioSource;

class AudioSystem {
  public:
    // Installs the back end for every later call; null returns to the silent one. Install it
    // before anything plays: a new back end does not pick up sources already playing.
    static void SetBackend(std::shared_ptr<AudioBackend> backend);
    static AudioBackend& backend();

    // A source joins on its first play and leaves when destroyed. False without a world.
    static bool Register(AudioSource* source);
    static void Unregister(AudioSource* source);

    // Advances every registered source by seconds, then lets the back end end its frame.
    static void Step(double seconds);

    // Registered sources that are playing (not paused).
    static int32_t playingCount();

  private:
    static void Attach();

    static inline std::shared_ptr<AudioBackend> backend_;
    static inline std::vector<AudioSource*> sources_;
    static inline uint64_t worldId_ = 0;
};

}  // namespace engine
