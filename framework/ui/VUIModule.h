// The panel manager: owns every panel (registered once by type), holds panels back in an open
// queue until their assets are loaded, keeps the dynamic and fixed depth lists that decide which
// panel draws over which, runs the callbacks waiting for openings and closings, and re-raises
// every panel's state changes on one event.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"
#include "framework/core/VArgs.h"
#include "framework/core/VModule.h"
#include "framework/ui/VPanel.h"

namespace Lurix {

class VUIModule : public VModule {
    ENGINE_TYPE(VUIModule, VModule)

    using CallBack = VPanel::CallBack;

    // An open request as a record; nothing files one by itself.
    struct OpenRequest {
        OpenRequest(VPanel* target, bool isDirect = false, CallBack callBack = nullptr, VArgs values = {})
            : panel(target), direct(isDirect), args(std::move(values)) {
            if (callBack) callBackList.push_back(std::move(callBack));
        }
        VPanel* panel;
        bool direct;
        std::vector<CallBack> callBackList;
        VArgs args;
    };

    engine::Event<VPanel*, EPanelState> onPanelStateChange;

    VUIModule();

    // The UI camera and the template canvas an entry object carries for the panels to copy:
    // portrait 1080 x 1920, matched on height, drawn by that orthographic camera. Both go under
    // the entry object; the canvas object is named VDefine::UI_CANVAS_NAME. Returns the canvas.
    static engine::Canvas* BuildTemplateCanvas(engine::SceneObject* entryObject);

    void Initialize() override;
    bool AddLogic(const std::shared_ptr<VLogic>& logic, bool replaceParent = true) override;
    // A panel taken out of the registry is forgotten by the queue, the depth lists and the callbacks.
    void RemoveOneLogic(const std::shared_ptr<VLogic>& logic, bool destroy = true) override;
    void RemoveOneLogic(const engine::TypeInfo* targetType, bool destroy = true) override;
    void DoUpdate() override;
    void DoDestroy() override;

    // --- opening and closing ---
    template <class T>
    bool OpenPanel(bool direct = false, CallBack callBack = nullptr, VArgs args = {}) {
        return OpenPanel(T::StaticType(), direct, std::move(callBack), std::move(args));
    }
    bool OpenPanel(const engine::TypeInfo& panelType, bool direct = false, CallBack callBack = nullptr,
                   VArgs args = {});
    // True when the panel was queued by this call.
    bool OpenPanel(VPanel* panel, bool direct, CallBack callBack = nullptr, VArgs args = {});

    template <class T>
    void ClosePanel(bool direct = false, CallBack callBack = nullptr, bool releaseAtlasWhenClosed = false) {
        ClosePanel(T::StaticType(), direct, std::move(callBack), releaseAtlasWhenClosed);
    }
    void ClosePanel(const engine::TypeInfo& panelType, bool direct = false, CallBack callBack = nullptr,
                    bool releaseAtlasWhenClosed = false);
    void ClosePanel(VPanel* panel, bool direct = false, CallBack callBack = nullptr,
                    bool releaseAtlasWhenClosed = true);
    // Directly, without callback or unloading: the panels of the given types, or with except
    // those of every other registered type. Panels that keepOpenOnCloseAll() (the loading panels)
    // are always skipped.
    void ClosePanel(const std::vector<const engine::TypeInfo*>& types, bool except = false);

    template <class T>
    void TogglePanel(bool direct = false, CallBack callBack = nullptr, VArgs args = {}) {
        TogglePanel(T::StaticType(), direct, std::move(callBack), std::move(args));
    }
    void TogglePanel(const engine::TypeInfo& panelType, bool direct = false, CallBack callBack = nullptr,
                     VArgs args = {});

    template <class T>
    void FocusPanel() {
        FocusPanel(T::StaticType());
    }
    void FocusPanel(const engine::TypeInfo& panelType);
    void FocusPanel(VPanel* target);

    // --- queries ---
    template <class T>
    std::shared_ptr<T> GetPanel() const {
        // A panel is kept under its own type, which is T's or one below it, so it is a T: a type
        // that declares itself (ENGINE_TYPE) needs no cast checked, one asked through its base's
        // type might be a sibling.
        if constexpr (std::is_same_v<typename T::DeclaredType, T>) {
            return std::static_pointer_cast<T>(GetPanel(T::StaticType()));
        } else {
            return std::dynamic_pointer_cast<T>(GetPanel(T::StaticType()));
        }
    }
    std::shared_ptr<VPanel> GetPanel(const engine::TypeInfo& panelType) const;

    template <class T>
    bool IsPanelWillOpened() const {
        return IsPanelWillOpened(GetPanel(T::StaticType()).get());
    }
    // In a depth list or in the open queue.
    bool IsPanelWillOpened(const VPanel* target) const;

