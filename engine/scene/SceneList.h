// The world's scenes: the open scenes with one active scene, and the keep-alive scene whose
// objects survive replacing the open scenes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class SceneObject;

class SceneList {
  public:
    // One empty open scene, active, and the keep-alive scene.
    SceneList();
    ~SceneList();
    SceneList(const SceneList&) = delete;
    SceneList& operator=(const SceneList&) = delete;

    Scene* active() const { return active_; }
    // Only an open scene can be active.
    bool SetActive(Scene* scene);
    int32_t count() const { return static_cast<int32_t>(open_.size()); }
    Scene* at(int32_t index) const;
    // The first open scene of that name.
    Scene* Find(std::string_view name) const;
    Scene* keepAlive() const { return keepAlive_.get(); }
    // The running scenes in search order: the open ones, then the keep-alive scene.
    std::vector<Scene*> live() const;

    // An empty scene opened beside the others.
    Scene* Create(std::string name);
    // An empty scene, made active, in place of every open scene; the objects of those are
    // destroyed now, with their hooks. The keep-alive scene stays.
    Scene* ReplaceAll(std::string name);
    // Closes one open scene, destroying its objects; the last open scene stays.
    bool Close(Scene* scene);
    // Moves a root object to the keep-alive scene; a warning for any other object.
    bool KeepAcrossScenes(SceneObject* object);

    // The world's end: every scene closes, the keep-alive scene too.
    void CloseAll();

  private:
    void CloseScenes(std::vector<std::shared_ptr<Scene>> scenes);

    std::vector<std::shared_ptr<Scene>> open_;
    std::shared_ptr<Scene> keepAlive_;
    Scene* active_ = nullptr;
    bool replacing_ = false;
};

}  // namespace engine
