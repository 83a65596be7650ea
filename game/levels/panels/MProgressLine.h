// One division of the entry dialog's level-reward progress bar: stretched over its share of the
// bar, with a mark on its left edge between it and the division before (the first has none).
#pragma once

#include <cstdint>

#include "engine/object/Handle.h"
#include "engine/ui/Image.h"
#include "framework/ui/VView.h"
#include "game/base/MPoolUIComponent.h"

namespace Lurix {

class ProgressLineView : public VView {
    ENGINE_TYPE(ProgressLineView, VView)

    engine::Handle<engine::Image> mark_image;

  protected:
    void BindFields() override;
};

class MProgressLine : public MPoolUIComponent {
    ENGINE_TYPE(MProgressLine, MPoolUIComponent)

    static constexpr const char* kTemplateName = "progress_line";

    // The division index of count under the cell parent.
    MProgressLine(engine::SceneObject* parent, int32_t index, int32_t count);

    int32_t index() const { return _index; }
    bool markShown() const;

  private:
    int32_t _index;
};

}  // namespace Lurix
