// A lamp of the combo bar: lit once a match of the current combo counts towards it; the last lit
// lamp restarts its glow.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "framework/ui/VView.h"
#include "game/base/MPoolUIComponent.h"

namespace Lurix {

enum class ComboItemType : int32_t { Left = 0, Middle = 1, Right = 2 };

class ComboItemView : public VView {
    ENGINE_TYPE(ComboItemView, VView)

    engine::Handle<engine::Image> light_image;
    engine::Handle<engine::SceneObject> glow;

  protected:
    void BindFields() override;
};

class ComboItem : public MPoolUIComponent {
    ENGINE_TYPE(ComboItem, MPoolUIComponent)

    static constexpr const char* component_name = "combo_item";

    // The type tells where the lamp stands in the bar; the lamp looks the same wherever it is.
    ComboItem(engine::SceneObject* parent, ComboItemType type);

    ComboItemType type() const { return _type; }
    // Lit: the light's alpha 1, else 0; its colour stays.
    void ChangeState(bool isCompleted);
    bool lit() const;
    // Turns the glow off and on again, which restarts its effect.
    void LightAnim();
    ComboItemView* comboView() const { return _view.get(); }

  private:
    engine::Handle<ComboItemView> _view;
    ComboItemType _type;
};

}  // namespace Lurix
