// Input and alpha for a whole subtree: whether its widgets react (interactable), whether they
// take raycasts at all (blocks raycasts; off lets pointers through to what lies below), and an
// alpha multiplied into everything drawn below it.
#pragma once

#include "engine/object/Component.h"
#include "engine/object/DrawnVersion.h"

namespace engine {

class CanvasGroup : public Component {
    ENGINE_TYPE(CanvasGroup, Component)
    CanvasGroup() = default;

    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { drawn::Set(alpha_, alpha); }
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    // Groups above this one no longer count for its subtree.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool on) { drawn::Set(ignoreParentGroups_, on); }

    // Over the enabled groups on the object and its ancestors.
    static bool AllowsInteraction(const SceneObject* object);
    static bool AllowsRaycasts(const SceneObject* object);
    static float AlphaOf(const SceneObject* object);

  protected:
    void CloneInto(Component& copy, const CloneMap& map) const override;
    // Drawing and raycasts look for the groups above every graphic.
    bool marksObject() const override { return true; }

  private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
