// Module registries of logics.
#include "framework/core/VModule.h"

#include <algorithm>

namespace Lurix {

// Keeps logics registered by runtime type in three places that change together: a list of types in
// order of registration, a list of logics per type, and one list of all logics. Removing the last
// logic of a type drops the type as well. Removal also takes the logic off the drive list, whether
// or not it is destroyed.
ENGINE_TYPE_DEFINE(VModule, "Lurix.VModule")

namespace {

template <class List, class Item>
bool EraseFirst(List& list, const Item& item) {
    const auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

bool VModule::AddLogic(const std::shared_ptr<VLogic>& logic, bool replaceParent) {
    if (!logic) return false;
    const engine::TypeInfo* type = &logic->GetType();
    if (replaceParent) {
        for (const engine::TypeInfo* registered : _logicTypeList) {
            if (type->IsSubclassOf(*registered)) {
                RemoveOneLogic(registered, true);
                // Removal edits the type list being walked, so the loop must end here.
                break;
            }
        }
    }
    if (std::find(_logicTypeList.begin(), _logicTypeList.end(), type) == _logicTypeList.end()) {
        _logicTypeList.push_back(type);
    }
    auto& list = _type2LogicListDict[type];
    if (std::find(list.begin(), list.end(), logic) != list.end()) return false;
    list.push_back(logic);
    _allLogicList.push_back(logic);
    return true;
}

void VModule::EraseType(const engine::TypeInfo* type) {
    _type2LogicListDict.erase(type);
    EraseFirst(_logicTypeList, type);
}

void VModule::RemoveOneLogic(const std::shared_ptr<VLogic>& logic, bool destroy) {
    if (!logic) return;
    const engine::TypeInfo* type = &logic->GetType();
    const auto it = _type2LogicListDict.find(type);
    if (it == _type2LogicListDict.end()) return;
    // Stops here for a logic that is not registered; its place on the drive list stays untouched.
    if (!EraseFirst(it->second, logic)) return;
    EraseFirst(_allLogicList, logic);
    if (it->second.empty()) EraseType(type);
    RemoveFromDirveList({logic}, false, false);
    if (destroy && !logic->isDestroyed()) logic->DoDestroy();
}

void VModule::RemoveOneLogic(const engine::TypeInfo* targetType, bool destroy) {
    if (targetType == nullptr) return;
    const auto it = _type2LogicListDict.find(targetType);
    if (it == _type2LogicListDict.end()) return;
    // Take the list out first: a destroyed logic may reach back into this module.
    LogicList list = std::move(it->second);
    EraseType(targetType);
    for (const auto& logic : list) {
        EraseFirst(_allLogicList, logic);
        if (destroy && !logic->isDestroyed()) logic->DoDestroy();
        RemoveFromDirveList({logic}, false, false);
    }
}

void VModule::DoDestroy() {
    if (!isDestroyed()) {
        while (!_allLogicList.empty()) {
            // Read from the front each round, since a logic being destroyed may remove or register
            // others; the local pointer keeps it alive through its own teardown.
            const auto logic = _allLogicList.front();
            _allLogicList.erase(_allLogicList.begin());
            if (logic && !logic->isDestroyed()) logic->DoDestroy();
        }
        _logicTypeList.clear();
        _type2LogicListDict.clear();
    }
    // Called on a second destroy too, where the base logs the error and returns.
    VLogic::DoDestroy();
}

// An exact match wins over a derived one; among derived types the earliest registered wins. With
// types B and then C registered, both deriving from A, a request for A gives B's first logic.
std::shared_ptr<VLogic> VModule::GetLogic(const engine::TypeInfo& t) const {
    const auto exact = _type2LogicListDict.find(&t);
    if (exact != _type2LogicListDict.end() && !exact->second.empty()) return exact->second.front();
    for (const engine::TypeInfo* registered : _logicTypeList) {
        if (registered->IsSubclassOf(t)) {
            const auto it = _type2LogicListDict.find(registered);
            if (it != _type2LogicListDict.end() && !it->second.empty()) return it->second.front();
        }
    }
    return nullptr;
}

}  // namespace Lurix
