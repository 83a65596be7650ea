// The farm scene.
#include "game/home/MHomeScene.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MHomeScene, "Lurix.MHomeScene")

engine::Camera* MHomeScene::camera() const { return nullptr; }

void MHomeScene::DoFocus() {}

}  // namespace Lurix
