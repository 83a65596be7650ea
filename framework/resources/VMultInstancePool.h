// The instance pool, base of the pools that hand out copies of templates: the template is kept
// once, beside it its copies, each idle (parked under "Instances", hidden) or in use. Idle copies
// are handed out before new ones are made; copies can be made ahead (pre-instancing).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/resources/VNoneInstancePool.h"

namespace Lurix {

class VMultInstancePool : public VNoneInstancePool {
    ENGINE_TYPE(VMultInstancePool, VNoneInstancePool)
    using InstanceCallBack =
        std::function<void(const std::string& path, engine::SceneObject* instance, const VArgs& args)>;
    static constexpr uint32_t kMaxPreInstances = 1000;

    explicit VMultInstancePool(const std::string& pollName);

    void DoUpdate() override;
    void GC(bool forceAll) override;
    void GC(const std::string& configPath, bool force) override;

    // Makes sure the path has count idle copies; the callback runs from a later pass once they exist.
    virtual void PreInstances(const std::string& shortPath, uint32_t count, LoadCallBack callBack,
                              VArgs args = {});
    // A copy of a loaded template, in use from now on; null when the path is empty or not loaded.
    virtual engine::SceneObject* GetInstance(const std::string& shortPath);
    // The same, asynchronously: loads the template if needed; each callback gets its own active copy.
    virtual void GetInstance(const std::string& shortPath, InstanceCallBack callBack,
                             VArgs callBackParams = {});
    // Gives a copy back, parked idle or destroyed; false (with a warning) for a copy not handed out here.
    virtual bool RetrieveInstance(engine::SceneObject* instance, bool destroy);

    int32_t idleCount(const std::string& shortPath) const;
    int32_t usingCount(const std::string& shortPath) const;
    // The pending pre-instancing target, 0 when none.
    uint32_t pendingTarget(const std::string& shortPath) const;
    engine::SceneObject* instanceRoot() const { return _instanceRoot.get(); }

  protected:
    void UnLoadAsset(const std::string& shortPath) override;
    using VNoneInstancePool::UnLoadAsset;
    void OnAssetLoadBack(VBundle* bundle) override;

  private:
    using ObjectList = std::vector<engine::Handle<engine::SceneObject>>;
    void EnsureLists(const std::string& shortPath);
    void MakeIdleCopies(const std::string& shortPath, uint32_t count);
    // The oldest live idle copy, taken off the idle list and detached; null when none.
    engine::SceneObject* TakeIdle(const std::string& shortPath);
    engine::SceneObject* templateOf(const std::string& shortPath) const;
    void DestroyCopies(ObjectList& list);

    std::map<std::string, uint32_t> _path2PreInstanceCountDict;
    std::vector<std::string> _preInstanceOrder;
    std::map<std::string, std::vector<LoadCallBack>> _path2PreInstanceCallBack;
    std::map<std::string, std::vector<VArgs>> _path2PreInstanceCallBackParams;
    std::vector<std::string> _instanceOrder;
    std::map<std::string, std::vector<InstanceCallBack>> _path2GetInstanceCallBack;
    std::map<std::string, std::vector<VArgs>> _path2GetInstanceCallBackParams;
    std::map<std::string, ObjectList> _path2IdleSceneObjectListDict;
    std::map<std::string, ObjectList> _path2UsingSceneObjectListDict;
    engine::Handle<engine::SceneObject> _instanceRoot;
};

}  // namespace Lurix
