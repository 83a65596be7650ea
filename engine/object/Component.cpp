// Component lifecycle, routines and message handlers.
#include "engine/object/Component.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/object/DrawnVersion.h"
#include "engine/object/HierarchyVersion.h"
#include "engine/object/ObjectHost.h"
#include "engine/object/SceneObject.h"

namespace engine {

// Moves a component through its lifecycle and keeps its routines and message handlers. setEnabled
// ends in Refresh, which compares the wanted state with created_ and running_ and calls the hooks
// that close the gap, registering with the host or unregistering on the way. Hooks and handlers
// run inside try blocks, so an exception is logged and the caller carries on. DestroyNow takes the
// state down in a fixed order: routines, Disabled, Destroyed, then Release.
ENGINE_TYPE_DEFINE(Component, "Engine.Component")

Component::~Component() {
    // Destruction unregisters; this only guards against memory freed some other way.
    if (runningSlot_ >= 0) {
        if (ObjectHost* world = ObjectHost::Current()) world->Unregister(this);
    }
}

Transform* Component::transform() const {
    return owner_ ? owner_->transform() : nullptr;
}

const std::string& Component::name() const {
    return owner_ ? owner_->name() : Object::name();
}

void Component::setName(std::string name) {
    if (owner_) {
        owner_->setName(std::move(name));
    } else {
        Object::setName(std::move(name));
    }
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The counts move before Refresh, so hooks run from there do not reuse results kept under the
    // old count.
    if (marksObject()) hierarchy::NoteMarkedChange();
    drawn::NoteChange();
    Refresh();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ != nullptr && !isDestroyed() && owner_->activeInHierarchy();
}

// Calls no hook when the state already matches, so it can be repeated. A disabled component on an
// active object still gets Created, but not Enabled.
void Component::Refresh() {
    if (isDestroyed() || destroying_ || owner_ == nullptr || !hasLifecycle()) return;
    const bool active = owner_->activeInHierarchy();
    if (!active) StopAllRoutines();
    if (active && !created_) {
        created_ = true;
        CallHook(&Component::Created);
        // Created may have destroyed or deactivated anything, this component included.
        if (isDestroyed() || destroying_ || owner_ == nullptr) return;
    }
    // Activity is read afresh, since Created may have changed it after active was taken.
    const bool shouldRun = enabled_ && owner_->activeInHierarchy();
    ObjectHost* world = ObjectHost::Current();
    if (shouldRun && !running_ && world != nullptr) {
        // Set before the hook, so that a setEnabled(false) inside Enabled finds the component
        // running and disables it in turn.
        running_ = true;
        world->Register(this);
        CallHook(&Component::Enabled);
    } else if (!shouldRun && running_) {
        RunDisableHook();
    }
}

// Sets bit 0 of baseHooks_; the three hooks below set bits 1 to 3. An override must not call its
// base version, or the class would be noted as having no such hook.
void Component::Frame() {
    baseHooks_ |= 1U << kFrameHook;
}

void Component::FixedStep() {
    baseHooks_ |= 1U << kFixedStepHook;
}

void Component::LateFrame() {
    baseHooks_ |= 1U << kLateFrameHook;
}

void Component::GuiPass() {
    baseHooks_ |= 1U << kGuiPassHook;
}

void Component::CallHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& e) {
        Log::Exception(std::string(GetType().name()) + ": " + e.what(), name());
    } catch (...) {
        Log::Exception(std::string(GetType().name()) + ": unknown exception", name());
    }
}

// Apart from CallHook because Paused takes an argument and the member pointer there takes none.
void Component::CallPaused(bool paused) {
    try {
        Paused(paused);
    } catch (const std::exception& e) {
        Log::Exception(std::string(GetType().name()) + ": " + e.what(), name());
    } catch (...) {
        Log::Exception(std::string(GetType().name()) + ": unknown exception", name());
    }
}

// Clearing running_ first makes a nested call from Disabled return at once, so the hook runs once
// for each Enabled.
void Component::RunDisableHook() {
    if (!running_) return;
    running_ = false;
    if (ObjectHost* world = ObjectHost::Current()) world->Unregister(this);
    CallHook(&Component::Disabled);
}

// Pairs with Created: a component whose object was never active gets neither hook.
void Component::RunDestroyedHook() {
    if (created_) CallHook(&Component::Destroyed);
}

void Component::DestroyNow() {
    if (destroying_) return;
    // A component of an object being destroyed goes with it.
    if (owner_ != nullptr && owner_->destroying_) return;
    // destroyed_ stays false until Release, so this flag is what stops a hook from starting the
    // destruction again.
    destroying_ = true;
    // Erasing the entry in components_ may drop the last other reference; self keeps the memory
    // valid until Bury takes it over.
    const auto self = shared_from_this();
    StopAllRoutines();
    RunDisableHook();
    RunDestroyedHook();
    if (owner_ != nullptr)
        std::erase_if(owner_->components_, [this](const auto& c) { return c.get() == this; });
    Release();
    if (ObjectHost* world = ObjectHost::Current()) world->Bury(self);
}

void Component::Release() {
    // Hooks may have started routines before the component read as destroyed.
    StopAllRoutines();
    MarkDestroyed();
    if (marksObject()) hierarchy::NoteMarkedChange();
    drawn::NoteChange();
    owner_ = nullptr;
    messages_.clear();
}

// Writes the flag directly, not through setEnabled, so no hook runs during the copy. Message
// handlers and lifecycle flags are not carried over.
void Component::CloneInto(Component& copy, const CloneMap&) const {
    copy.enabled_ = enabled_;
    if (copy.marksObject()) hierarchy::NoteMarkedChange();
}

// enabled_ is not checked: a disabled component on an active object may start routines.
RoutineScheduler* Component::SchedulerForStart() {
    ObjectHost* world = ObjectHost::Current();
    if (world == nullptr) {
        Log::Error("Routine not started: there is no engine world");
        return nullptr;
    }
    if (isDestroyed() || destroying_ || owner_ == nullptr || !owner_->activeInHierarchy()) {
        Log::Error("Routine not started: the object is inactive or destroyed", name());
        return nullptr;
    }
    return &world->routines();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    RoutineScheduler* scheduler = SchedulerForStart();
    return scheduler ? scheduler->Start(std::move(routine), this, name()) : RoutineHandle{};
}

void Component::StopRoutine(RoutineHandle handle) {
    if (ObjectHost* world = ObjectHost::Current()) world->routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (ObjectHost* world = ObjectHost::Current()) world->routines().StopAll(this);
}

// Keeps one handler for each name; adding a name again replaces its handler.
void Component::AddMessageHandler(std::string method, MessageHandler handler) {
    for (auto& [name, existing] : messages_) {
        if (name == method) {
            existing = std::move(handler);
            return;
        }
    }
    messages_.emplace_back(std::move(method), std::move(handler));
}

bool Component::HasMessageHandler(std::string_view method) const {
    for (const auto& entry : messages_) {
        if (entry.first == method) return true;
    }
    return false;
}

// True means the name was found, even when its handler is empty or threw.
bool Component::ReceiveMessage(std::string_view method, const std::string& argument) {
    for (const auto& entry : messages_) {
        if (entry.first != method) continue;
        // A copy: the handler may replace itself.
        const MessageHandler handler = entry.second;
        try {
            if (handler) handler(argument);
        } catch (const std::exception& e) {
            Log::Exception(std::string(method) + ": " + e.what(), name());
        } catch (...) {
            Log::Exception(std::string(method) + ": unknown exception", name());
        }
        return true;
    }
    return false;
}

}  // namespace engine
