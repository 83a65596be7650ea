// What the sale and piggy screens share: showing widgets, labels, their sprites, the click, the
// failed-purchase box and the time labels.
#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/panels/PanelTools.h"

namespace Lurix {

class VPanel;

class SaleUi {
  public:
    static constexpr int32_t kFailTitleText = 100904;
    static constexpr int32_t kFailMsgText = 100905;
    static constexpr int32_t kFailButtonText = 100906;

    template <class T>
    static void Show(const engine::Handle<T>& widget, bool shown) {
        PanelTools::Show(widget, shown);
    }
    // Hides and shows the animator's object, so its states and their motion start again.
    static void Restart(const engine::Handle<engine::Animator>& animator);
    static void SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
        PanelTools::SetText(label, text);
    }
    // The asset path of the sale sheet, which every sale and piggy template draws from.
    static std::string SaleAtlasPath(const std::string& sheet = "sale");
    // A sprite of the panel's atlas, else of the sale sheet when it is loaded, on the image; a
    // missing one leaves the image as it is.
    static bool SetSprite(const VPanel* panel, engine::Image* image, const std::string& name,
                          bool nativeSize);
    static void PlayClick();
    // The failure box of a purchase that did not succeed, and its report to the statistics.
    static void ShowPurchaseFailure(int32_t productKey);
    // "<font=\"english\" material=\"english-white\">$ " + price + "</font>".
    static std::string PriceText(float price);
    // HH:MM:SS of whole seconds (at least 0), hours not capped.
    static std::string ClockText(int64_t seconds);
    // Two digits at least.
    static std::string Two(int64_t value);
    // The price as its shortest decimal form (4.99, 10).
    static std::string Decimal(float price);
    // Whether the home screen is up (open or on its way): a sale opened from it, or from its pop-up
    // queue, gives it back when it closes; one opened over another screen returns to that screen
    // and must not put the home controls over it.
    static bool HomeIsUp();
    // Adds 1 to the archive's purchase-button counter.
    static void CountPurchaseClick();
};

}  // namespace Lurix
