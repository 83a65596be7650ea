// A reward card (items, stock cards, a sale or piggy-bank coins): face up from the start, it plays
// on any hand card once uncovered, pays its reward through the play and goes to the discard pile;
// undo takes the reward back. An items or a sale card's reward also flies into the in-play
// screen's drawer as icons, which the card keeps to fly them back on its undo.
#pragma once

#include <vector>

#include "engine/object/Handle.h"
#include "game/play/MUIPoker.h"

namespace engine {
class Image;
}

namespace Lurix {

class MUISpecialDeskPoker : public MUIDeskPoker {
    ENGINE_TYPE(MUISpecialDeskPoker, MUIDeskPoker)

    using MUIDeskPoker::MUIDeskPoker;

    void DoDespel() override;
    void UnDespel() override;

    // Items and sale cards show their reward in the drawer; stock-card and coin cards do not.
    bool showsInDrawer() const;
    // An items card shows its item's picture once per item (the event's currency as the Monthly
    // event's seed while that event is open); a sale card one picture of the offer.
    std::optional<DrawerReward> drawerReward() const override;
    // The icons its collection put in the drawer, until its undo takes them back.
    const std::vector<engine::Handle<engine::Image>>& drawerIcons() const { return _drawerIcons; }

  private:
    std::vector<engine::Handle<engine::Image>> _drawerIcons;
};

}  // namespace Lurix
