// The audio module: row lookup, the music unit, the effect units per row, volumes, and the
// per-frame pass that frees units once they are asleep.
#include "framework/resources/VAudioModule.h"

#include <algorithm>
#include <charconv>

#include "engine/storage/KeyValueStore.h"
#include "framework/core/V.h"

namespace Lurix {

// Maps a row id to playing units. Play puts a row whose soundType is not 1 on the single music
// unit and any other row on effect units, taken from the idle list or made new. Pause, Resume and
// Stop go through ForUnits. DoUpdate moves sleeping effect units back to the idle list and drops a
// sleeping music unit. The dictionary and the row list hold the same rows and must change
// together; the list gives the order.
VAudioModule::VAudioModule() {
    if (VEntry* entry = VEntry::instance(); entry != nullptr && entry->sceneObject() != nullptr) {
        engine::SceneObject* object = entry->sceneObject();
        auto* listener = object->GetComponent<engine::AudioListener>();
        _globalListener = listener != nullptr ? listener : object->AddComponent<engine::AudioListener>();
    }
    _globalVolume = engine::KeyValueStore::GetFloat(kGlobalVolumeKey, 1);
    _music_volume = engine::KeyValueStore::GetFloat(kMusicVolumeKey, 1);
    _effect_volume = engine::KeyValueStore::GetFloat(kEffectVolumeKey, 1);
}

int32_t VAudioModule::UnitLimit(const AudioRowData& row) {
    if (row.typeParams.empty()) return 1;
    const std::string& text = row.typeParams[0];
    int32_t limit = 0;
    // from_chars skips no blanks and takes no plus sign, and the whole text must be used up: "3"
    // gives 3, while "3x", " 3" and "0" give 1.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), limit);
    if (error != std::errc() || end != text.data() + text.size() || limit < 1) return 1;
    return limit;
}

std::shared_ptr<AudioRowData> VAudioModule::Row(int32_t configID) const {
    return V::SheetData<AudioSheetData>()->GetRowData(configID);
}

void VAudioModule::SetVolume(float& field, float value, const char* key) {
    // The value is compared as passed, before clamping: with the field at 1, a call with 1.5 goes
    // on, clamps to 1 and stores 1 again.
    if (value == field) return;
    field = std::clamp(value, 0.0f, 1.0f);
    engine::KeyValueStore::SetFloat(key, field);
}

void VAudioModule::setGolbalVolume(float value) {
    SetVolume(_globalVolume, value, kGlobalVolumeKey);
}
void VAudioModule::setMusic_volume(float value) {
    SetVolume(_music_volume, value, kMusicVolumeKey);
}
void VAudioModule::setEffect_volume(float value) {
    SetVolume(_effect_volume, value, kEffectVolumeKey);
}

// Searches the playing rows by key, so no sheet lookup is needed, and returns a copy of the list
// that later freeing does not change.
std::vector<std::shared_ptr<VAudio>> VAudioModule::PlayingUnits(int32_t configID) const {
    for (const auto& row : _playingSoundEffectConfigList) {
        if (row->key != configID) continue;
        const auto it = _playingSoundEffectDict.find(row);
        if (it != _playingSoundEffectDict.end()) return it->second;
    }
    return {};
}

std::shared_ptr<VAudio> VAudioModule::Play(int32_t configID) {
    const auto row = Row(configID);
    if (!row) return nullptr;
    // Adds an empty entry for a new row, and the row list gets the row once, which keeps the two
    // in step.
    UnitList& units = _playingSoundEffectDict[row];
    if (std::find(_playingSoundEffectConfigList.begin(), _playingSoundEffectConfigList.end(), row) ==
        _playingSoundEffectConfigList.end()) {
        _playingSoundEffectConfigList.push_back(row);
    }
    if (row->soundType != 1) {
        if (!_currentMusic) {
            _currentMusic = std::make_shared<VAudio>();
            AddToDirveList(_currentMusic);
        }
        _currentMusic->AttachClip(row);
        return _currentMusic;
    }
    if (static_cast<int32_t>(units.size()) < UnitLimit(*row)) {
        std::shared_ptr<VAudio> unit;
        if (!_idleAudioUnitList.empty()) {
            unit = _idleAudioUnitList.front();
            _idleAudioUnitList.erase(_idleAudioUnitList.begin());
        } else {
            unit = std::make_shared<VAudio>();
        }
        units.push_back(unit);
        AddToDirveList(unit);
        unit->AttachClip(row);
        return unit;
    }
    // At the limit no unit is added: the first one in list order that is Pausing is resumed or
    // that is Ready is played again. With a limit of 2 and both units in other states, a third
    // call returns null.
    for (const auto& unit : units) {
        if (unit->state() == EAudioState::Pausing) {
            unit->Resume();
            return unit;
        }
        if (unit->state() == EAudioState::Ready) {
            unit->Play(true);
            return unit;
        }
    }
    return nullptr;
}

// The music unit is tested first and ends the call even with except set, so naming the playing
// music's row leaves the effect units alone. With except and another row, the music is not
// touched.
void VAudioModule::ForUnits(int32_t configID, bool except, void (VAudio::*op)()) {
    if (_currentMusic && _currentMusic->config() && _currentMusic->config()->key == configID) {
        ((*_currentMusic).*op)();
        return;
    }
    if (except) {
        for (const auto& row : _playingSoundEffectConfigList) {
            if (row->key == configID) continue;
            const auto it = _playingSoundEffectDict.find(row);
            if (it == _playingSoundEffectDict.end()) continue;
            // The loop runs over a copy, so op may change the stored list without breaking the
            // iteration.
            for (const auto& unit : UnitList(it->second)) ((*unit).*op)();
        }
        return;
    }
    const auto row = Row(configID);
    if (!row) return;
    const auto it = _playingSoundEffectDict.find(row);
    if (it == _playingSoundEffectDict.end()) return;
    for (const auto& unit : UnitList(it->second)) ((*unit).*op)();
}

void VAudioModule::Pause(int32_t configID, bool except) {
    ForUnits(configID, except, &VAudio::Pause);
}
void VAudioModule::Resume(int32_t configID, bool except) {
    ForUnits(configID, except, &VAudio::Resume);
}
void VAudioModule::Stop(int32_t configID, bool except) {
    ForUnits(configID, except, &VAudio::Stop);
}

void VAudioModule::FreeRow(const std::shared_ptr<AudioRowData>& row) {
    const auto it = _playingSoundEffectDict.find(row);
    if (it != _playingSoundEffectDict.end()) {
        // The units are moved out and the entry erased before any Reset, so the loop walks a list
        // of its own.
        const UnitList units = std::move(it->second);
        _playingSoundEffectDict.erase(it);
        for (const auto& unit : units) {
            unit->Reset();
            _idleAudioUnitList.push_back(unit);
            RemoveFromDirveList({unit}, false, false);
        }
    }
    std::erase(_playingSoundEffectConfigList, row);
}

void VAudioModule::Clean(int32_t configID, bool except) {
    Stop(configID, except);
    if (!except) {
        if (const auto row = Row(configID)) FreeRow(row);
        return;
    }
    // FreeRow erases from the row list, so the loop needs its own copy.
    const auto rows = _playingSoundEffectConfigList;
    for (const auto& row : rows) {
        if (row->key != configID) FreeRow(row);
    }
}

void VAudioModule::DoUpdate() {
    VModule::DoUpdate();
    _leni = _playingSoundEffectConfigList.size();
    for (_i = 0; _i < _leni;) {
        // Held by value: a reference into the list would dangle once the entry is erased below.
        const auto row = _playingSoundEffectConfigList[_i];
        UnitList& units = _playingSoundEffectDict[row];
        _lenj = units.size();
        for (_j = 0; _j < _lenj;) {
            _audio = units[_j];
            if (_audio->state() != EAudioState::Sleeping) {
                ++_j;
                continue;
            }
            // After an erase the next unit slides into the same index, so _j stays and _lenj
            // shrinks: with A asleep and B playing, A goes, _lenj falls from 2 to 1, and index 0
            // is then B.
            units.erase(units.begin() + static_cast<std::ptrdiff_t>(_j));
            --_lenj;
            _audio->Reset();
            _idleAudioUnitList.push_back(_audio);
            RemoveFromDirveList({_audio}, false, false);
        }
        // A music row keeps no units, so its entry goes with the first pass as well.
        if (units.empty()) {
            _playingSoundEffectDict.erase(row);
            _playingSoundEffectConfigList.erase(_playingSoundEffectConfigList.begin() +
                                                static_cast<std::ptrdiff_t>(_i));
            --_leni;
        } else {
            ++_i;
        }
    }
    _audio.reset();
    if (_currentMusic && _currentMusic->state() == EAudioState::Sleeping) {
        // The unit is not reused: the next music makes a new one, so this one's source goes now.
        RemoveFromDirveList({_currentMusic}, false, true);
        _currentMusic.reset();
    }
}

void VAudioModule::DoDestroy() {
    if (isDestroyed()) return;
    Clean(0, true);
    for (const auto& unit : _idleAudioUnitList) {
        if (!unit->isDestroyed()) unit->DoDestroy();
    }
    // Clean(0, true) skips a row whose key is 0, so the units of such a row are destroyed here.
    for (const auto& [row, units] : _playingSoundEffectDict) {
        for (const auto& unit : units) {
            if (!unit->isDestroyed()) unit->DoDestroy();
        }
    }
    _idleAudioUnitList.clear();
    _playingSoundEffectDict.clear();
    _playingSoundEffectConfigList.clear();
    if (_currentMusic) {
        if (!_currentMusic->isDestroyed()) _currentMusic->DoDestroy();
        _currentMusic.reset();
    }
    VModule::DoDestroy();
}

}  // namespace Lurix
