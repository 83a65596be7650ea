// The combo coin.
#include "game/base/effects/MEffectComboCoin.h"

#include <utility>

namespace Lurix {

ENGINE_TYPE_DEFINE(MEffectComboCoin, "Lurix.MEffectComboCoin")

MEffectComboCoin::MEffectComboCoin(engine::BezierPath* curve, engine::Transform* parent,
                                   std::function<void()> callback)
    : MFlyEffect(kTemplateName, curve, parent), _callback(std::move(callback)) {}

void MEffectComboCoin::Start() {
    auto keep = SharedAs<MEffectComboCoin>();
    FlyAlong(kFlySeconds)->OnComplete([keep] {
        if (keep->isDestroyed()) return;
        // Given back a while after it lands, so that its shine is seen to the end.
        keep->ReturnAfter(kStaySeconds);
        // Taken out first: the callback runs once even if it re-enters.
        if (auto callback = std::exchange(keep->_callback, nullptr)) callback();
    });
}

}  // namespace Lurix
