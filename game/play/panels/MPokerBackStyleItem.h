// One card back in the choice: its picture from the card-back panel's atlas, a check mark while
// it is the chosen back; tapping it chooses it at once (the panel stays open).
#pragma once

#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "game/base/MPoolUIComponent.h"
#include "game/base/records/PlayRecords.h"
#include "game/play/panels/PokerBackStyleView.h"

namespace Lurix {

class MPokerBackStylePanel;

class MPokerBackStyleItem : public MPoolUIComponent {
    ENGINE_TYPE(MPokerBackStyleItem, MPoolUIComponent)

    static constexpr const char* component_name = "poker_back_style_item";

    MPokerBackStyleItem(engine::SceneObject* parent, EPokerBackStyle style, MPokerBackStylePanel* panel);

    EPokerBackStyle pokerBackStyle() const { return _pokerBackStyle; }
    // The check mark shows exactly when this back is the archive's chosen one.
    void ChooseHighLight();
    bool checked() const;
    void OnClickBgButton();
    void OnClickDownPerformance(engine::SceneObject* obj);
    void OnClickUpPerformance(engine::SceneObject* obj);
    PokerBackStyleItemView* itemView() const { return _view.get(); }

    void DoDestroy() override;

  private:
    engine::Handle<PokerBackStyleItemView> _view;
    EPokerBackStyle _pokerBackStyle;
    MPokerBackStylePanel* _panel;
    engine::Subscription _clickSubscription;
};

}  // namespace Lurix
