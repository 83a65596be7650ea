// The base of every object driven by the frame loop: a drive list of child logics that each
// frame operation runs in turn, safe against children that add or remove children meanwhile.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/TypeInfo.h"

namespace Lurix {

class VLogic : public engine::Reflected, public std::enable_shared_from_this<VLogic> {
    ENGINE_TYPE(VLogic, engine::Reflected)

    VLogic() = default;
    VLogic(const VLogic&) = delete;
    VLogic& operator=(const VLogic&) = delete;
    ~VLogic() override = default;

    virtual void DoStart() {}
    virtual void DoUpdate();
    virtual void DoFixedUpdate();
    virtual void DoLateUpdate();
    virtual void DoApplicationPause(bool isPause);
    virtual void DoApplicationQuit();
    virtual void DoOnGUI();
    virtual void DoDestroy();

    bool isDestroyed() const { return _isDestroyed; }
    const std::vector<std::shared_ptr<VLogic>>& dirveList() const { return _dirveList; }

    // False when the logic is null, destroyed or already driven. It first runs in the next pass.
    bool AddToDirveList(const std::shared_ptr<VLogic>& logic);
    // The same, keeping the given pointer itself.
    bool AddToDirveList(std::shared_ptr<VLogic>&& logic);
    // Makes room for n driven logics in all, when their number is known beforehand.
    void ReserveDirveList(size_t n) { _dirveList.reserve(n); }
    // Takes logics off the drive list (with except: every driven logic but those given),
    // destroying them unless told not to. True when there was anything to remove.
    bool RemoveFromDirveList(const std::vector<std::shared_ptr<VLogic>>& logicList, bool except = false,
                             bool destroy = true);

    template <class T>
    std::shared_ptr<T> SharedAs() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }

  protected:
    enum class Pass { Update, FixedUpdate, LateUpdate, OnGUI };
    // One drive pass over the snapshot of the drive list.
    void DrivePass(Pass pass);

  private:
    // Keeps the snapshot's logics alive to the end of the running passes before it is dropped.
    void RetireSnapshot();

    bool _isDestroyed = false;
    int tempIndex = 0;
    int tempCount = 0;
    // Drive passes of this logic running now. While one runs, the logics its snapshot lets go
    // (this logic destroyed by one of them) wait here until it ends, so the one being driven
    // outlives its own call without each call holding it.
    int _passDepth = 0;
    std::vector<std::shared_ptr<VLogic>> _retiredList;
    std::vector<std::shared_ptr<VLogic>> _dirveList;
    // How many drive lists hold this logic: one on none needs no search to be added.
    int _drivenBy = 0;
    bool _updateListDirty = true;
    std::vector<std::shared_ptr<VLogic>> _updateDirveList;
    std::vector<VLogic*> _removedList;
};

}  // namespace Lurix
