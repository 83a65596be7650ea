// Plain functions over the current world's scenes.
#include "engine/scene/Scenes.h"

#include "engine/object/ObjectHost.h"

namespace engine {
namespace {

// Finds the current ObjectHost anew on every call and forwards to its SceneList, so no list is
// remembered and a change of world takes effect at the next call.
SceneList* List() {
    ObjectHost* world = ObjectHost::Current();
    return world != nullptr ? &world->scenes() : nullptr;
}

}  // namespace

Scene* ActiveScene() {
    return List() ? List()->active() : nullptr;
}
bool SetActiveScene(Scene* scene) {
    return List() && List()->SetActive(scene);
}
int32_t OpenSceneCount() {
    return List() ? List()->count() : 0;
}
Scene* OpenSceneAt(int32_t index) {
    return List() ? List()->at(index) : nullptr;
}
Scene* FindScene(std::string_view name) {
    return List() ? List()->Find(name) : nullptr;
}
Scene* KeepAliveScene() {
    return List() ? List()->keepAlive() : nullptr;
}
Scene* CreateScene(std::string name) {
    return List() ? List()->Create(std::move(name)) : nullptr;
}
// Without a world the name is dropped and no scene is made.
Scene* ReplaceScenes(std::string name) {
    return List() ? List()->ReplaceAll(std::move(name)) : nullptr;
}
// False covers three cases: no world, a scene that is not open, and the last open scene.
bool CloseScene(Scene* scene) {
    return List() && List()->Close(scene);
}
bool KeepAcrossScenes(SceneObject* object) {
    return List() && List()->KeepAcrossScenes(object);
}

}  // namespace engine
