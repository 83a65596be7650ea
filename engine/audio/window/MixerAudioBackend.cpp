// SDL_mixer channels following the engine's audio sources.
#include "engine/audio/window/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace engine {

namespace {
// Plays the engine's audio sources on SDL_mixer channels. Started decodes a clip into a chunk,
// cached by clip, and records a voice that ties the source to its channel; the other calls find
// the channel again through OwnChannel. A channel can pass to another source once its sound has
// ended, so channelOwner_ decides whose it is, not the voice. EndFrame gives up finished channels
// and frees chunks whose clips are gone. Until Open has succeeded nothing is started, and calls
// about sources do nothing.
constexpr int kChannels = 32;
}

MixerAudioBackend::~MixerAudioBackend() {
    if (!open_) return;
    // Halting comes first so that nothing is playing from the buffers freed below; the mixer must
    // still be open while chunks are freed.
    Mix_HaltChannel(-1);
    for (auto& [id, voice] : voices_) {
        if (voice.tail != nullptr) Mix_FreeChunk(voice.tail);
    }
    for (auto& [id, entry] : chunks_) Mix_FreeChunk(entry.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::Open(std::string& error) {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("no audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Chunks are converted to the format the device really got, so byte offsets must be counted in
    // it: 16-bit stereo has frames of 2 * 16 / 8 = 4 bytes.
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
        frequency_ = frequency;
        frameBytes_ = std::max(1, channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8));
    }
    open_ = true;
    return true;
}

Mix_Chunk* MixerAudioBackend::ChunkOf(AudioClip* clip) {
    if (clip == nullptr) return nullptr;
    const auto found = chunks_.find(clip->instanceId());
    // The handle is compared as well as the id, so a chunk kept under this id for a clip that is
    // gone is not played for a new one.
    if (found != chunks_.end() && found->second.clip.get() == clip) return found->second.chunk;
    if (found != chunks_.end()) {
        Mix_FreeChunk(found->second.chunk);
        chunks_.erase(found);
    }
    const auto& bytes = clip->bytes();
    if (bytes.empty()) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) return nullptr;
    // Closed here rather than by the loader: some loader versions leave it open when the bytes
    // are no audio they know.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 0);
    SDL_RWclose(stream);
    if (chunk == nullptr) return nullptr;
    chunks_[clip->instanceId()] = Chunk{Handle<AudioClip>(clip), chunk};
    return chunk;
}

int MixerAudioBackend::OwnChannel(uint64_t sourceId) const {
    const auto voice = voices_.find(sourceId);
    if (voice == voices_.end() || voice->second.channel < 0) return -1;
    const auto owner = channelOwner_.find(voice->second.channel);
    // Source 7 may still note channel 3 after its sound ended and source 9 took the channel over;
    // the owner is then 9, and source 7 gets -1 instead of control over a sound that is not its
    // own.
    return owner != channelOwner_.end() && owner->second == sourceId ? voice->second.channel : -1;
}

int MixerAudioBackend::channelOf(const AudioSource& source) const {
    return OwnChannel(source.sourceId());
}

void MixerAudioBackend::EndVoice(uint64_t sourceId) {
    const auto voice = voices_.find(sourceId);
    if (voice == voices_.end()) return;
    const int channel = OwnChannel(sourceId);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        channelOwner_.erase(channel);
    }
    // Halted above, or playing another source's chunk now: the tail is free either way.
    if (voice->second.tail != nullptr) Mix_FreeChunk(voice->second.tail);
    voices_.erase(voice);
}

void MixerAudioBackend::ApplyVolume(int channel, float sourceVolume) {
    const float volume = std::clamp(sourceVolume * AudioListener::volume(), 0.0f, 1.0f);
    // The mixer counts volume from 0 to 128: source 0.5 and listener 0.5 give 0.25, so 32.
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void MixerAudioBackend::Started(const AudioSource& source, double seconds) {
    if (!open_) return;
    EndVoice(source.sourceId());
    Mix_Chunk* chunk = ChunkOf(source.clip());
    if (chunk == nullptr) return;
    Voice voice;
    Mix_Chunk* play = chunk;
    int loops = source.loop() ? -1 : 0;
    // Cut to whole frames before the bytes are counted, so that samples are not split: 1.5 s at
    // 44100 Hz and 4 bytes a frame gives 66150 * 4 = 264600.
    const Uint32 offset = static_cast<Uint32>(seconds * frequency_) * static_cast<Uint32>(frameBytes_);
    if (offset > 0 && offset < chunk->alen) {
        // The mixer starts chunks only at their beginning: a later start plays the rest once,
        // and a looping source then misses its further loops until it is started again.
        voice.tail = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
        if (voice.tail != nullptr) {
            play = voice.tail;
            loops = 0;
        }
    }
    voice.base = chunk;
    voice.volume = source.volume();
    // With no channel free this is -1. The voice is kept without a channel, and the source runs on
    // unheard until it is started again.
    voice.channel = Mix_PlayChannel(-1, play, loops);
    if (voice.channel >= 0) {
        ApplyVolume(voice.channel, voice.volume);
        channelOwner_[voice.channel] = source.sourceId();
    }
    voices_[source.sourceId()] = voice;
}

void MixerAudioBackend::Paused(const AudioSource& source) {
    const int channel = OwnChannel(source.sourceId());
    if (channel >= 0) Mix_Pause(channel);
}

void MixerAudioBackend::Resumed(const AudioSource& source) {
    const int channel = OwnChannel(source.sourceId());
    if (channel >= 0) Mix_Resume(channel);
}

void MixerAudioBackend::Stopped(const AudioSource& source) {
    EndVoice(source.sourceId());
}

void MixerAudioBackend::Changed(const AudioSource& source) {
    const auto voice = voices_.find(source.sourceId());
    if (voice == voices_.end()) return;
    voice->second.volume = source.volume();
    const int channel = OwnChannel(source.sourceId());
    if (channel >= 0) ApplyVolume(channel, voice->second.volume);
}

void MixerAudioBackend::Released(const AudioSource& source) {
    EndVoice(source.sourceId());
}

void MixerAudioBackend::ListenerChanged() {
    // This call brings no source, hence the source volume kept in the voice.
    for (const auto& [id, voice] : voices_) {
        const int channel = OwnChannel(id);
        if (channel >= 0) ApplyVolume(channel, voice.volume);
    }
}

void MixerAudioBackend::EndFrame() {
    if (!open_) return;
    // Channels that finished by themselves are free for anyone.
    for (auto it = channelOwner_.begin(); it != channelOwner_.end();) {
        // A paused channel keeps its owner, so Resumed can find it again.
        it = Mix_Playing(it->first) == 0 && Mix_Paused(it->first) == 0 ? channelOwner_.erase(it)
                                                                       : std::next(it);
    }
    // Chunks of clips that are gone (freeing a chunk halts the channels that play it).
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        if (it->second.clip) {
            ++it;
            continue;
        }
        Mix_Chunk* chunk = it->second.chunk;
        // EndVoice erases from voices_, so the ids are collected before a voice is ended. They
        // must end before the chunk is freed, because a tail points into its samples.
        std::vector<uint64_t> ending;
        for (const auto& [id, voice] : voices_) {
            if (voice.base == chunk) ending.push_back(id);
        }
        for (const uint64_t id : ending) EndVoice(id);
        Mix_FreeChunk(chunk);
        it = chunks_.erase(it);
    }
}

}  // namespace engine
