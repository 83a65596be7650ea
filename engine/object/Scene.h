// A scene: a named set of root objects. Open scenes and the keep-alive scene run their
// components; a detached scene holds object trees that do not run (templates to copy from).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;
class SceneList;

class Scene : public std::enable_shared_from_this<Scene> {
    struct Key {
        explicit Key() = default;
    };

  public:
    Scene(Key, std::string name, bool live);
    // Destroys the objects still in it.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A scene outside the open list whose objects stay inactive; it lives as long as its holder keeps it.
    static std::shared_ptr<Scene> CreateDetached(std::string name);

    const std::string& name() const { return name_; }
    // False once the scene is closed.
    bool isValid() const { return valid_; }
    // Whether its components run.
    bool isLive() const { return live_; }

    int32_t rootCount() const { return static_cast<int32_t>(roots_.size()); }
    SceneObject* GetRoot(int32_t index) const;
    std::vector<SceneObject*> GetRootObjects() const;

  private:
    friend class SceneObject;
    friend class SceneList;

    // Destroys every root object (their hooks run) and marks the scene invalid.
    void Close();

    std::string name_;
    std::vector<std::shared_ptr<SceneObject>> roots_;
    bool live_;
    bool valid_ = true;
};

}  // namespace engine
