// Deferred callbacks on the scaled game clock. Every callback runs outside the call that
// scheduled it: one with delay 0 runs during the module's next update.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/core/VArgs.h"
#include "framework/core/VModule.h"
#include "framework/core/VSlotMap.h"

namespace Lurix {

using RegisterEvent = std::function<void(const VArgs&)>;

class VCallBackModule;

// One invocation that has become due.
class VCallBackEvent {
  public:
    VCallBackEvent(RegisterEvent func, VArgs args) : eventFunc(std::move(func)), eventArgs(std::move(args)) {}
    RegisterEvent eventFunc;
    VArgs eventArgs;
    bool isComplete = false;
};

// One scheduled callback.
class VDelayedCallBack {
  public:
    VDelayedCallBack(uint32_t id, float time, RegisterEvent callback, VArgs args);
    // Hands the callback over for invocation once its delay has passed on the game clock.
    void Tick(VCallBackModule& module);
    uint32_t callbackID() const { return _callbackID; }
    bool isComplete() const { return _isComplete; }

  private:
    uint32_t _callbackID;
    float _startTime;
    float _lastTime;
    RegisterEvent _event;
    VArgs _args;
    bool _isComplete = false;
};

class VCallBackModule : public VModule {
    ENGINE_TYPE(VCallBackModule, VModule)

    // Schedules callback after time seconds of game time; returns its id (1, 2, 3 ...).
    uint32_t AddCallBack(float time, RegisterEvent callback, VArgs args = {});
    // Cancels a scheduled callback; one already handed over in this update still runs.
    void RemoveCallBack(uint32_t dwIndex);
    void AddDestroyList(uint32_t id);
    void AddEventList(const std::shared_ptr<VCallBackEvent>& eve);

    void DoUpdate() override;
    void DoDestroy() override;

    size_t pendingCount() const { return _callbackDict.size(); }

  private:
    VSlotMap<uint32_t, std::shared_ptr<VDelayedCallBack>> _callbackDict;
    std::vector<uint32_t> _waitDestroyIDList;
    std::vector<std::shared_ptr<VCallBackEvent>> _waitCompleteEventList;
    uint32_t _currentIndex = 0;
};

}  // namespace Lurix
