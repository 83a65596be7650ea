// The award messages of the home screen (update awards and the like).
#pragma once

#include <cstdint>

#include "game/shell/MPanel.h"

namespace Lurix {

enum class MessagePanelOpenType : int32_t { UpdateAward = 0 };

// The award a message shows and grants.
struct MessagePanelAwardStruct {
    MessagePanelAwardStruct() = default;
    MessagePanelAwardStruct(int32_t star, int32_t coin, int32_t ticket)
        : star(star), coin(coin), ticket(ticket) {}
    int32_t star = 0;
    int32_t coin = 0;
    int32_t ticket = 0;
};

class MMessagePanel : public MPanel {
    ENGINE_TYPE(MMessagePanel, MPanel)

    MMessagePanel() : MPanel("message_panel") {}
};

}  // namespace Lurix
