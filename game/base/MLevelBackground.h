// What the loading asks of the background behind a level's board once the level's loads have
// started: the loading knows the background only through this and its panel slot, so it never
// includes the level screens. The level background implements it.
#pragma once

#include <memory>

namespace Lurix {

class MLevelBackground {
  public:
    // The registered panel the background's slot names; null when none is registered or the
    // slot is empty.
    static std::shared_ptr<MLevelBackground> Current();

    // Shows the background image (and the snow while the Christmas event runs).
    virtual void showBackgroud() = 0;

  protected:
    MLevelBackground() = default;
    MLevelBackground(const MLevelBackground&) = default;
    MLevelBackground& operator=(const MLevelBackground&) = default;
    ~MLevelBackground() = default;
};

}  // namespace Lurix
