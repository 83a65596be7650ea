// Panel manager: open queue, close callbacks, depth lists and levels, top tests, the Tab key.
#include "framework/ui/VUIModule.h"

#include <algorithm>

#include "engine/object/Objects.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiEventSystem.h"
#include "framework/core/V.h"
#include "framework/core/VConfig.h"
#include "framework/core/VDefine.h"
#include "framework/core/VEntry.h"
#include "framework/core/VGameMachine.h"
#include "framework/resources/VFirstLoadingPanel.h"
#include "framework/resources/VLoadingState.h"
#include "framework/resources/VOtherLoadingPanel.h"
#include "framework/ui/debug/VGMPanel.h"

namespace Lurix {

// Takes panels from an open request to their last close callback. OpenPanel queues a panel and
// starts its load; DoUpdate opens loaded panels from the head of the queue, moves them into the
// dynamic or fixed depth list and numbers their levels. ClosePanel takes a panel out of those
// lists at once, while its callbacks wait for a later DoUpdate to find it closed. Queue state and
// waiting callbacks share one record per panel, and the lists hold raw pointers, so a panel must
// be forgotten here before the registry lets it go.
ENGINE_TYPE_DEFINE(VUIModule, "Lurix.VUIModule")

namespace {

template <class List, class T>
bool Contains(const List& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// The entry object must already carry the template canvas when the module is built. Without it the
// errors are logged and the handles stay empty, which the scale and enable methods below allow
// for.
VUIModule::VUIModule() {
    engine::SceneObject* canvasObject = nullptr;
    if (VEntry* entry = VEntry::instance()) {
        canvasObject = entry->sceneObject()->FindChild(VDefine::UI_CANVAS_NAME);
    }
    engine::Canvas* canvas = canvasObject ? canvasObject->GetComponent<engine::Canvas>() : nullptr;
    if (canvas == nullptr) {
        V::LogError("缺少UI系统的Canvas组件");
    } else {
        _templetCanvas = canvas;
        _templetCanvasScale = canvasObject->GetComponent<engine::CanvasScaler>();
    }
    engine::Camera* camera = canvas ? canvas->worldCamera() : nullptr;
    if (camera == nullptr) {
        V::LogError("缺少UI系统的模板相机");
    } else {
        // Every panel draws through its own camera.
        camera->setCullingMask(0);
        _templetCamera = camera;
    }
    _defaultAnimatorController = engine::AnimatorController::BuiltIn("UIAnimation/default/ctrl");
}

engine::Canvas* VUIModule::BuildTemplateCanvas(engine::SceneObject* entryObject) {
    auto* cameraObject = engine::SceneObject::Create("UICamera", entryObject);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->setOrthographic(true);
    camera->setOrthographicSize(9.6f);
    auto* canvasObject = engine::SceneObject::CreateUI(std::string(VDefine::UI_CANVAS_NAME), entryObject);
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->setScaleMode(engine::UiScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({1080, 1920});
    scaler->setMatchWidthOrHeight(1);
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->setRenderMode(engine::CanvasRenderMode::ScreenSpaceCamera);
    // The constructor reaches the template camera through this link, not by the camera object's
    // name.
    canvas->setWorldCamera(camera);
    return canvas;
}

void VUIModule::Initialize() {
    VModule::Initialize();
    AddLogic(std::make_shared<VFirstLoadingPanel>(), true);
    AddLogic(std::make_shared<VOtherLoadingPanel>(), true);
    AddLogic(std::make_shared<VGMPanel>(), true);
}

bool VUIModule::AddLogic(const std::shared_ptr<VLogic>& logic, bool replaceParent) {
    // A logic the base refuses gets no subscription, and an accepted logic that is no panel needs
    // none.
    if (!VModule::AddLogic(logic, replaceParent)) return false;
    if (auto* panel = dynamic_cast<VPanel*>(logic.get())) {
        panel->onPanelStateChange +=
            engine::Delegate<void(VPanel*, EPanelState)>::Bind(this, &VUIModule::OnPanelStateChanged);
    }
    return true;
}

// Drops each raw pointer the module holds to the panel. Callbacks still waiting for it are
// discarded without being run. The delegate is built from the same object and method as in
// AddLogic, which is how the subscription is matched.
void VUIModule::ForgetPanel(VPanel* panel) {
    panel->onPanelStateChange -=
        engine::Delegate<void(VPanel*, EPanelState)>::Bind(this, &VUIModule::OnPanelStateChanged);
    std::erase(_waitOpenList, panel);
    _records.erase(panel);
    std::erase(_dynamicDepthPanelList, panel);
    std::erase(_fixDepthPanelList, panel);
    std::erase_if(_openReuqestList, [panel](const OpenRequest& r) { return r.panel == panel; });
}

void VUIModule::RemoveOneLogic(const std::shared_ptr<VLogic>& logic, bool destroy) {
    // Before the base call, which may release the last reference to the panel.
    if (auto* panel = dynamic_cast<VPanel*>(logic.get())) ForgetPanel(panel);
    VModule::RemoveOneLogic(logic, destroy);
}

void VUIModule::RemoveOneLogic(const engine::TypeInfo* targetType, bool destroy) {
    const auto found = type2LogicListDict().find(targetType);
    if (found != type2LogicListDict().end()) {
        // ForgetPanel leaves the registry alone, so walking its list here stays valid.
        for (const auto& logic : found->second) {
            if (auto* panel = dynamic_cast<VPanel*>(logic.get())) ForgetPanel(panel);
        }
    }
    VModule::RemoveOneLogic(targetType, destroy);
}

void VUIModule::OnPanelStateChanged(VPanel* panel, EPanelState state) {
    onPanelStateChange.Invoke(panel, state);
}

std::shared_ptr<VPanel> VUIModule::GetPanel(const engine::TypeInfo& panelType) const {
    // A logic kept under a panel's type (or one below it) is a panel.
    if (panelType.Is(VPanel::StaticType())) return std::static_pointer_cast<VPanel>(GetLogic(panelType));
    // Asked through a type that is not a panel type, the logic found may be anything; the checked
    // cast then gives null.
    return std::dynamic_pointer_cast<VPanel>(GetLogic(panelType));
}

// A panel is listed from the moment DoUpdate opens it until its close is requested. One that is
// still playing its closing counts as not listed and can be queued again.
bool VUIModule::InDepthList(const VPanel* panel) const {
    return Contains(_dynamicDepthPanelList, panel) || Contains(_fixDepthPanelList, panel);
}

bool VUIModule::InQueue(const VPanel* panel) const {
    return Contains(_waitOpenList, panel);
}

bool VUIModule::IsPanelWillOpened(const VPanel* target) const {
    return target != nullptr && (InDepthList(target) || InQueue(target));
}

void VUIModule::RunCallBacks(std::vector<CallBack>& list, VPanel* panel) {
    for (const auto& callBack : list) {
        if (callBack) callBack(panel);
    }
}

// An empty callback is stored too. The list itself marks the panel as waiting, and DoUpdate relies
// on that mark to finish the opening or closing even when nobody asked to be told.
void VUIModule::AddWaiting(Waiting kind, VPanel* panel, CallBack callBack) {
    PanelRecord& record = _records[panel];
    record.panel = panel;
    std::optional<WaitingCallBacks>& waiting = record.*kind;
    // The number is given once per list. A second callback for the same wait joins the list and
    // keeps its place among the other panels.
    if (!waiting) waiting = WaitingCallBacks{++_waitingCount, {}};
    waiting->list.push_back(std::move(callBack));
}

void VUIModule::TakeAndRun(Waiting kind, VPanel* panel) {
    const auto it = _records.find(panel);
    if (it == _records.end() || !(it->second.*kind)) return;
    // The list leaves the record before any callback runs, so a callback can open or close this
    // same panel: its new wait goes into a fresh list and is not run in this round.
    std::vector<CallBack> list = std::move((it->second.*kind)->list);
    (it->second.*kind).reset();
    DropIfEmpty(panel);
    RunCallBacks(list, panel);
}

std::vector<VPanel*> VUIModule::ReadyWaiting(Waiting kind, bool (VPanel::*ready)() const) const {
    std::vector<std::pair<uint64_t, VPanel*>> found;
    for (const auto& [key, record] : _records) {
        if (record.*kind && (record.panel->*ready)()) found.emplace_back((record.*kind)->order, record.panel);
    }
    // The map is ordered by pointer address, so the creation numbers restore the order. They are
    // unique, and the pointer in the pair never decides.
    std::sort(found.begin(), found.end());
    std::vector<VPanel*> panels;
    panels.reserve(found.size());
    for (const auto& entry : found) panels.push_back(entry.second);
    return panels;
}

// Clears the queue state but keeps waiting callbacks. The panel must be off the queue before
// DropIfEmpty, which spares the record of a queued panel.
void VUIModule::Dequeue(VPanel* panel) {
    std::erase(_waitOpenList, panel);
    if (const auto it = _records.find(panel); it != _records.end()) {
        it->second.loaded = false;
        it->second.direct = false;
        it->second.args = {};
    }
    DropIfEmpty(panel);
}

void VUIModule::DropIfEmpty(const VPanel* panel) {
    const auto it = _records.find(panel);
    if (it != _records.end() && !it->second.open && !it->second.close && !InQueue(panel)) _records.erase(it);
}

// --- opening ---

bool VUIModule::OpenPanel(const engine::TypeInfo& panelType, bool direct, CallBack callBack, VArgs args) {
    const auto panel = GetPanel(panelType);
    if (!panel) {
        V::LogWarning(panelType.fullName() + ",未注册，无法打开!");
        return false;
    }
    return OpenPanel(panel.get(), direct, std::move(callBack), std::move(args));
}

bool VUIModule::OpenPanel(VPanel* panel, bool direct, CallBack callBack, VArgs args) {
    if (panel == nullptr) return false;
    // A panel reopened while closing has that closing finished here, and its close callbacks run
    // before the new opening is recorded.
    if (panel->requestClosed()) panel->Closed();
    TakeAndRun(&PanelRecord::close, panel);
    // Added before the tests below, so a repeated request that returns false still has its
    // callback run once the panel is open. The direct flag and arguments of the first queued
    // request stay in force.
    AddWaiting(&PanelRecord::open, panel, std::move(callBack));
    if (InDepthList(panel)) {
        V::Log(panel->GetType().fullName() + ",已经将要打开……");
        return false;
    }
    if (InQueue(panel)) {
        V::Log(panel->GetType().fullName() + ",正在等待打开……");
        return false;
    }
    // Queued before Load, because the load callback ignores a panel that is not in the queue, and
    // Load might call back at once.
    _waitOpenList.push_back(panel);
    PanelRecord& record = _records[panel];
    record.panel = panel;
    record.loaded = false;
    record.direct = direct;
    record.args = args;
    std::weak_ptr<VLogic> weakSelf = weak_from_this();
    panel->Load(
        [this, weakSelf](VPanel* loaded) {
            // The module may be gone when the load ends, so this test comes before any use of its
            // members.
            if (weakSelf.expired()) return;
            // A panel closed while loading has left the queue; going on would create a stray
            // record for it.
            if (!InQueue(loaded)) return;
            PanelRecord& queued = _records[loaded];
            queued.panel = loaded;
            queued.loaded = true;
        },
        std::move(args));
    return true;
}

// --- closing ---

void VUIModule::ClosePanel(const engine::TypeInfo& panelType, bool direct, CallBack callBack,
                           bool releaseAtlasWhenClosed) {
    if (const auto panel = GetPanel(panelType))
        ClosePanel(panel.get(), direct, std::move(callBack), releaseAtlasWhenClosed);
}

// Closing a queued panel cancels its request, and closing one neither queued nor listed does
// nothing; in both cases the callback passed in is dropped uncalled.
void VUIModule::ClosePanel(VPanel* panel, bool direct, CallBack callBack, bool releaseAtlasWhenClosed) {
    if (panel == nullptr) return;
    if (!InDepthList(panel)) {
        if (InQueue(panel)) {
            // A queued panel that never opened drops the callbacks waiting for its opening.
            if (const auto it = _records.find(panel); it != _records.end()) it->second.open.reset();
            Dequeue(panel);
        }
        return;
    }
    std::erase(_dynamicDepthPanelList, panel);
    std::erase(_fixDepthPanelList, panel);
    // An opening still in progress is completed first, so open callbacks run before the close
    // ones.
    if (panel->requestOpened()) {
        panel->Opened();
        TakeAndRun(&PanelRecord::open, panel);
    }
    AddWaiting(&PanelRecord::close, panel, std::move(callBack));
    panel->Close(direct, releaseAtlasWhenClosed);
}

void VUIModule::ClosePanel(const std::vector<const engine::TypeInfo*>& types, bool except) {
    std::vector<std::shared_ptr<VPanel>> targets;
    for (const auto& logic : allLogicList()) {
        auto panel = std::dynamic_pointer_cast<VPanel>(logic);
        if (!panel || panel->keepOpenOnCloseAll()) continue;
        const bool listed = std::any_of(types.begin(), types.end(), [&](const engine::TypeInfo* t) {
            // Compares the exact type: naming a base type does not match a panel derived from it.
            return t && &panel->GetType() == t;
        });
        // With {A} and except false, A is closed; with except true, A stays and the others close.
        // An empty list with except true selects them all. Panels are gathered first, since
        // callbacks run while closing may change the registry.
        if (listed != except) targets.push_back(std::move(panel));
    }
    for (const auto& panel : targets) ClosePanel(panel.get(), true, nullptr, false);
}

void VUIModule::TogglePanel(const engine::TypeInfo& panelType, bool direct, CallBack callBack, VArgs args) {
    const auto panel = GetPanel(panelType);
    if (!panel) return;
    // A panel still loading counts as open, so a second toggle cancels the request.
    if (IsPanelWillOpened(panel.get())) {
        ClosePanel(panel.get(), direct, std::move(callBack), false);
    } else {
        OpenPanel(panel.get(), direct, std::move(callBack), std::move(args));
    }
}

// --- depth ---

void VUIModule::UpdatePanelLevel() {
    const int32_t dynamicCount = static_cast<int32_t>(_dynamicDepthPanelList.size());
    for (int32_t i = 0; i < dynamicCount; ++i)
        _dynamicDepthPanelList[static_cast<size_t>(i)]->UpdateLevels(i + 1);
    // Fixed panels sit above the dynamic ones, by ascending fixDepth. With three dynamic panels
    // and fixed depths 10 and 5, the dynamic ones get levels 1 to 3, depth 5 gets 4 and depth 10
    // gets 5. The stable sort leaves equal depths in opening order, the later one higher.
    std::stable_sort(_fixDepthPanelList.begin(), _fixDepthPanelList.end(),
                     [](const VPanel* a, const VPanel* b) { return a->fixDepth() < b->fixDepth(); });
    for (size_t j = 0; j < _fixDepthPanelList.size(); ++j) {
        _fixDepthPanelList[j]->UpdateLevels(dynamicCount + 1 + static_cast<int32_t>(j));
    }
}

void VUIModule::FocusPanel(const engine::TypeInfo& panelType) {
    if (const auto panel = GetPanel(panelType)) FocusPanel(panel.get());
}

// Works on dynamic panels; a fixed, unopened or null target is ignored. Focusing A in [A, B, C]
// gives [B, C, A], with A on level 3.
void VUIModule::FocusPanel(VPanel* target) {
    if (!Contains(_dynamicDepthPanelList, target) || _dynamicDepthPanelList.size() == 1) return;
    if (_dynamicDepthPanelList.back() != target) {
        std::erase(_dynamicDepthPanelList, target);
        _dynamicDepthPanelList.push_back(target);
    }
    UpdatePanelLevel();
}

VPanel* VUIModule::WalkTop(const std::vector<VPanel*>& list, const std::vector<VPanel*>* excludeList) const {
    // The lists run from bottom to top, so the walk starts at the back.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (excludeList != nullptr && Contains(*excludeList, *it)) continue;
        return *it;
    }
    return nullptr;
}

bool VUIModule::IsPanelOnTop(const VPanel* target, bool containFixDepth,
                             const std::vector<VPanel*>* excludeList, bool requestOpened) const {
    if (target == nullptr) return false;
    VPanel* top = containFixDepth ? WalkTop(_fixDepthPanelList, excludeList) : nullptr;
    // The dynamic list is consulted when fixed panels are left out, absent or all excluded.
    // Without containFixDepth a fixed panel therefore can't be the top one.
    if (top == nullptr) top = WalkTop(_dynamicDepthPanelList, excludeList);
    if (top == nullptr) return false;
    return top == target && (!requestOpened || target->isOpened());
}

VPanel* VUIModule::GetTopPanel(const std::vector<VPanel*>* excludeList, bool containFixDepth) const {
    VPanel* top = containFixDepth ? WalkTop(_fixDepthPanelList, excludeList) : nullptr;
    return top != nullptr ? top : WalkTop(_dynamicDepthPanelList, excludeList);
}

// --- input and misc ---

bool VUIModule::IsTouchOrMouseOnUI(engine::Vector2 screenPosition) const {
    return engine::UiEventSystem::Current().IsPointerOverUi(screenPosition);
}

bool VUIModule::AnyTouchOrMouseOnUI() const {
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (IsTouchOrMouseOnUI(touch.position)) return true;
    }
    return false;
}

void VUIModule::PreLoadAllPanel() {
    // A copy of the list, so a load that registers or removes a logic can't upset the loop.
    // Nothing is queued or opened.
    const auto logics = allLogicList();
    for (const auto& logic : logics) {
        if (auto* panel = dynamic_cast<VPanel*>(logic.get())) panel->Load(nullptr, {});
    }
}

// The pointer leads into the vector and holds until a request is added or removed.
VUIModule::OpenRequest* VUIModule::GetOpenRequest(const VPanel* panel) {
    const auto it = std::find_if(_openReuqestList.begin(), _openReuqestList.end(),
                                 [panel](const OpenRequest& r) { return r.panel == panel; });
    return it == _openReuqestList.end() ? nullptr : &*it;
}

void VUIModule::RemoveOpenRequest(const VPanel* panel) {
    const auto it = std::find_if(_openReuqestList.begin(), _openReuqestList.end(),
                                 [panel](const OpenRequest& r) { return r.panel == panel; });
    if (it != _openReuqestList.end()) _openReuqestList.erase(it);
}

float VUIModule::templetUIScale() const {
    const engine::CanvasScaler* scaler = _templetCanvasScale.get();
    if (scaler == nullptr) return 1;
    const engine::Vector2 reference = scaler->referenceResolution();
    if (reference.x <= 0 || reference.y <= 0) return 1;
    const float x = static_cast<float>(engine::Screen::width()) / reference.x;
    const float y = static_cast<float>(engine::Screen::height()) / reference.y;
    // The same linear blend as the fit tool's: scales of 1 and 1.25 with match 1 give 1.25.
    return x + (y - x) * scaler->matchWidthOrHeight();
}

// The flag lives on the template camera; without one it reads false and setting it has no effect.
bool VUIModule::enableUI() const {
    return _templetCamera && _templetCamera->enabled();
}

void VUIModule::setEnableUI(bool enable) {
    if (_templetCamera) _templetCamera->setEnabled(enable);
}

bool VUIModule::debugPanelKeyAllowed() const {
    // -1 means not forced, 0 forced off and 1 forced on. Unforced, a build without NDEBUG allows
    // the key, and other builds follow show_gui, with a missing configuration counting as no.
    if (_debugKeyForced >= 0) return _debugKeyForced == 1;
#ifndef NDEBUG
    return true;
#else
    // The debug panel can load any backup as the archive and free assets: only where allowed.
    const auto config = V::GameConfig();
    return config && config->show_gui;
#endif
}

void VUIModule::OnDebugPanelKey() {
    auto* panel = dynamic_cast<VPanel*>(GetLogic(VGMPanel::StaticType()).get());
    if (!panel) return;
    if (panel->isOpened() || panel->isOpening()) {
        // This overload releases the atlas by default, unlike those that take a type.
        ClosePanel(panel);
    } else {
        OpenPanel(panel, false);
    }
}

// --- frame ---

void VUIModule::DoUpdate() {
    VModule::DoUpdate();

    while (!_waitOpenList.empty()) {
        VPanel* head = _waitOpenList.front();
        const auto found = _records.find(head);
        // Opening follows request order strictly. If A was requested before B and B loads first, B
        // waits; once A is loaded both open in the same frame.
        if (found == _records.end() || !found->second.loaded) break;
        if (head->requestClosed()) head->Closed();
        TakeAndRun(&PanelRecord::close, head);
        // The close callbacks may have changed the records: the state is read again.
        const auto record = _records.find(head);
        // Copied out before Dequeue, which resets both.
        const bool direct = record != _records.end() && record->second.direct;
        const VArgs args = record != _records.end() ? record->second.args : VArgs{};
        _waitOpenList.erase(_waitOpenList.begin());
        Dequeue(head);
        // Listed before Open runs, so whatever Open sets off already finds the panel in
        // IsPanelWillOpened.
        if (head->hasDynamicDepth()) {
            _dynamicDepthPanelList.push_back(head);
        } else {
            _fixDepthPanelList.push_back(head);
        }
        head->Open(direct, args);
        AddToDirveList(head->shared_from_this());
        UpdatePanelLevel();
    }

    // The panels are collected first because callbacks may change the records; TakeAndRun ignores
    // a list that an earlier callback has already used up.
    for (VPanel* panel : ReadyWaiting(&PanelRecord::open, &VPanel::isOpened)) {
        if (panel->requestOpened()) panel->Opened();
        TakeAndRun(&PanelRecord::open, panel);
    }
    // Collected after the open callbacks have run, so a panel they closed directly can be finished
    // in this same frame if it already reports closed.
    for (VPanel* panel : ReadyWaiting(&PanelRecord::close, &VPanel::isClosed)) {
        if (panel->requestClosed()) panel->Closed();
        TakeAndRun(&PanelRecord::close, panel);
    }

    OnTabKey();
}

void VUIModule::OnTabKey() {
    if (!engine::Input::GetKeyDown(engine::Key::Tab) || !debugPanelKeyAllowed()) return;
    const auto machine = V::GameMachine();
    // In a loading state the key is ignored; without a game machine it still works.
    if (machine && std::dynamic_pointer_cast<VLoadingState>(machine->trunkState())) return;
    OnDebugPanelKey();
}

void VUIModule::DoDestroy() {
    // An empty list with except true closes the panels, apart from those that stay open on such a
    // call. Close callbacks still waiting afterwards are dropped with the records, and the raw
    // pointers are cleared before the base tears down.
    ClosePanel(std::vector<const engine::TypeInfo*>{}, true);
    _waitOpenList.clear();
    _records.clear();
    _dynamicDepthPanelList.clear();
    _fixDepthPanelList.clear();
    VModule::DoDestroy();
}

}  // namespace Lurix
