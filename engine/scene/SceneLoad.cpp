// Build-scene loads stepped by the frame.
#include "engine/scene/SceneLoad.h"

#include <array>
#include <string_view>

#include "engine/object/ObjectHost.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

// The scenes the application build carries; each is an empty scene.
constexpr std::array<std::string_view, 1> kBuildScenes = {"Lurix/Empty"};

// Cuts at the last slash, then at the last dot: "a/b.c.d" gives "b.c". A name whose only dot comes
// first, such as ".x", stays whole.
std::string FileStem(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

}  // namespace

bool SceneLoad::IsBuildScene(const std::string& path) {
    for (const auto scene : kBuildScenes) {
        if (scene == path) return true;
    }
    return false;
}

SceneLoad::SceneLoad(Private, std::string path) : path_(std::move(path)), sceneName_(FileStem(path_)) {}

SceneLoad::~SceneLoad() {
    // A hook_ of 0 means there is no hook to remove, and the world may have gone before the load.
    if (hook_ != 0 && ObjectHost::Current()) ObjectHost::Current()->RemoveFrameHook(hook_);
}

std::shared_ptr<SceneLoad> SceneLoad::LoadBuildSceneAsync(const std::string& path) {
    auto load = std::make_shared<SceneLoad>(Private{}, path);
    ObjectHost* world = ObjectHost::Current();
    if (!IsBuildScene(path) || world == nullptr) {
        // No hook is registered on this path. The load counts as done with progress 1, so a caller
        // has to read error() to tell failure from success.
        load->done_ = true;
        load->error_ = world == nullptr ? "no world" : "no build scene at " + path;
        return load;
    }
    // The hook holds the load weakly: a load nobody keeps stops, and its destructor removes the hook.
    std::weak_ptr<SceneLoad> weak = load;
    load->hook_ = world->AddFrameHook(FramePhase::BeforeFrame, [weak] {
        // The locked pointer keeps the load alive until Step returns, even if the last outside
        // owner lets go during the scene change.
        if (const auto self = weak.lock()) self->Step();
    });
    return load;
}

void SceneLoad::Step() {
    if (done_) return;
    // With kFrames at 4, three steps return here and the fourth replaces the scenes.
    if (++steps_ < kFrames) return;
    ReplaceScenes(sceneName_);
    // Set after the replacement, so code run by it still sees an unfinished load.
    done_ = true;
    if (ObjectHost::Current()) ObjectHost::Current()->RemoveFrameHook(hook_);
    hook_ = 0;
}

float SceneLoad::progress() const {
    if (done_) return 1.0f;
    // Reads 0, 0.225, 0.45 and 0.675 between frames, and 0.9 during the replacement itself.
    return 0.9f * static_cast<float>(steps_) / static_cast<float>(kFrames);
}

}  // namespace engine
