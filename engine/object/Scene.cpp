// Scenes and their root objects.
#include "engine/object/Scene.h"

#include "engine/object/SceneObject.h"

namespace engine {

Scene::Scene(Key, std::string name, bool live) : name_(std::move(name)), live_(live) {}

Scene::~Scene() {
    Close();
}

std::shared_ptr<Scene> Scene::CreateDetached(std::string name) {
    return std::make_shared<Scene>(Key{}, std::move(name), false);
}

SceneObject* Scene::GetRoot(int32_t index) const {
    if (index < 0 || index >= rootCount()) return nullptr;
    return roots_[static_cast<size_t>(index)].get();
}

std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

void Scene::Close() {
    valid_ = false;
    // Hooks of the objects going may add or move roots; go until none is left.
    while (!roots_.empty()) {
        const auto root = roots_.front();
        Object::DestroyImmediate(root.get());
        if (!roots_.empty() && roots_.front() == root) roots_.erase(roots_.begin());
    }
}

}  // namespace engine
