// The sound unit's loading, play states, fades and loop end.
#include "framework/resources/VAudio.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/resources/VAudioModule.h"
#include "framework/resources/VPools.h"

namespace Lurix {

// Plays one table row at a time on a single audio source, driven by a state machine. AttachClip
// rolls the row's chance and requests its clip, OnClipLoaded puts the clip on the source and
// normally starts it, and DoUpdate then sets the volume each frame. Pause and Stop only change the
// state; the fading and the real pause or stop of the source happen in later updates. A finished
// or stopped sound passes through InsideSleeping, where Reset returns the clip and frees the unit
// for another row.
ENGINE_TYPE_DEFINE(VAudio, "Lurix.VAudio")

namespace {
constexpr float kSilent = 0.001f;
constexpr int32_t kMostLoops = 9999;

// Gives back the use one clip request counted, whether or not anything arrived.
void GiveBackRequest(const std::string& path, engine::Object* asset) {
    const auto pool = V::Pool<VAudioPool>();
    if (!pool) return;
    if (asset != nullptr) {
        pool->RetrieveAsset(asset);
    } else {
        pool->RetrieveAsset(path);
    }
}
}  // namespace

VAudio::VAudio() {
    VEntry* entry = VEntry::instance();
    engine::SceneObject* object = entry != nullptr ? entry->sceneObject() : nullptr;
    // Without an entry object the handle stays empty, which is why the other methods test
    // sources() for null.
    if (object == nullptr) return;
    engine::AudioSource* source = object->AddComponent<engine::AudioSource>();
    if (source != nullptr) source->setEnabled(false);
    _sources = source;
}

int32_t VAudio::NormalisedLoopCount(int32_t loopCount) {
    if (loopCount < 0) loopCount = kMostLoops;
    // So -1 becomes 9999, 0 becomes 1 and 20000 becomes 9999.
    return std::clamp(loopCount, 1, kMostLoops);
}

float VAudio::targetVolume() const {
    if (!_config) return 1;
    const auto module = V::AudioModule();
    if (!module) return _config->volume;
    const float kind = _config->soundType == 0 ? module->music_volume() : module->effect_volume();
    return _config->volume * module->golbalVolume() * kind;
}

void VAudio::AttachClip(const std::shared_ptr<AudioRowData>& config) {
    if (config && config == _config) {
        Play(true);
        return;
    }
    if (_config) Reset();
    _state = EAudioState::Sleeping;
    if (!config) return;
    _config = config;
    // The row's random value is a chance in ten thousand: 2500 plays about one time in four, and 0
    // never plays. A failed roll keeps the row attached but leaves the unit Sleeping, with nothing
    // requested.
    if (engine::Random::Range(0, 10000) >= config->random) return;
    // The normalised count is written back into the shared row, because DoUpdate later multiplies
    // the clip length by it.
    config->loopCount = NormalisedLoopCount(config->loopCount);
    // A reused source may still loop from its last row.
    if (auto* source = sources()) source->setLoop(config->loopCount > 1);
    _state = EAudioState::Loading;
    const auto pool = V::Pool<VAudioPool>();
    if (!pool) return;
    // The callback carries this number. Reset raises the counter too, so a clip requested before a
    // reset no longer matches, even if the new row has the same path.
    const uint32_t request = ++_request;
    const std::weak_ptr<VAudio> weak = SharedAs<VAudio>();
    pool->GetAsset(config->path,
                   [weak, request](const std::string& path, engine::Object* asset, const VArgs&) {
                       if (const auto unit = weak.lock(); unit && !unit->isDestroyed()) {
                           unit->OnClipLoaded(path, asset, request);
                       } else {
                           GiveBackRequest(path, asset);
                       }
                   });
}

void VAudio::OnClipLoaded(const std::string& path, engine::Object* asset, uint32_t request) {
    if (!_config || _config->path != path || request != _request) {
        GiveBackRequest(path, asset);
        return;
    }
    auto* clip = dynamic_cast<engine::AudioClip*>(asset);
    auto* source = sources();
    if (clip == nullptr || source == nullptr) {
        // Nothing to play: the use this request counted goes back, and the module frees the unit.
        GiveBackRequest(path, asset);
        _state = EAudioState::Sleeping;
        return;
    }
    source->setClip(clip);
    const float length = clip->length();
    // Fades longer than the clip are cut to half of it each, so that they meet in the middle: a 2
    // second clip with fades of 1.5 and 1 gets 1 and 1. The shared row itself is changed.
    if (length < _config->fadeInTime + _config->fadeOutTime) {
        _config->fadeInTime = length / 2;
        _config->fadeOutTime = length / 2;
    }
    _state = EAudioState::Ready;
    // Pause or Stop during loading clears this flag; the clip then waits in Ready until Play is
    // called.
    if (_playWhenLoaded) Play(true);
}

void VAudio::Play(bool rePlay) {
    auto* source = sources();
    if (source == nullptr || source->clip() == nullptr) return;
    source->setEnabled(true);
    const auto rewind = [&] {
        source->setTime(0);
        _totalPlayTime = 0;
    };
    switch (_state) {
        case EAudioState::Loading:
            _playWhenLoaded = true;
            break;
        case EAudioState::Ready:
            if (!source->isPlaying()) {
                source->setTime(0);
                source->Play();
            }
            _state = EAudioState::Playing;
            _totalPlayTime = 0;
            break;
        case EAudioState::Playing:
            if (!rePlay) break;
            rewind();
            // A clip that already ended on the source is heard again from the start.
            if (!source->isPlaying()) source->Play();
            break;
        case EAudioState::Pausing:
        case EAudioState::Stoping:
            if (!source->isPlaying()) {
                // A paused source goes on where it was; one stopped outright starts again.
                if (source->isPaused()) {
                    source->UnPause();
                } else {
                    source->Play();
                }
            }
            if (rePlay) rewind();
            _state = EAudioState::Playing;
            break;
        case EAudioState::InsideSleeping:
        case EAudioState::Sleeping:
            break;
    }
}

void VAudio::Pause() {
    if (_state == EAudioState::Playing) {
        // The source keeps sounding until DoUpdate has faded it to silence and pauses it.
        _state = EAudioState::Pausing;
    } else if (_state == EAudioState::Loading) {
        _playWhenLoaded = false;
    }
}

void VAudio::Resume() {
    if (_state != EAudioState::Pausing) return;
    // If the fade had not finished, the source is still playing and only the state changes;
    // DoUpdate then brings the volume back.
    if (auto* source = sources(); source != nullptr && !source->isPlaying()) source->UnPause();
    _state = EAudioState::Playing;
}

void VAudio::Stop() {
    if (_state == EAudioState::Playing || _state == EAudioState::Pausing) {
        _state = EAudioState::Stoping;
    } else if (_state == EAudioState::Loading) {
        _playWhenLoaded = false;
    }
}

void VAudio::GiveBackClip() {
    auto* source = sources();
    if (source == nullptr || source->clip() == nullptr) return;
    if (const auto pool = V::Pool<VAudioPool>()) pool->RetrieveAsset(source->clip());
    // Clearing the clip makes a second call return early, so one use is never given back twice.
    source->setClip(nullptr);
}

void VAudio::Reset() {
    GiveBackClip();
    if (auto* source = sources()) {
        source->setClip(nullptr);
        source->setPitch(1);
        source->setEnabled(false);
    }
    _config.reset();
    _totalPlayTime = 0;
    // The next row starts by itself again, even if this one was paused or stopped while loading.
    _playWhenLoaded = true;
    _state = EAudioState::Sleeping;
    ++_request;
}

bool VAudio::FadeDown() {
    auto* source = sources();
    if (source == nullptr) return true;
    // One halving per update makes the fade's length depend on the frame rate: from volume 1 it
    // takes ten updates to reach about 0.00098, just under the threshold.
    if (source->volume() > kSilent) source->setVolume(source->volume() / 2);
    return source->volume() <= kSilent;
}

void VAudio::DoUpdate() {
    VLogic::DoUpdate();
    auto* source = sources();
    const bool hasClip = source != nullptr && source->clip() != nullptr;
    switch (_state) {
        case EAudioState::Playing: {
            // Unscaled time keeps the fades and the loop end in step with real time when game time
            // is slowed.
            _totalPlayTime += engine::Time::unscaledDeltaTime();
            const float target = targetVolume();
            const float fadeIn = _config ? _config->fadeInTime : 0;
            const float fadeOut = _config ? _config->fadeOutTime : 0;
            // The length covers all loops: a 3 second clip played 4 times ends at 12.
            const float length = (hasClip ? source->clipLength() : 0) * (_config ? _config->loopCount : 1);
            if (fadeIn > 0 && _totalPlayTime <= fadeIn) {
                if (source) source->setVolume(_totalPlayTime / fadeIn * target);
            } else if (_totalPlayTime + fadeOut > length && _totalPlayTime < length) {
                if (source) source->setVolume((length - _totalPlayTime) / fadeOut * target);
            } else if (_totalPlayTime >= length) {
                if (source) source->setPitch(0.1f);
                _state = EAudioState::InsideSleeping;
            } else if (source && source->volume() != target) {
                source->setVolume(target);
            }
            break;
        }
        case EAudioState::Pausing:
            // The hasClip test comes first because it also proves that source is not null.
            if (hasClip && FadeDown() && source->isPlaying()) source->Pause();
            break;
        case EAudioState::Stoping:
            if (!hasClip || !FadeDown()) break;
            // Stopping takes more than one update: once silent, the source is stopped, and a later
            // update that finds it no longer playing moves on to InsideSleeping.
            if (source->isPlaying()) {
                source->Stop();
            } else {
                _state = EAudioState::InsideSleeping;
            }
            break;
        case EAudioState::InsideSleeping:
            // Reset waits until the source has ended or been faded out and stopped below, and the
            // pitch lowered at the loop end is restored first.
            if (!hasClip || !source->isPlaying()) {
                if (source) source->setPitch(1);
                Reset();
            } else if (FadeDown()) {
                source->Stop();
            }
            break;
        case EAudioState::Loading:
        case EAudioState::Ready:
        case EAudioState::Sleeping:
            break;
    }
}

void VAudio::DoDestroy() {
    if (isDestroyed()) return;
    // The clip is read from the source, so it has to go back to the pool before the source is
    // destroyed.
    GiveBackClip();
    if (auto* source = sources()) {
        source->Stop();
        engine::Object::Destroy(source);
    }
    _sources.reset();
    VLogic::DoDestroy();
}

}  // namespace Lurix
