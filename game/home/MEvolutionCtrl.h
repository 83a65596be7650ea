// A building template's construction timeline: one timeline with four frames per level (the
// level's look, the waiting pose, the finish-ready pose, the next level finished), played stage
// by stage and stopped where the player waits for the construction time or clicks to finish.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/PlayableDirector.h"
#include "engine/core/Event.h"
#include "engine/math/Vector4.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace Lurix {

enum class EEvolutionFlow : int32_t {
    Ready = 0,
    ToWatting = 1,
    Waiting = 2,
    ToClick = 3,
    Click = 4,
    ToFinish = 5,
    Finish = 6,
    Evolutioned = 7,
};

class MEvolutionCtrl : public engine::Component {
    ENGINE_TYPE(MEvolutionCtrl, engine::Component)

    MEvolutionCtrl() = default;

    uint32_t timeLineFrameRate = 60;
    // Per level: x the resting look, y the waiting pose, z the finish-ready pose, w the next level
    // finished (timeline frames).
    std::vector<engine::Vector4> _phases;

    EEvolutionFlow flow() const { return _flow; }
    int32_t level() const { return _level; }
    float passTime() const { return _passTime; }
    float totalWaitTime() const { return _totalWaitTime; }
    engine::PlayableDirector* director() const { return _director.get(); }

    // Rests at the level's look.
    void Ready(int32_t level);
    // Places a construction from startLevel that has run passSeconds of totalWaitSeconds (0: sped
    // up, -1: no duration or the finish was asked for).
    void Evolution(int32_t startLevel, float passSeconds, float totalWaitSeconds);
    void SpeedUp() { _totalWaitTime = 0; }
    void ManualFinish() { _totalWaitTime = -1; }

    engine::Event<MEvolutionCtrl*> onEvolutionChange;
    engine::Event<MEvolutionCtrl*> onEvolutionSpeedUpAble;

    // The timeline's set-up, run when the component is made; public so a test can run it on a
    // component it made itself.
    void SetUp();

  protected:
    void Created() override;
    void Frame() override;
    void CloneInto(engine::Component& copy, const engine::CloneMap& map) const override;

  private:
    void SetFlow(EEvolutionFlow flow, bool raise = true);
    void SetTime(float seconds);
    bool NoWait() const;
    float Rate() const { return timeLineFrameRate == 0 ? 60.0f : static_cast<float>(timeLineFrameRate); }

    engine::Handle<engine::PlayableDirector> _director;
    EEvolutionFlow _flow = EEvolutionFlow::Ready;
    int32_t _level = 0;
    float _passTime = 0;
    float _totalWaitTime = 0;
    bool _setUp = false;
};

}  // namespace Lurix
