// The home screen's social-login award icon.
#include "game/monetisation/panels/FacebookAwardItem.h"

#include "engine/object/SceneObject.h"
#include "framework/core/V.h"
#include "framework/ui/VEventTriggerListener.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MHomeScreen.h"
#include "game/monetisation/panels/FacebookAwardItemView.h"

namespace Lurix {

// Builds a pooled icon at a given position whose click asks the current home screen for its
// interstitial check. The constructor names and places the copy, then wires the button; DoDestroy
// undoes the click wiring.
ENGINE_TYPE_DEFINE(FacebookAwardItem, "Lurix.FacebookAwardItem")

FacebookAwardItem::FacebookAwardItem(engine::SceneObject* parent, float x, float y)
    : MPoolUIComponent(kTemplateName, parent) {
    if (engine::SceneObject* root = sceneobject()) root->setName(kTemplateName);
    if (engine::RectTransform* r = recttransform()) r->setAnchoredPosition({x, y});
    _view = GetView<FacebookAwardItemView>();
    // Without a view or button the item stays in place but does not react to clicks.
    if (_view == nullptr || !_view->icon_button) return;
    _clickSubscription =
        engine::Subscription(_view->icon_button->weak_from_this().lock(), _view->icon_button->onClick, [] {
            // Captures nothing and looks up the home screen at click time, so a screen replaced
            // since then is not called.
            const auto ui = V::UIModule();
            if (const auto home = MHomeScreen::Current()) home->CheckHomeIntestitialAd();
        });
    // The button takes the press, while the icon is what shrinks to 0.85.
    if (engine::RectTransform* icon = _view->icon_rect.get())
        VEventTriggerListener::AddPressScale(_view->icon_button->sceneObject(), 0.85f, icon->sceneObject());
}

void FacebookAwardItem::DoDestroy() {
    // The copy goes back to the pool for the next item: its button must not keep this handler.
    _clickSubscription.Reset();
    MPoolUIComponent::DoDestroy();
}

}  // namespace Lurix
