// Item keys shared by every reward, price and counter; the Item table's row keys.
#pragma once

#include <cstdint>

namespace Lurix {

enum class EItem : int32_t {
    GOLD = 10001,
    STAR = 10002,
    WILD_POKER = 10003,
    ADD_FIVE_POKER = 10004,
    UNDO_PROP = 10005,
    REPERTORY_POKER = 10006,
    TICKET = 10007,
    LEVEL_REWARD_KEY = 10008,
    LOTTERY = 10009,
    FESTIVAL_ITEM = 10010,
    ENERGY = 10011,
    HALCY_SEED = 10012,
    DOREDOZ_MASTER1 = 10013,
    DOREDOZ_MASTER2 = 10014,
    ENERGETIC1 = 10015,
    ENERGETIC2 = 10016,
    UNDO_REDUCE = 10017,
    FIVE_REDUCE = 10018,
    WILD_REDUCE = 10019,
    WATER_DROPS = 10020,
    SUPER_LOTTERY_ONE = 10021,
    SUPER_LOTTERY_FIVE = 10022,
};

}  // namespace Lurix
