// The window's audio back end on SDL_mixer: each playing source gets a mixer channel playing its
// clip's chunk, at the source's volume times the listener's. The play time stays the engine's;
// the mixer only follows it (it does not resample, so the pitch is not heard).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioBackend.h"
#include "engine/object/Handle.h"

struct Mix_Chunk;

namespace engine {

class MixerAudioBackend : public AudioBackend {
  public:
    MixerAudioBackend() = default;
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // Opens the audio device; false with the reason when there is none.
    bool Open(std::string& error);
    bool isOpen() const { return open_; }

    const char* name() const override { return "mixer"; }
    void Started(const AudioSource& source, double seconds) override;
    void Paused(const AudioSource& source) override;
    void Resumed(const AudioSource& source) override;
    void Stopped(const AudioSource& source) override;
    void Changed(const AudioSource& source) override;
    void Released(const AudioSource& source) override;
    void ListenerChanged() override;
    void EndFrame() override;

    // Chunks decoded and kept for live clips.
    size_t chunkCount() const { return chunks_.size(); }
    // The mixer channel that plays the source, or -1.
    int channelOf(const AudioSource& source) const;

  private:
    struct Chunk {
        Handle<AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        int channel = -1;
        // The part of a chunk from a start past 0; freed with the voice.
        Mix_Chunk* tail = nullptr;
        // The decoded chunk the voice plays (or the tail points into).
        Mix_Chunk* base = nullptr;
        // The source's own volume, for a change of the listener's.
        float volume = 1;
    };

    Mix_Chunk* ChunkOf(AudioClip* clip);
    // The voice's channel while it still plays for this source, else -1.
    int OwnChannel(uint64_t sourceId) const;
    void EndVoice(uint64_t sourceId);
    static void ApplyVolume(int channel, float sourceVolume);

    bool open_ = false;
    int frameBytes_ = 4;
    int frequency_ = 44100;
    std::unordered_map<int32_t, Chunk> chunks_;
    std::unordered_map<uint64_t, Voice> voices_;
    std::unordered_map<int, uint64_t> channelOwner_;
};

}  // namespace engine