    template <class T>
    bool IsPanelOnTop(bool containFixDepth = true, const std::vector<VPanel*>* excludeList = nullptr,
                      bool requestOpened = false) const {
        return IsPanelOnTop(GetPanel(T::StaticType()).get(), containFixDepth, excludeList, requestOpened);
    }
    bool IsPanelOnTop(const VPanel* target, bool containFixDepth = false,
                      const std::vector<VPanel*>* excludeList = nullptr, bool requestOpened = false) const;
    VPanel* GetTopPanel(const std::vector<VPanel*>* excludeList = nullptr,
                        bool containFixDepth = false) const;

    bool IsTouchOrMouseOnUI(engine::Vector2 screenPosition) const;
    bool AnyTouchOrMouseOnUI() const;
    void PreLoadAllPanel();

    OpenRequest* GetOpenRequest(const VPanel* panel);
    void RemoveOpenRequest(const VPanel* panel);

    engine::Camera* templetCamera() const { return _templetCamera.get(); }
    engine::Canvas* templetCanvas() const { return _templetCanvas.get(); }
    engine::CanvasScaler* templetCanvasScale() const { return _templetCanvasScale.get(); }
    virtual engine::AnimatorControllerPtr defaultAnimatorController() const {
        return _defaultAnimatorController;
    }
    float templetUIScale() const;
    bool enableUI() const;
    void setEnableUI(bool enable);

    const std::vector<VPanel*>& dynamicDepthPanelList() const { return _dynamicDepthPanelList; }
    const std::vector<VPanel*>& fixDepthPanelList() const { return _fixDepthPanelList; }
    const std::vector<VPanel*>& waitOpenList() const { return _waitOpenList; }

    // The Tab key toggles the debug panel only where this allows it: off by default, on when the
    // configuration's SHOW_GUI is set; a test or a build may force it either way.
    bool debugPanelKeyAllowed() const;
    void setDebugPanelKeyAllowed(bool allowed) { _debugKeyForced = allowed ? 1 : 0; }

  protected:
    // The Tab key went down outside a loading state where the setting allows the debug panel.
    // Opens the debug panel, or closes it when open.
    virtual void OnDebugPanelKey();

  private:
    // Callbacks waiting for one panel to be opened (or closed). The number is the list's place in
    // creation order across panels: lists that become ready in one frame run in that order.
    struct WaitingCallBacks {
        uint64_t order = 0;
        std::vector<CallBack> list;
    };
    // What the module holds for one panel from its open request to its last waiting callback: its
    // place in the open queue (loaded yet, opened directly, the open's arguments) and the
    // callbacks waiting for it. One record per panel, so forgetting a panel is one erase; a record
    // left with none of these is dropped.
    struct PanelRecord {
        VPanel* panel = nullptr;
        bool loaded = false;
        bool direct = false;
        VArgs args;
        std::optional<WaitingCallBacks> open;
        std::optional<WaitingCallBacks> close;
    };
    using Waiting = std::optional<WaitingCallBacks> PanelRecord::*;

    void OnPanelStateChanged(VPanel* panel, EPanelState state);
    void UpdatePanelLevel();
    static void RunCallBacks(std::vector<CallBack>& list, VPanel* panel);
    // Adds the callback to the panel's waiting list of that kind, made when it has none.
    void AddWaiting(Waiting kind, VPanel* panel, CallBack callBack);
    // Takes the panel's list of that kind out of its record (so callbacks may change the records)
    // and runs it.
    void TakeAndRun(Waiting kind, VPanel* panel);
    // The panels whose list of that kind is ready (opened, or closed), in the lists' creation order.
    std::vector<VPanel*> ReadyWaiting(Waiting kind, bool (VPanel::*ready)() const) const;
    // Takes the panel out of the open queue, its queue state with it.
    void Dequeue(VPanel* panel);
    // Drops the panel's record when it holds nothing any more.
    void DropIfEmpty(const VPanel* panel);
    bool InDepthList(const VPanel* panel) const;
    bool InQueue(const VPanel* panel) const;
    VPanel* WalkTop(const std::vector<VPanel*>& list, const std::vector<VPanel*>* excludeList) const;
    void OnTabKey();
    void ForgetPanel(VPanel* panel);

    engine::Handle<engine::Camera> _templetCamera;
    engine::Handle<engine::Canvas> _templetCanvas;
    engine::Handle<engine::CanvasScaler> _templetCanvasScale;
    engine::AnimatorControllerPtr _defaultAnimatorController;
    // The open queue, in request order; each queued panel's state is in its record.
    std::vector<VPanel*> _waitOpenList;
    std::map<const VPanel*, PanelRecord> _records;
    uint64_t _waitingCount = 0;
    std::vector<VPanel*> _dynamicDepthPanelList;
    std::vector<VPanel*> _fixDepthPanelList;
    std::vector<OpenRequest> _openReuqestList;
    int _debugKeyForced = -1;
};

}  // namespace Lurix
