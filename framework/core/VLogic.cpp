// Drive passes and destruction of logics.
#include "framework/core/VLogic.h"

#include <algorithm>

#include "framework/core/V.h"

namespace Lurix {

// Runs a logic's driven children once per frame operation and takes them down with it. Each pass
// walks a snapshot of the drive list, refreshed at the next pass after an addition or removal, so
// children may change the list while it is being walked. Removals are also noted by address and
// skipped in the current pass. Snapshots dropped during a pass are parked until the outermost pass
// ends, which keeps a logic alive through its own call.
ENGINE_TYPE_DEFINE(VLogic, "Lurix.VLogic")

void VLogic::DoUpdate() {
    DrivePass(Pass::Update);
}
void VLogic::DoFixedUpdate() {
    DrivePass(Pass::FixedUpdate);
}
void VLogic::DoLateUpdate() {
    DrivePass(Pass::LateUpdate);
}
void VLogic::DoApplicationPause(bool) {}
void VLogic::DoApplicationQuit() {}
void VLogic::DoOnGUI() {
    DrivePass(Pass::OnGUI);
}

void VLogic::DrivePass(Pass pass) {
    if (_dirveList.empty()) return;
    if (_updateListDirty) {
        RetireSnapshot();
        _updateDirveList = _dirveList;
        _updateListDirty = false;
    }
    if (_updateDirveList.empty()) return;
    _removedList.clear();
    ++_passDepth;
    tempCount = static_cast<int>(_updateDirveList.size());
    // The size is tested too, because a child that destroys this logic empties the snapshot under
    // the loop.
    for (tempIndex = 0; tempIndex < tempCount && tempIndex < static_cast<int>(_updateDirveList.size());
         ++tempIndex) {
        VLogic* logic = _updateDirveList[tempIndex].get();
        if (std::find(_removedList.begin(), _removedList.end(), logic) != _removedList.end()) continue;
        if (logic == nullptr || logic->isDestroyed()) {
            if (pass == Pass::Update) {
                // Dropping slot 2 of 5 sets the index to 1 and the count to 4, so the loop's
                // increment lands on the logic that moved into slot 2.
                _updateDirveList.erase(_updateDirveList.begin() + tempIndex);
                --tempIndex;
                --tempCount;
            }
            continue;
        }
        switch (pass) {
            case Pass::Update:
                logic->DoUpdate();
                break;
            case Pass::FixedUpdate:
                logic->DoFixedUpdate();
                break;
            case Pass::LateUpdate:
                logic->DoLateUpdate();
                break;
            case Pass::OnGUI:
                logic->DoOnGUI();
                break;
        }
    }
    if (--_passDepth == 0) _retiredList.clear();
}

void VLogic::RetireSnapshot() {
    if (_passDepth == 0) return;
    for (auto& logic : _updateDirveList) _retiredList.push_back(std::move(logic));
}

bool VLogic::AddToDirveList(const std::shared_ptr<VLogic>& logic) {
    return AddToDirveList(std::shared_ptr<VLogic>(logic));
}

bool VLogic::AddToDirveList(std::shared_ptr<VLogic>&& logic) {
    if (!logic || logic->isDestroyed()) return false;
    // The count covers every drive list that holds the logic, so only a nonzero one calls for a
    // search of this list.
    if (logic->_drivenBy > 0 && std::find(_dirveList.begin(), _dirveList.end(), logic) != _dirveList.end())
        return false;
    // Counted before the move below, which leaves the given pointer empty.
    ++logic->_drivenBy;
    _dirveList.push_back(std::move(logic));
    _updateListDirty = true;
    return true;
}

bool VLogic::RemoveFromDirveList(const std::vector<std::shared_ptr<VLogic>>& logicList, bool except,
                                 bool destroy) {
    std::vector<std::shared_ptr<VLogic>> targets;
    if (except) {
        targets = _dirveList;
        for (const auto& given : logicList) {
            const auto it = std::find(targets.begin(), targets.end(), given);
            if (it == targets.end()) {
                V::LogWarning("不在驱动列表的对象无法移除！");
            } else {
                targets.erase(it);
            }
        }
    } else {
        targets = logicList;
    }
    for (const auto& logic : targets) {
        if (destroy && logic && !logic->isDestroyed()) logic->DoDestroy();
        // Searched for only after DoDestroy, and with targets as a separate copy, since a logic
        // being destroyed may change the drive list itself.
        const auto it = std::find(_dirveList.begin(), _dirveList.end(), logic);
        if (it != _dirveList.end()) {
            --(*it)->_drivenBy;
            _dirveList.erase(it);
        }
        _removedList.push_back(logic.get());
        _updateListDirty = true;
    }
    return !targets.empty();
}

void VLogic::DoDestroy() {
    if (_isDestroyed) {
        V::LogError("对象已经被释放过了！");
        return;
    }
    const size_t count = _dirveList.size();
    for (size_t i = 0; i < count && i < _dirveList.size(); ++i) {
        if (!_dirveList[i] || _dirveList[i]->isDestroyed()) continue;
        // Held while it tears down: it may take itself off this list.
        const auto child = _dirveList[i];
        child->DoDestroy();
    }
    for (const auto& child : _dirveList) {
        if (child) --child->_drivenBy;
    }
    _dirveList.clear();
    // Must come before the clear: a child may be destroying this logic from inside a pass, and the
    // snapshot may hold the last pointer to that child.
    RetireSnapshot();
    _updateDirveList.clear();
    _isDestroyed = true;
}

}  // namespace Lurix
