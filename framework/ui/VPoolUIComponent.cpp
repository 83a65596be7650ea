// Pooled UI component: taking the copy, resetting it under its parent, giving it back.
#include "framework/ui/VPoolUIComponent.h"

#include "framework/core/V.h"
#include "framework/resources/VPools.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(VPoolUIComponent, "Lurix.VPoolUIComponent")

VPoolUIComponent::VPoolUIComponent(const std::string& templatePath, engine::SceneObject* parent)
    : _templatePath(templatePath) {
    engine::SceneObject* instance = nullptr;
    if (const auto pool = V::Pool<VComponentPool>()) instance = pool->GetInstance(templatePath);
    _fromPool = instance != nullptr;
    Wrap(instance);
    if (instance == nullptr) return;
    if (parent != nullptr) instance->SetLayerRecursively(parent->layer());
    if (instance->parent() != parent) instance->SetParent(parent, true);
    if (engine::RectTransform* rect = _recttransform.get()) {
        rect->setAnchoredPosition(engine::Vector2(0, 0));
        rect->setLocalScale(engine::Vector3(1, 1, 1));
        rect->setLocalEulerAngles(engine::Vector3());
        instance->SetActive(true);
    }
}

void VPoolUIComponent::DoDestroy() {
    if (engine::SceneObject* instance = _sceneobject.get(); instance != nullptr && _fromPool) {
        if (const auto pool = V::Pool<VComponentPool>()) pool->RetrieveInstance(instance, destroyInstance());
    }
    _sceneobject = nullptr;
    _recttransform = nullptr;
    _view = nullptr;
    VUIComponent::DoDestroy();
}

}  // namespace Lurix
