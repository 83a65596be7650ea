// Scheduler of deferred callbacks.
#include "framework/core/VCallBackModule.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/time/Time.h"
#include "framework/core/V.h"

namespace Lurix {

// Turns scheduled callbacks into queued events and runs them once per module update. Each update
// removes entries finished in the previous one, ticks the rest so that due ones queue an event,
// then runs the queue in order. A finished entry stays in the map until the next update, because
// removing it during the walk would change the map being walked.
ENGINE_TYPE_DEFINE(VCallBackModule, "Lurix.VCallBackModule")

VDelayedCallBack::VDelayedCallBack(uint32_t id, float time, RegisterEvent callback, VArgs args)
    : _callbackID(id),
      _startTime(engine::Time::time()),
      _lastTime(time),
      _event(std::move(callback)),
      _args(std::move(args)) {}

void VDelayedCallBack::Tick(VCallBackModule& module) {
    if (_isComplete) return;
    // With a start at 12.0 and a delay of 1.5, a tick at 13.4 returns here and one at 13.5 goes
    // on.
    if (engine::Time::time() - _startTime < _lastTime) return;
    _isComplete = true;
    module.AddEventList(std::make_shared<VCallBackEvent>(_event, _args));
    module.AddDestroyList(_callbackID);
}

uint32_t VCallBackModule::AddCallBack(float time, RegisterEvent callback, VArgs args) {
    const uint32_t id = ++_currentIndex;  // wraps after 4294967295
    _callbackDict.Add(id, std::make_shared<VDelayedCallBack>(id, time, std::move(callback), std::move(args)));
    return id;
}

void VCallBackModule::RemoveCallBack(uint32_t dwIndex) {
    _callbackDict.Remove(dwIndex);
}

void VCallBackModule::AddDestroyList(uint32_t id) {
    if (std::find(_waitDestroyIDList.begin(), _waitDestroyIDList.end(), id) == _waitDestroyIDList.end()) {
        _waitDestroyIDList.push_back(id);
    }
}

void VCallBackModule::AddEventList(const std::shared_ptr<VCallBackEvent>& eve) {
    // Compares pointers, so two events with the same function and arguments both stay queued.
    if (std::find(_waitCompleteEventList.begin(), _waitCompleteEventList.end(), eve) ==
        _waitCompleteEventList.end()) {
        _waitCompleteEventList.push_back(eve);
    }
}

void VCallBackModule::DoUpdate() {
    VModule::DoUpdate();
    for (const uint32_t id : _waitDestroyIDList) _callbackDict.Remove(id);
    _waitDestroyIDList.clear();

    // Ticking only queues; nothing runs while the map is walked.
    _callbackDict.ForEach([this](uint32_t, const std::shared_ptr<VDelayedCallBack>& cb) { cb->Tick(*this); });

    const size_t count = _waitCompleteEventList.size();
    for (size_t i = 0; i < count; ++i) {
        const auto eve = _waitCompleteEventList[i];
        if (eve->isComplete) continue;
        // Set before the call, so an event that throws is skipped, not repeated, when the kept
        // queue is walked again.
        eve->isComplete = true;
        try {
            if (eve->eventFunc) eve->eventFunc(eve->eventArgs);
        } catch (const std::exception& e) {
            // A failing callback ends this update's invocations; the rest run at the next update.
            engine::Log::Exception(std::string("callback failed: ") + e.what());
            return;
        }
        // A callback may destroy the module, which empties the queue; the next index would then be
        // out of range.
        if (isDestroyed()) return;
    }
    _waitCompleteEventList.clear();
}

void VCallBackModule::DoDestroy() {
    _callbackDict.Clear();
    _waitDestroyIDList.clear();
    _waitCompleteEventList.clear();
    VModule::DoDestroy();
}

}  // namespace Lurix
