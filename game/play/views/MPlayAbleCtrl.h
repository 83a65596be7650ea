// Holds the timeline on its node paused and moves it, frame by frame under the game's control, to
// a requested frame: forwards at normal speed, backwards at double speed, then pauses there and
// calls back once. The particle systems below it (not those under a node with its own stepper)
// are simulated to follow the timeline's time, so running it back also rewinds them. Frames count
// at 60 a second.
#pragma once

#include <functional>
#include <vector>

#include "engine/anim/PlayableDirector.h"
#include "engine/assets/ComponentProperties.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/particles/ParticleSystem.h"

namespace Lurix {

class MPlayAbleCtrl : public engine::Component {
    ENGINE_TYPE(MPlayAbleCtrl, engine::Component)
    MPlayAbleCtrl() = default;

    using CallBack = std::function<void()>;
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr float kForwardSpeed = 1;
    static constexpr float kBackwardSpeed = -2;

    // The timeline player on this node, looked up once; null when there is none.
    engine::PlayableDirector* director();
    // Seconds of the timeline (0 without one).
    float duration();
    // Frames beyond the end mean the end, negative ones 0. Immediately (or while disabled) the
    // frame shows at once and the callback is not called; otherwise it moves there over the next
    // frames and the callback runs when it arrives. A new request replaces the pending one and its
    // callback.
    void Play2Frame(int frameIndex, bool immediately, CallBack callBack);
    void ReSet(bool immediately) { Play2Frame(0, immediately, nullptr); }
    // One step by a frame's time (the engine's per-frame pass calls it with the scaled step).
    void Step(float deltaTime);

    bool moving() const { return _nextPauseTime >= 0; }
    float playSpeed() const { return _playSpeed; }
    double nextPauseTime() const { return _nextPauseTime; }
    const std::vector<engine::ParticleSystem*>& particleSystems() const { return _particleSystemList; }
    const std::vector<float>& simulationTimes() const { return _simulationTimeList; }

    // Registers the template property key (an int) as the field member of Ctrl: the frames a
    // kind rests on are set on its template.
    template <class Ctrl>
    static bool RegisterFrameIndex(const char* key, int32_t Ctrl::*member) {
        engine::ComponentProperties::Register(
            Ctrl::StaticType(),
            [key, member](engine::Component& c, const engine::Json& p, engine::SceneObject&) {
                if (const auto it = p.find(key); it != p.end() && it->is_number_integer())
                    static_cast<Ctrl&>(c).*member = it->template get<int32_t>();
            });
        return true;
    }
    // Shows or hides the stepper's own node (a kind's effect hidden while its card is played).
    void SetShown(bool shown);

  protected:
    void Started() override;
    void Frame() override;
    // Once, at the first request, step or wake, whichever comes first.
    void SetUp();
    // Kind-specific set-up after the base's; nothing here.
    virtual void SetUpKind() {}

  private:
    void Collect(engine::SceneObject* object, bool isRoot);
    void LoopParticleSystem(float deltaTime);

    engine::Handle<engine::PlayableDirector> _director;
    bool _directorLooked = false;
    bool _setUp = false;
    float _playSpeed = kForwardSpeed;
    double _nextPauseTime = 0;
    CallBack _callBack;
    std::vector<engine::ParticleSystem*> _particleSystemList;
    std::vector<float> _simulationTimeList;
};

}  // namespace Lurix
