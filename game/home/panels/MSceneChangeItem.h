// The arrow over the farm scene's change point that takes the player to the other farm scene.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "game/base/MPoolUIComponent.h"

namespace Lurix {

// An item gets its scene key, three angles and image name once, at construction, and its creator
// must then read targetObject(): null means that no change point was found, and MSceneTipsPanel
// destroys such an item instead of adding it to its drive list.
class MHomeScene;
class MHomeLoader;

class MSceneChangeItem : public MPoolUIComponent {
    ENGINE_TYPE(MSceneChangeItem, MPoolUIComponent)

    static constexpr const char* kTemplateName = "scene_change_item";
    static constexpr float kSwitchDelay = 0.5f;

    MSceneChangeItem(engine::SceneObject* parent, int32_t key, const engine::Vector3& rootAngle,
                     const engine::Vector3& imgAngle, const engine::Vector3& textAngle,
                     const std::string& imgName);

    int32_t key() const { return _key; }
    engine::SceneObject* targetObject() const { return _targetObj.get(); }

    void OnIconButtonClick();
    void DoLateUpdate() override;
    void DoDestroy() override;

  private:
    int32_t _key = 0;
    engine::Handle<engine::SceneObject> _targetObj;
    // Weak, so the arrow does not keep the scene alive; lock and test it before use.
    std::weak_ptr<MHomeScene> _homeScene;
    engine::Subscription _clickSubscription;
};

}  // namespace Lurix
