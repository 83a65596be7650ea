// One sound unit of the audio module: an audio source on the entry object that plays one row of
// the Audio table. It loads the row's clip through the Audio pool, rolls the row's chance, fades
// in and out, counts its loops and falls back asleep when done, ready to be reused.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/object/Handle.h"
#include "framework/core/VLogic.h"
#include "framework/data/AudioSheetData.h"

namespace engine {
class Object;
}

namespace Lurix {

enum class EAudioState : int32_t {
    Loading = 0,
    Ready = 1,
    Playing = 2,
    Pausing = 3,
    Stoping = 4,
    InsideSleeping = 5,
    Sleeping = 6,
};

class VAudio : public VLogic {
    ENGINE_TYPE(VAudio, VLogic)

    // Adds a disabled audio source to the entry object.
    VAudio();

    void DoUpdate() override;
    void DoDestroy() override;

    // The same row again plays it from the start; another row (or none) first resets the unit.
    void AttachClip(const std::shared_ptr<AudioRowData>& config);
    void Play(bool rePlay);
    void Pause();
    void Resume();
    void Stop();
    // Back to the condition of a new unit, silent at once; the clip's use goes back to the pool.
    virtual void Reset();

    engine::AudioSource* sources() const { return _sources.get(); }
    const std::shared_ptr<AudioRowData>& config() const { return _config; }
    EAudioState state() const { return _state; }
    float totalPlayTime() const { return _totalPlayTime; }
    // 1 without a row; else the row's volume times the global volume and the music volume (sound
    // type 0) or the effect volume (any other type).
    float targetVolume() const;

    // The normalised play count of a row: negative means 9999, then clamped to 1..9999.
    static int32_t NormalisedLoopCount(int32_t loopCount);

  private:
    void OnClipLoaded(const std::string& path, engine::Object* asset, uint32_t request);
    // Halves the source's volume while it is above 0.001; true once it is at or below.
    bool FadeDown();
    void GiveBackClip();

    engine::Handle<engine::AudioSource> _sources;
    std::shared_ptr<AudioRowData> _config;
    float _totalPlayTime = 0;
    bool _playWhenLoaded = true;
    EAudioState _state = EAudioState::Sleeping;
    // Numbers each clip request, so a clip that arrives after the unit moved on is given back.
    uint32_t _request = 0;
};

}  // namespace Lurix
