// What the shop's three item kinds share: their row number in the flash wave that runs down the
// page and repeats, their way in, and the panel events they follow.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/base/MPoolUIComponent.h"

namespace Lurix {

class MShopPanel;

class MShopFlashItem : public MPoolUIComponent {
    ENGINE_TYPE(MShopFlashItem, MPoolUIComponent)

    MShopFlashItem(const std::string& templateName, engine::SceneObject* parent, int32_t totalColNum,
                   int32_t currentColNum);

    // The page is in: the flash starts after (currentColNum - 1) x 0.5 s.
    void FlashEffectStart();
    // The page goes: no more flashes.
    void FlashEffectEnd();

    void DoUpdate() override;
    void DoDestroy() override;

    // The item's shop effect, shown once the page is in (none for the more tile), and its flash.
    engine::SceneObject* shopEffect() const { return _shopEffect.get(); }
    engine::SceneObject* flashEffect() const { return _flash.get(); }

    int32_t totalColNum = 0;
    int32_t currentColNum = 0;
    bool _playFlashEffect = false;

  protected:
    // A buy button's tap: the click, the store purchase, the tap counted.
    static void BuyProduct(int32_t productKey);
    // A sprite of the shop's atlas on the image (a missing one leaves the template's).
    static void SetShopSprite(engine::Image* image, const std::string& name, bool nativeSize = false);
    // Binds the flash to the shop's page events; the effect object is hidden.
    void BindFlash(engine::SceneObject* flash);
    engine::Handle<engine::SceneObject> _flash;
    engine::Handle<engine::SceneObject> _shopEffect;

  private:
    void MarkAfter(float seconds);
    engine::TweenPtr _flashDelay;
    // The shop's page events, on from the binding until the item is destroyed.
    std::vector<engine::Subscription> _pageEvents;
};

}  // namespace Lurix
