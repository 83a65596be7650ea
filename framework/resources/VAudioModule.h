// Plays every sound of the game by its Audio table row: one music at a time on the music unit,
// and sound effects on pooled units, several at once up to each row's limit. Keeps the global,
// music and effect volumes in the key-value store.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/object/Handle.h"
#include "framework/core/VModule.h"
#include "framework/data/AudioSheetData.h"
#include "framework/data/EPlayerPrefs.h"
#include "framework/resources/VAudio.h"

namespace Lurix {

class VAudioModule : public VModule {
    ENGINE_TYPE(VAudioModule, VModule)

    // Key-value store keys of the three volumes.
    static constexpr const char* kGlobalVolumeKey = ToString(EPlayerPrefs::Global_volume);
    static constexpr const char* kMusicVolumeKey = ToString(EPlayerPrefs::Music_volume);
    static constexpr const char* kEffectVolumeKey = ToString(EPlayerPrefs::Effect_volume);

    // Takes (or adds) the entry object's listener and reads the stored volumes.
    VAudioModule();

    void DoUpdate() override;
    void DoDestroy() override;

    // The unit that plays row configID; null when there is no such row or all of the row's
    // effect units are busy.
    std::shared_ptr<VAudio> Play(int32_t configID);
    // On the music unit when it plays row configID; otherwise on the effect units of that row,
    // or with except on the effect units of every other row.
    void Pause(int32_t configID, bool except = false);
    void Resume(int32_t configID, bool except = false);
    void Stop(int32_t configID, bool except = false);
    // Stop, then the effect units concerned are freed at once.
    virtual void Clean(int32_t configID, bool except = false);

    // 0..1; a change is clamped and stored, and playing units take it in their next frame.
    float golbalVolume() const { return _globalVolume; }
    void setGolbalVolume(float value);
    float music_volume() const { return _music_volume; }
    void setMusic_volume(float value);
    float effect_volume() const { return _effect_volume; }
    void setEffect_volume(float value);

    const std::shared_ptr<VAudio>& currentMusic() const { return _currentMusic; }
    engine::AudioListener* globalListener() const { return _globalListener.get(); }
    // Effect units waiting for reuse, oldest first.
    const std::vector<std::shared_ptr<VAudio>>& idleAudioUnitList() const { return _idleAudioUnitList; }
    // The effect units of a row that is playing (empty when none).
    std::vector<std::shared_ptr<VAudio>> PlayingUnits(int32_t configID) const;
    // Rows with units, in the order they were first played.
    const std::vector<std::shared_ptr<AudioRowData>>& playingSoundEffectConfigList() const {
        return _playingSoundEffectConfigList;
    }

    // The most units of an effect row at once: element 0 of typeParams; missing, not a number or
    // below 1 counts as 1.
    static int32_t UnitLimit(const AudioRowData& row);

  private:
    using UnitList = std::vector<std::shared_ptr<VAudio>>;

    std::shared_ptr<AudioRowData> Row(int32_t configID) const;
    void SetVolume(float& field, float value, const char* key);
    // Applies op to the music unit (when it plays configID) or to the effect units concerned.
    void ForUnits(int32_t configID, bool except, void (VAudio::*op)());
    // Resets the row's units into the idle list and forgets the row.
    void FreeRow(const std::shared_ptr<AudioRowData>& row);

    float _globalVolume = 1;
    float _music_volume = 1;
    float _effect_volume = 1;
    engine::Handle<engine::AudioListener> _globalListener;
    UnitList _idleAudioUnitList;
    std::unordered_map<std::shared_ptr<AudioRowData>, UnitList> _playingSoundEffectDict;
    std::vector<std::shared_ptr<AudioRowData>> _playingSoundEffectConfigList;
    std::shared_ptr<VAudio> _currentMusic;
    // Scratch of the per-frame pass.
    size_t _i = 0;
    size_t _leni = 0;
    size_t _j = 0;
    size_t _lenj = 0;
    std::shared_ptr<VAudio> _audio;
};

}  // namespace Lurix
