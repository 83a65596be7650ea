// The in-play screen's drawer of picked-up items and sales: a strip that slides open while icons
// fly in from a collected reward card, and slides closed once the last one has landed. Undoing a
// collection sends its icons back to the card's place, fading out, and the strip closes ranks.
// Landed icons are children of the drawer image, in strip order; flying ones children of the
// screen's root.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Image.h"

namespace Lurix {

class MGamingDrawer {
  public:
    static constexpr float kSlot = 130;
    static constexpr float kSlotY = 50;
    static constexpr float kOpenSeconds = 0.6f;
    static constexpr float kFlySeconds = 1;
    static constexpr float kBackDelay = 0.4f;
    static constexpr float kBackStagger = 0.2f;

    // root: the screen's root; drawer: the strip image, closed at its laid-out anchored x;
    // itemTemplate: the icon copied for each picked-up item; uiScale: the screen's scale.
    void Bind(engine::RectTransform* root, engine::RectTransform* drawer, engine::Image* itemTemplate,
              float uiScale);
    bool bound() const { return _drawer && _root && _itemTemplate; }

    // count icons showing sprite fly from the point from (the root's local space); the new icons.
    std::vector<engine::Handle<engine::Image>> Collect(const engine::UiSpritePtr& sprite, int32_t count,
                                                       const engine::Vector3& from);
    // Those icons fly back to the point to (the root's local space) and fade out.
    void Remove(const std::vector<engine::Handle<engine::Image>>& images, const engine::Vector3& to);
    // Closed and empty at once.
    void Clear();

    // --- state read by the screen and the tests ---
    const std::vector<engine::Handle<engine::Image>>& collectItems() const { return _collectItems; }
    const std::vector<engine::Handle<engine::Image>>& removeItems() const { return _removeItems; }
    // The icons landed in the strip, in strip order.
    std::vector<engine::Image*> landed() const;
    // The anchored x of the strip when closed, and whether it is opening or open.
    float closedX() const { return _closedX; }
    bool opening() const { return _openDrawerTweener && !_openDrawerTweener->isBackwards(); }
    engine::RectTransform* drawerRect() const { return _drawer.get(); }
    // The anchored position of landed slot i of n.
    engine::Vector2 SlotPosition(int32_t i, int32_t n) const;

  private:
    void Open();
    void CloseWhenIdle();
    void Land(engine::Image* icon);
    // Every landed icon to its slot of n; every icon still flying re-aimed at its slot.
    void Relay(int32_t n);
    void FlyIn(engine::Image* icon, const engine::Vector3& to);
    engine::Vector3 FlightBase(int32_t n) const;

    engine::Handle<engine::RectTransform> _root;
    engine::Handle<engine::RectTransform> _drawer;
    engine::Handle<engine::Image> _itemTemplate;
    float _uiScale = 1;
    float _closedX = 0;
    engine::TweenPtr _openDrawerTweener;
    std::vector<engine::Handle<engine::Image>> _collectItems;
    std::map<engine::Image*, engine::TweenPtr> _image2JumpTweenerDict;
    std::vector<engine::Handle<engine::Image>> _removeItems;
};

}  // namespace Lurix
