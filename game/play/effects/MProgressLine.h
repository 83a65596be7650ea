// A division of a progress line ("progress_line"): one cell of the bar, with a mark at its start
// that divides it from the cell before (the first cell has none); a cell done shows its fill.
#pragma once

#include <cstdint>

#include "engine/object/Handle.h"
#include "engine/ui/Image.h"
#include "framework/ui/VView.h"
#include "game/shell/MPoolUIComponent.h"

namespace Lurix {

class ProgressLineView : public VView {
    ENGINE_TYPE(ProgressLineView, VView)

    engine::Handle<engine::Image> mark_image;
    engine::Handle<engine::Image> fill_image;

  protected:
    void BindFields() override;
};

class MProgressLine : public MPoolUIComponent {
    ENGINE_TYPE(MProgressLine, MPoolUIComponent)

    static constexpr const char* component_name = "progress_line";

    MProgressLine(engine::SceneObject* parent, int32_t index);

    int32_t index() const { return _index; }
    void SetDone(bool done);
    bool done() const;
    ProgressLineView* lineView() const { return _view.get(); }

  private:
    engine::Handle<ProgressLineView> _view;
    int32_t _index = 0;
};

}  // namespace Lurix
