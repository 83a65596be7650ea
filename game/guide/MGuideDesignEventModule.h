// The tutorial's design events: a fixed, numbered list of names that trace a new player from the
// first start through the first three levels and the farm tasks between them. The screens send
// most numbers at their moments; this module sends the numbers of completed tutorial steps.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Subscription.h"
#include "framework/core/VModule.h"
#include "game/base/MGuideDesign.h"

namespace Lurix {

class MGuideDynamicData;

class MGuideDesignEventModule : public VModule, public MGuideDesign {
    ENGINE_TYPE(MGuideDesignEventModule, VModule)

    static constexpr int32_t kEventCount = 66;
    // Event number i is events[i - 1].
    static const std::array<const char*, kEventCount> events;

    void Initialize() override;
    void DoDestroy() override;

    // Sends the design event of that 1-based number; any other number sends nothing.
    void NewDesign(int32_t index) override;
    // The event number a completed step sends, or 0.
    static int32_t DesignOfStep(int32_t stepKey);

    // Hears the guide module: a step that has become completed sends its number.
    void OnGuideComplete(MGuideDynamicData* record, bool isComplete);

  private:
    engine::Subscription _subscription;
};

}  // namespace Lurix
