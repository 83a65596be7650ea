// The paid way to play again from a result panel: the win panel's next level (expert ladder) and
// the loss panel's retry. One ticket pays, else the level's entry price in coins, else a video
// that grants tickets, else the shop; then the level's panels close and the next play loads.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "framework/core/VArgs.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Lurix {

class VLogic;
class VPanel;
class MBalanceLossPanel;
class MBalanceWinPanel;

enum class EContinuePay : int32_t { Ticket, Coins, Video, Shop };

class MPaidContinue {
  public:
    static constexpr float kFlySeconds = 1.5f;
    static constexpr float kPressSeconds = 1.0f;
    static constexpr int32_t kTicketVideo = 1011;

    struct Member {
        // The result panel that owns the chain (the shop's calling panel).
        VPanel* owner = nullptr;
        // The loss panel's retry (counts the retry for the interstitials).
        bool retry = false;
        // Both of the panel's buttons on or off while a ticket flies.
        std::function<void(bool)> setInteractable;
        // The press effect of the member's button.
        std::function<void()> showPress;
        // The ticket strip's fly-in effect, as a ticket pays.
        std::function<void()> showTicketEffect;
        // Where the paying ticket flies from (the ticket strip's icon; after a video, the
        // member's own start point) and to (the member's button).
        engine::Handle<engine::Transform> ticketFrom;
        engine::Handle<engine::Transform> videoFrom;
        engine::Handle<engine::Transform> button;
    };

    // One click of the member's button; which way it paid (Shop: nothing was paid).
    static EContinuePay Click(const Member& member);
    // The result panels' members: the loss panel's retry and the win panel's next level, each
    // with its view's ticket icon, button, map button and effects.
    static Member Retry(MBalanceLossPanel& panel);
    static Member NextLevel(MBalanceWinPanel& panel);
    // Closes the level's panels and loads the ladder's current level.
    static void StartNextPlay();
    // The cost shown on the button: the ticket sprite and "1" with tickets, else the coin sprite
    // and the price (plain or grouped in thousands).
    static std::pair<std::string, std::string> Cost(int32_t tickets, int32_t price, bool groupedPrice);
    // The entry price of the finished play's level.
    static int32_t Price();
    // Writes a cost (sprite name, text) into the button's cost image and text.
    static void ShowCost(const VPanel& panel, engine::Image* image, engine::Text* text,
                         const std::pair<std::string, std::string>& cost);
    // A widget's place on the screen, seen through the panel's camera; the origin without them.
    static engine::Vector3 ScreenPoint(const VPanel& panel, const engine::Transform* widget);
    // Runs step after seconds of unscaled time while owner lives: the result panels' timelines.
    static void After(const std::weak_ptr<VLogic>& owner, float seconds, std::function<void()> step);
};

}  // namespace Lurix
