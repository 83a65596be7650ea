// A logic registered once by type in the entry, holding its own registry of logics by runtime
// type. Registering does not drive: the owner decides which registered logics join the drive list.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/core/VLogic.h"

namespace Lurix {

class VModule : public VLogic {
    ENGINE_TYPE(VModule, VLogic)

    using LogicList = std::vector<std::shared_ptr<VLogic>>;

    // Called once on every registered module after all are registered, before the game machine.
    virtual void Initialize() {}
    // Registers a logic under its runtime type; with replaceParent, the logics of the first
    // registered type it derives from are removed and destroyed first.
    virtual bool AddLogic(const std::shared_ptr<VLogic>& logic, bool replaceParent = true);
    virtual void RemoveOneLogic(const std::shared_ptr<VLogic>& logic, bool destroy = true);
    virtual void RemoveOneLogic(const engine::TypeInfo* targetType, bool destroy = true);

    void DoDestroy() override;

    // The first logic of t itself, else of the first registered type deriving from t.
    std::shared_ptr<VLogic> GetLogic(const engine::TypeInfo& t) const;
    template <class T>
    std::shared_ptr<T> GetLogic() const {
        return std::dynamic_pointer_cast<T>(GetLogic(T::StaticType()));
    }

    const std::vector<const engine::TypeInfo*>& logicTypeList() const { return _logicTypeList; }
    const std::unordered_map<const engine::TypeInfo*, LogicList>& type2LogicListDict() const {
        return _type2LogicListDict;
    }
    const LogicList& allLogicList() const { return _allLogicList; }

  private:
    void EraseType(const engine::TypeInfo* type);

    std::vector<const engine::TypeInfo*> _logicTypeList;
    std::unordered_map<const engine::TypeInfo*, LogicList> _type2LogicListDict;
    LogicList _allLogicList;
};

}  // namespace Lurix
