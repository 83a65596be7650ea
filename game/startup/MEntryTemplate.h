// The entry object as the launch manager creates it: the game entry, the template UI camera
// and the template canvas (portrait 1080 x 1920) that every panel copies; and the launcher.
#pragma once

namespace engine {
class SceneObject;
class TypeInfo;
}  // namespace engine

namespace Lurix {

// Builds the entry object in the active scene and returns it.
engine::SceneObject* BuildEntryObject();
// The same with an entry of another type deriving from the game entry (tests swap modules so).
engine::SceneObject* BuildEntryObject(const engine::TypeInfo& entryType);

// Creates the launcher, kept across scenes, which builds the entry object in its next late step
// and again after every restart. Returns the launcher's object.
engine::SceneObject* StartGame();

}  // namespace Lurix
