// The update award: after an app update a letter flies in and opens on an amount of stars, coins
// or tickets; confirming marks the version and grants and saves them at once, then flies them to
// the counters (coins land after 0.5 s, stars and tickets after 1.5 s) and closes after 2 s.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "game/base/EItem.h"
#include "game/base/MPanel.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Lurix {

class MArchiveModule;
class MessagePanelView;

enum class MessagePanelOpenType : int32_t { UpdateAward = 0 };

struct MessagePanelAwardStruct {
    int32_t star = 0;
    int32_t coin = 0;
    int32_t ticket = 0;
};

class MMessagePanel : public MPanel {
    ENGINE_TYPE(MMessagePanel, MPanel)

  public:
    MMessagePanel() : MPanel("message_panel") {}

    // Whether the version's present was given: its mark ends a "~" section of the statistics text.
    static bool IsVersionAwarded(const std::string& marks, const std::string& version);

    std::vector<std::string> PreLoadComponents(const VArgs& args) override;
    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Opened() override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;
    void Closed() override;
    void OnClickConfirmButton();

  private:
    struct Counts {
        int32_t star = 0;
        int32_t coin = 0;
        int32_t ticket = 0;
    };
    Counts CurrentCounts() const;
    void UpdateRewardEvent(EItem item, int32_t amount) const;
    void OnGoldChange(EItem key, int32_t oldNum, int32_t newNum);
    void OnStarChange(EItem key, int32_t oldNum, int32_t newNum);
    void OnTicketChange(EItem key, int32_t oldNum, int32_t newNum);
    void TypeCount(const engine::Handle<engine::Text>& label,
                   const engine::Handle<engine::RectTransform>& bar, int32_t count);
    void Subscribe(bool on);
    void PlayLetter();
    // After delay seconds of unscaled time, unless the panel is gone by then.
    void After(float delay, std::function<void()> action);

    MessagePanelView* _view = nullptr;
    std::shared_ptr<MArchiveModule> _archive;
    MessagePanelOpenType _openType = MessagePanelOpenType::UpdateAward;
    MessagePanelAwardStruct _award;
    int32_t _key = 0;
    bool _subscribed = false;
    // On the archive's gold, stars and tickets while subscribed.
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace Lurix
