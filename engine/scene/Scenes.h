// engine/scene: scenes, the open-scene list with its active scene and the keep-alive scene,
// and plain functions over the current world's scenes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object/Scene.h"
#include "engine/scene/SceneList.h"
#include "engine/scene/SceneLoad.h"

namespace engine {

class SceneObject;

// Each is null or false without a world.
Scene* ActiveScene();
bool SetActiveScene(Scene* scene);
int32_t OpenSceneCount();
Scene* OpenSceneAt(int32_t index);
Scene* FindScene(std::string_view name);
Scene* KeepAliveScene();
// An empty scene opened beside the others.
Scene* CreateScene(std::string name);
// An empty scene in place of all open scenes; objects kept across scenes survive.
Scene* ReplaceScenes(std::string name);
bool CloseScene(Scene* scene);
// Keeps a root object alive when the open scenes are replaced.
bool KeepAcrossScenes(SceneObject* object);

}  // namespace engine
