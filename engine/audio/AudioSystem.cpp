// The per-world source list, its frame hook and the installed back end.
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "engine/world/World.h"

namespace engine {

namespace {
AudioBackend& Silent() {
    static AudioBackend silent;
    return silent;
}
}  // namespace

void AudioSystem::SetBackend(std::shared_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
}

AudioBackend& AudioSystem::backend() {
    return backend_ ? *backend_ : Silent();
}

void AudioSystem::Attach() {
    World* world = World::Current();
    if (world == nullptr || world->id() == worldId_) return;
    worldId_ = world->id();
    sources_.clear();
    // Before the components' frame, so what they read is this frame's play state.
    world->AddFrameHook(FramePhase::BeforeFrame, [] { Step(Time::unscaledDeltaTime()); });
}

bool AudioSystem::Register(AudioSource* source) {
    if (source == nullptr || World::Current() == nullptr) return false;
    Attach();
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
    return true;
}

void AudioSystem::Unregister(AudioSource* source) {
    std::erase(sources_, source);
}

void AudioSystem::Step(double seconds) {
    // Advancing never adds or removes sources, so the list is walked as it is.
    for (AudioSource* source : sources_) source->Advance(seconds);
    backend().EndFrame();
}

int32_t AudioSystem::playingCount() {
    return static_cast<int32_t>(
        std::count_if(sources_.begin(), sources_.end(), [](const AudioSource* s) { return s->isPlaying(); }));
}

}  // namespace engine
