// The motion of the states of the animator beside it: one timeline per state name, applied after
// each frame at the time the animator has spent in that state (from the start of each play for a
// looping state). Hiding and showing the object restarts the animator, and so the motion.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/anim/Timeline.h"
#include "engine/object/Component.h"

namespace Lurix {

class MAnimatorClips : public engine::Component {
    ENGINE_TYPE(MAnimatorClips, engine::Component)

    void SetClip(std::string state, engine::TimelinePtr timeline);
    // The timeline of that state, or null.
    const engine::Timeline* Clip(std::string_view state) const;
    // Applies the current state's timeline now.
    void Apply();

  protected:
    void LateFrame() override;
    void CloneInto(engine::Component& copy, const engine::CloneMap& map) const override;

  private:
    std::map<std::string, engine::TimelinePtr, std::less<>> _clips;
};

}  // namespace Lurix
