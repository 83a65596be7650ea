// The water drop that flies from a claimed challenge to the pass screen's drop count: it starts
// large and shrinks to its size on the way; on arrival the count rolls up and the drop goes back
// to its pool.
#pragma once

#include <memory>

#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"
#include "game/base/MPoolUIComponent.h"

namespace Lurix {

class MZuvuNoteWaterItem : public MPoolUIComponent {
    ENGINE_TYPE(MZuvuNoteWaterItem, MPoolUIComponent)

    static constexpr const char* kTemplateName = "zuvu_note_water_item";
    static constexpr float kStartScale = 1.6f;

    // Positions local to parent.
    MZuvuNoteWaterItem(engine::SceneObject* parent, engine::Vector2 startPos, engine::Vector2 endPos,
                       float flightTime);

    bool landed() const { return _flight && _flight->landed; }
    void DoDestroy() override;

  private:
    // What the arrival needs, held by the tween itself: the panel may let go of the logic first.
    struct Flight {
        engine::Handle<engine::SceneObject> copy;
        bool landed = false;
        bool destroyed = false;
    };
    std::shared_ptr<Flight> _flight;
};

}  // namespace Lurix
