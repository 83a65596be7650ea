// Asynchronous loading of a scene of the application build (a path such as "Lurix/Empty"): the
// load advances once per frame and, after a few frames, replaces the open scenes with the empty
// scene named by the path's file name. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class SceneLoad : public std::enable_shared_from_this<SceneLoad> {
    struct Private {};

  public:
    // Frames a build scene takes to load; the scene is replaced in the last one.
    static constexpr int32_t kFrames = 4;

    // Starts loading; an unknown path or a missing world gives a load that is done at once with
    // an error and changes nothing.
    static std::shared_ptr<SceneLoad> LoadBuildSceneAsync(const std::string& path);
    // Whether the application build holds a scene at that path.
    static bool IsBuildScene(const std::string& path);

    SceneLoad(Private, std::string path);
    ~SceneLoad();
    SceneLoad(const SceneLoad&) = delete;
    SceneLoad& operator=(const SceneLoad&) = delete;

    const std::string& path() const { return path_; }
    // The scene name the load opens: the path's file name without extension.
    const std::string& sceneName() const { return sceneName_; }
    bool isDone() const { return done_; }
    // 0..0.9 while loading, 1 when done.
    float progress() const;
    const std::string& error() const { return error_; }

  private:
    void Step();

    std::string path_;
    std::string sceneName_;
    std::string error_;
    int32_t steps_ = 0;
    bool done_ = false;
    uint64_t hook_ = 0;
};

}  // namespace engine
