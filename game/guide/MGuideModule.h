// The tutorial steps.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class MGuideModule : public VModule {
    ENGINE_TYPE(MGuideModule, VModule)

    // Launch step: prunes the saved tutorial records and hooks the tutorial; the guide fills it.
    virtual void InitAfterLaunch() {}

    // A tutorial step is still pending. No tutorial steps exist until the guide brings them.
    virtual bool inGuide() const { return false; }
    // A tutorial step waits for the card-back entry of the settings dialog.
    virtual bool IsGetSpecialItemTriggered() const { return false; }
};

}  // namespace Lurix
