// The widgets of a reward card's face ("poker_special"): the reward's picture and its count.
#pragma once

#include "engine/object/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

class MSpecialPokerView : public VView {
    ENGINE_TYPE(MSpecialPokerView, VView)

    static constexpr const char* component_name = "poker_special";

    engine::Handle<engine::Image> front_image;
    engine::Handle<engine::Text> count_text;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
