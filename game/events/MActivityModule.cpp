// The Christmas and Valentine level event.
#include "game/events/MActivityModule.h"

#include "framework/core/V.h"
#include "game/shell/MArchiveModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MActivityModule, "Lurix.MActivityModule")

void MActivityModule::ResetActivityLevel() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive) return;
    const int32_t cur = archive->activityCurLevel();
    archive->setActivityCurLevel(cur - ((cur - 1) % 5 + 5) % 5);
}

void MActivityModule::OpenActivityLevelPanel(bool direct, VPanel::CallBack callback, VArgs args) {
    // No event type is current until the level events come.
    (void)direct, (void)callback, (void)args;
    V::LogError("无活动或未知活动");
}

}  // namespace Lurix
