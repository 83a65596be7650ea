// The growth look of a crop's model: a timeline with three frames (the Min, One and Max looks),
// moved from the last reached look towards the target one at one stretch per second, backwards
// when the crop shrinks.
#pragma once

#include <cstdint>

#include "engine/anim/PlayableDirector.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "game/home/MCropModule.h"

namespace Lurix {

class MCropCtrl : public engine::Component {
    ENGINE_TYPE(MCropCtrl, engine::Component)

    MCropCtrl() = default;

    // The render-queue number of the crop's material (its draw order among the crops).
    int32_t renderQueue = 0;
    uint32_t timeLineFrameRate = 60;
    // Timeline frames of the Min (x), One (y) and Max (z) looks.
    engine::Vector3 _cropFrames;

    // The bool is not used: every move plays.
    void Grow(ECropPhase target, bool animation = false);
    float GetCropPhaseTime(ECropPhase phase) const;

    ECropPhase currentCropPhase() const { return _currentCropPhase; }
    ECropPhase targetCropPhase() const { return _targetCropPhase; }
    float speed() const { return _speed; }
    engine::PlayableDirector* director() const { return _director.get(); }

    void SetUp();

  protected:
    void Created() override;
    void Frame() override;
    void CloneInto(engine::Component& copy, const engine::CloneMap& map) const override;

  private:
    float Rate() const { return timeLineFrameRate == 0 ? 60.0f : static_cast<float>(timeLineFrameRate); }

    engine::Handle<engine::PlayableDirector> _director;
    ECropPhase _currentCropPhase = ECropPhase::Min;
    ECropPhase _targetCropPhase = ECropPhase::Min;
    float _targetTime = 0;
    float _speed = 0;
    float _nextTime = 0;
    bool _setUp = false;
};

}  // namespace Lurix
