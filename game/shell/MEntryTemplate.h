// The entry object as the launch manager creates it: the game entry, the template UI camera
// and the template canvas (portrait 1080 x 1920) that every panel copies.
#pragma once

namespace engine {
class SceneObject;
}

namespace Lurix {

// Builds the entry object in the active scene and returns it.
engine::SceneObject* BuildEntryObject();

}  // namespace Lurix
