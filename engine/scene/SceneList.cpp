// The open scenes, the active scene and the keep-alive scene.
#include "engine/scene/SceneList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/ObjectHost.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"

namespace engine {

// Owns the open scenes through shared pointers in open_, while active_ is a bare pointer that has
// to name one of them. The constructor starts with one open scene and Close refuses to remove the
// last, so active_ stays set until CloseAll. Scenes leave open_ before CloseScenes closes them, so
// lookups made meanwhile no longer find them. Each closed scene is then handed to the current
// ObjectHost, if there is one.
SceneList::SceneList() {
    auto first = std::make_shared<Scene>(Scene::Key{}, "Untitled", true);
    active_ = first.get();
    open_.push_back(std::move(first));
    keepAlive_ = std::make_shared<Scene>(Scene::Key{}, "KeepAlive", true);
}

SceneList::~SceneList() {
    CloseAll();
}

bool SceneList::SetActive(Scene* scene) {
    for (const auto& s : open_) {
        if (s.get() == scene) {
            active_ = scene;
            return true;
        }
    }
    Log::Error("Only an open scene can be the active scene");
    return false;
}

Scene* SceneList::at(int32_t index) const {
    if (index < 0 || index >= count()) return nullptr;
    return open_[static_cast<size_t>(index)].get();
}

Scene* SceneList::Find(std::string_view name) const {
    for (const auto& s : open_) {
        if (s->name() == name) return s.get();
    }
    return nullptr;
}

std::vector<Scene*> SceneList::live() const {
    std::vector<Scene*> out;
    out.reserve(open_.size() + 1);
    for (const auto& s : open_) out.push_back(s.get());
    // Null once CloseAll has run.
    if (keepAlive_) out.push_back(keepAlive_.get());
    return out;
}

Scene* SceneList::Create(std::string name) {
    auto scene = std::make_shared<Scene>(Scene::Key{}, std::move(name), true);
    open_.push_back(scene);
    return scene.get();
}

Scene* SceneList::ReplaceAll(std::string name) {
    // Closing the old scenes can call back into here. Such a nested call opens nothing, ignores
    // its name and gets the scene the outer call has already made active.
    if (replacing_) {
        Log::Error("The open scenes cannot be replaced while they are being replaced");
        return active_;
    }
    replacing_ = true;
    auto fresh = std::make_shared<Scene>(Scene::Key{}, std::move(name), true);
    auto old = std::move(open_);
    // A moved-from vector has no guaranteed content, so it is emptied before the new scene goes
    // in.
    open_.clear();
    open_.push_back(fresh);
    // Active first, so objects made by the hooks of the objects going land in the new scene.
    active_ = fresh.get();
    CloseScenes(std::move(old));
    replacing_ = false;
    return fresh.get();
}

bool SceneList::Close(Scene* scene) {
    const auto it =
        std::find_if(open_.begin(), open_.end(), [scene](const auto& s) { return s.get() == scene; });
    // A pointer that is not in the list, null included, leaves here before anything reads through
    // it.
    if (it == open_.end()) return false;
    if (open_.size() == 1) {
        Log::Warning("The last open scene cannot be closed; replace it instead", scene->name());
        return false;
    }
    // This copy keeps the scene alive once erase drops the list's own reference.
    auto closing = *it;
    open_.erase(it);
    // The front scene takes over: with A, B and C open and A active, closing A makes B active.
    // This comes before the closing, so active_ never names a scene being closed.
    if (active_ == scene) active_ = open_.front().get();
    CloseScenes({std::move(closing)});
    return true;
}

bool SceneList::KeepAcrossScenes(SceneObject* object) {
    if (object == nullptr || object->isDestroyed() || !keepAlive_) return false;
    if (object->parent() != nullptr) {
        Log::Warning("Only root objects can be kept across scenes", object->name());
        return false;
    }
    if (object->scene() == keepAlive_.get()) return true;
    // The pointer from Detach goes straight into AttachTo, and activity is propagated only once
    // the object sits in its new scene.
    auto self = object->Detach();
    object->AttachTo(nullptr, keepAlive_.get(), std::move(self));
    object->PropagateActivity();
    return true;
}

void SceneList::CloseScenes(std::vector<std::shared_ptr<Scene>> scenes) {
    ObjectHost* world = ObjectHost::Current();
    for (auto& scene : scenes) {
        scene->Close();
        // Pointers to a closed scene stay valid memory until the end of the frame.
        if (world != nullptr) world->Bury(scene);
    }
}

// A second call, such as the destructor's after an explicit one, finds no open scenes and no
// keep-alive scene and does nothing. The keep-alive scene closes last, so keepAlive() still
// answers while the open scenes close.
void SceneList::CloseAll() {
    auto old = std::move(open_);
    open_.clear();
    active_ = nullptr;
    CloseScenes(std::move(old));
    if (keepAlive_) {
        keepAlive_->Close();
        if (ObjectHost* world = ObjectHost::Current()) world->Bury(keepAlive_);
        keepAlive_.reset();
    }
}

}  // namespace engine
