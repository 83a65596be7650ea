// A building template's construction shown level by level: each level is an object of its own
// (with "show" and "hide" states when it has an animator), and one transition timeline plays
// between them, stopping where the construction time runs and where the finishing click is due.
// The counterpart of MEvolutionCtrl for templates built this way.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/PlayableDirector.h"
#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"

namespace Lurix {

class MBuildCtrl : public engine::Component {
    ENGINE_TYPE(MBuildCtrl, engine::Component)

  public:
    enum class EBuildFlow : int32_t {
        Ready = 0,
        Building = 1,
        Waiting = 2,
        WaitClick = 3,
        Finish = 4,
        Builded = 5
    };

    MBuildCtrl() = default;

    // Set on the template.
    engine::Handle<engine::PlayableDirector> _director;
    // Phase 0 is the site before anything is built, taken away once the building grows.
    bool _hasRemovePhase = false;
    std::vector<engine::Handle<engine::SceneObject>> _buildingPhases;
    int32_t _waitingBuildFrameIndex = 0;
    int32_t _waitingFinishFrameIndex = 0;
    engine::Handle<engine::SceneObject> _tipsParent;

    float waitingBuildFrameTime() const { return _waitingBuildFrameTime; }
    float waitingFinishFrameTime() const { return _waitingFinishFrameTime; }
    engine::SceneObject* tipsParent() const { return _tipsParent.get(); }
    EBuildFlow currentBuildFlow() const { return _currentBuildFlow; }
    bool autoFinish() const { return _autoFinish; }
    // Unscaled engine time at which the construction wait ends; 0 for none.
    double waitingEndTime() const { return _waitingEndTime; }

    // Rests at a level: every phase up to it shown at the end of its "show".
    void Ready(int32_t level);
    // Places a construction from level that has run passSeconds of totalWaitSeconds (0: sped up,
    // so it runs to the end by itself; below 0: no duration, it stops for the click).
    void Build(int32_t level, float passSeconds, float totalWaitSeconds);
    void SpeedUp();
    // At the click stop: the next level comes in and the transition plays on to the finish.
    // Before it: the construction is hurried and finishes by itself.
    void ManualFinish();

    engine::Event<EBuildFlow> onBuildStateChange;

    static constexpr float kFrameSeconds = 0.016666668f;

  protected:
    void Created() override;
    void Enabled() override;
    void Frame() override;
    void CloneInto(engine::Component& copy, const engine::CloneMap& map) const override;

  private:
    void SetFlow(EBuildFlow flow);
    void ShowPhases(int32_t level, bool freezeRemovePhase);
    void ShowNextPhase();
    void SetDirectorActive(bool active);
    bool WaitEnded() const;
    engine::SceneObject* Phase(size_t i) const {
        return i < _buildingPhases.size() ? _buildingPhases[i].get() : nullptr;
    }
    int32_t PhaseCount() const { return static_cast<int32_t>(_buildingPhases.size()); }

    float _waitingBuildFrameTime = 0;
    float _waitingFinishFrameTime = 0;
    EBuildFlow _currentBuildFlow = EBuildFlow::Ready;
    double _waitingEndTime = 0;
    bool _autoFinish = false;
};

}  // namespace Lurix
