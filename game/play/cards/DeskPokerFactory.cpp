/*
 * Turns a layout row into the desk card object of its kind. A single switch maps the row's type to
 * a maker function, and both creators and the yes/no query go through it, so they agree on which
 * kinds make a card. NewDeskPoker builds a card tied to no play and logs why a kind is refused.
 * CreactDeskPoker adds the view from the play's factory and links the card to its game.
 */
#include "game/play/cards/DeskPokerFactory.h"

#include <string>

#include "framework/core/V.h"
#include "game/play/MPlayGame.h"
#include "game/play/cards/MUIGrassDeskPoker.h"
#include "game/play/cards/MUIIncreaseDeskPoker.h"
#include "game/play/cards/MUIKeyDeskPoker.h"
#include "game/play/cards/MUILocksetDeskPoker.h"
#include "game/play/cards/MUISpecialDeskPoker.h"
#include "game/play/cards/MUISunDeskPoker.h"
#include "game/play/cards/MUIWaterDeskPoker.h"
#include "game/play/cards/MUIWaterLockDeskPoker.h"

namespace Lurix {

namespace {

using Maker = std::shared_ptr<MUIDeskPoker> (*)(const std::shared_ptr<LayoutRowData>&, int32_t,
                                                std::shared_ptr<MPokerView>);

// Each instantiation has the same signature, so a plain function pointer can stand for the choice
// of class and the caller needs no switch of its own.
template <class Card>
std::shared_ptr<MUIDeskPoker> Make(const std::shared_ptr<LayoutRowData>& row, int32_t value,
                                   std::shared_ptr<MPokerView> view) {
    return std::make_shared<Card>(row, value, std::move(view));
}

// The one place a card kind picks its class; a wild card and an unknown number make none.
Maker MakerOf(uint8_t type) {
    switch (static_cast<EPokerType>(type)) {
        case EPokerType::Normal:
            return &Make<MUIDeskPoker>;
        case EPokerType::Grass:
            return &Make<MUIGrassDeskPoker>;
        case EPokerType::Lockset:
            return &Make<MUILocksetDeskPoker>;
        case EPokerType::Key:
            return &Make<MUIKeyDeskPoker>;
        case EPokerType::Water:
            return &Make<MUIWaterDeskPoker>;
        case EPokerType::LockedByWater:
            return &Make<MUIWaterLockDeskPoker>;
        case EPokerType::Sun:
            return &Make<MUISunDeskPoker>;
        // The four reward kinds share one class, which tells them apart later by its own card
        // type.
        case EPokerType::GetItems:
        case EPokerType::GetPokers:
        case EPokerType::GetSales:
        case EPokerType::GetPiggyCoin:
            return &Make<MUISpecialDeskPoker>;
        case EPokerType::Increase:
            return &Make<MUIIncreaseDeskPoker>;
        case EPokerType::Wild:
            return nullptr;
    }
    // Reached by a number that matches no enumerator, since the type comes from the row as a raw
    // byte.
    return nullptr;
}

}  // namespace

std::shared_ptr<MUIDeskPoker> NewDeskPoker(const std::shared_ptr<LayoutRowData>& row, int32_t value,
                                           std::shared_ptr<MPokerView> view) {
    // A null row gives null without a log line; only a refused kind is logged.
    if (!row) return nullptr;
    const Maker make = MakerOf(row->type);
    if (make) return make(row, value, std::move(view));
    if (static_cast<EPokerType>(row->type) == EPokerType::Wild) {
        V::LogError("桌面万能牌？？");
    } else {
        V::LogError("未知类型的牌：" + std::to_string(row->type));
    }
    return nullptr;
}

bool MakesDeskPoker(uint8_t type) {
    return MakerOf(type) != nullptr;
}

std::shared_ptr<MUIDeskPoker> MUIDeskPoker::CreactDeskPoker(MPlayGame& game,
                                                            const std::shared_ptr<LayoutRowData>& row,
                                                            int32_t value) {
    const Maker make = row ? MakerOf(row->type) : nullptr;
    if (!make) return NewDeskPoker(row, value, nullptr);  // logs why
    // Without a view factory the card gets a null view, the same as a direct NewDeskPoker call may
    // pass.
    auto card = make(row, value, MPlayGame::viewFactory ? MPlayGame::viewFactory() : nullptr);
    // The link is weak, so a card never keeps its play alive, and it is set after construction, so
    // a card's constructor cannot reach the game.
    card->_game = game.weak_from_this();
    return card;
}

}  // namespace Lurix
