// Timelines played by animator states.
#include "game/monetisation/panels/MAnimatorClips.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentProperties.h"
#include "engine/object/SceneObject.h"

namespace Lurix {

// Moves a scene object along the timeline that belongs to its animator's current state. Timelines
// arrive from the "clips" property or through SetClip and are kept by state name. Each LateFrame
// reads the animator's state and evaluates the matching timeline on the object.
ENGINE_TYPE_DEFINE(MAnimatorClips, "Lurix.MAnimatorClips")

namespace {

// "clips": {"state name": {timeline}, ...}.
[[maybe_unused]] const bool kProperties = [] {
    engine::ComponentProperties::Register(
        MAnimatorClips::StaticType(), [](engine::Component& c, const engine::Json& p, engine::SceneObject&) {
            const auto clips = p.find("clips");
            // Missing or malformed clips leave the component without timelines, and Apply then
            // does nothing.
            if (clips == p.end() || !clips->is_object()) return;
            auto& owner = static_cast<MAnimatorClips&>(c);
            for (const auto& [state, timeline] : clips->items()) {
                // An entry that is not an object is skipped; the others still load.
                if (timeline.is_object())
                    owner.SetClip(state, std::make_shared<const engine::Timeline>(timeline));
            }
        });
    return true;
}();

}  // namespace

// A second timeline for the same state replaces the first.
void MAnimatorClips::SetClip(std::string state, engine::TimelinePtr timeline) {
    _clips[std::move(state)] = std::move(timeline);
}

// The map keeps ownership, so do not hold the pointer across a SetClip for that state.
const engine::Timeline* MAnimatorClips::Clip(std::string_view state) const {
    const auto it = _clips.find(state);
    return it != _clips.end() ? it->second.get() : nullptr;
}

void MAnimatorClips::Apply() {
    const auto* animator = GetComponent<engine::Animator>();
    if (animator == nullptr || !animator->isActiveAndEnabled()) return;
    const engine::AnimatorStateInfo state = animator->GetCurrentStateInfo();
    const engine::Timeline* clip = Clip(state.name);
    if (clip == nullptr) return;
    // With a length of 2 and a normalized time of 2.25 this gives 4.5; a looping state folds it to
    // 0.5, any other passes 4.5 on.
    float time = state.normalizedTime * state.length;
    // Normalized time keeps growing over the plays of a looping state.
    if (state.loop && state.length > 0) time = std::fmod(time, state.length);
    clip->Evaluate(*sceneObject(), time);
}

void MAnimatorClips::LateFrame() {
    Apply();
}

void MAnimatorClips::CloneInto(engine::Component& copy, const engine::CloneMap& map) const {
    engine::Component::CloneInto(copy, map);
    // The copy gets its own map but shares the timelines, which is fine because they are const.
    static_cast<MAnimatorClips&>(copy)._clips = _clips;
}

}  // namespace Lurix
