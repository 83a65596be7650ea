// Progress windows and the entry of progress states.
#include <algorithm>

#include "framework/core/V.h"
#include "framework/resources/VAssetsCacheState.h"
#include "framework/resources/VLoadingState.h"
#include "framework/resources/VProgressState.h"

namespace Lurix {

// Turns a requested progress range into a well-formed one and lets a progress state be entered
// only with arguments of its own kind or none.
ENGINE_TYPE_DEFINE(VProgressState, "Lurix.VProgressState")

VProgressStateArgs::VProgressStateArgs(CompleteCallback complete, float start, float end)
    : VStateArgs(std::move(complete)) {
    progressStart = std::clamp(start, 0.0f, 1.0f);
    // The end is held at or above the start: 0.7 to 0.3 becomes 0.7 to 0.7 with a total of 0.
    progressEnd = std::clamp(end, progressStart, 1.0f);
    progressTotal = progressEnd - progressStart;
}

bool VProgressState::DoEnter(const std::shared_ptr<VState>& preState,
                             const std::shared_ptr<VStateArgs>& stateArgs) {
    auto progressArgs = std::dynamic_pointer_cast<VProgressStateArgs>(stateArgs);
    // Null arguments pass; only arguments of another type are refused, and they are completed with
    // false.
    if (stateArgs && !progressArgs) {
        V::LogError("参数错误");
        DoComplete(stateArgs, false);
        return false;
    }
    if (!VGameState::DoEnter(preState, stateArgs)) return false;
    // Stored only after the base accepted the entry.
    _gameStateArgs = std::move(progressArgs);
    return true;
}

}  // namespace Lurix
