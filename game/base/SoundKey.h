// Keys of the Audio table's clips: every sound the game plays is named here, once. Where one key
// serves several moments, its comment lists them.
#pragma once

#include <cstdint>

namespace Lurix::SoundKey {

// The press of any button.
inline constexpr int32_t kButtonClick = 10004;
// Coins counted into the purse (the level's win, the daily award).
inline constexpr int32_t kCoin = 10005;
// The shop opening.
inline constexpr int32_t kShopOpen = 10006;
// A water card changing its state.
inline constexpr int32_t kWaterState = 10009;
// Grass cleared from a card.
inline constexpr int32_t kGrass = 10010;
// A card sliding along the stock; preloaded with the level.
inline constexpr int32_t kCardSlide = 10012;
// The first step of the combo bar; steps 1 to 7 play kComboBase + step, longer combos stay on
// the seventh. Played alone it also refuses: a card that cannot be taken, a booster or a speed-up
// the player is short of.
inline constexpr int32_t kComboBase = 10013;
inline constexpr int32_t kComboSteps = 7;
// The wild card booster taking effect.
inline constexpr int32_t kWild = 10022;
// The undo booster taking effect.
inline constexpr int32_t kUndo = 10023;
// A level won: the win panel, the layout summary and the event's win panel.
inline constexpr int32_t kLevelWin = 10024;
// The loss panel opening.
inline constexpr int32_t kLevelLoss = 10025;
// A loading screen opening.
inline constexpr int32_t kLoadingOpen = 10026;
// A product unlocked by a building.
inline constexpr int32_t kProductUnlocked = 10028;
// A task started.
inline constexpr int32_t kTaskStart = 10032;
// A construction sped up.
inline constexpr int32_t kSpeedUp = 10033;
// A task completed; also a seven-day reward taken again.
inline constexpr int32_t kTaskComplete = 10034;
// A stock card drawn with no combo running, and the draw that breaks a combo.
inline constexpr int32_t kStockDraw = 10037;
inline constexpr int32_t kStockDrawBreak = 10038;
// A card flipping as it is dealt; preloaded with the level.
inline constexpr int32_t kCardFlip = 10039;
// A star earned on the win panel.
inline constexpr int32_t kStar = 10040;
// A treasure box of the level rewards opening.
inline constexpr int32_t kBox = 10041;
// The tool basket filling after a level.
inline constexpr int32_t kBasket = 10042;
// The construction sound that is followed, a moment later, by kBuildEcho.
inline constexpr int32_t kBuildWithEcho = 10045;
inline constexpr int32_t kBuildEcho = 10046;
// A construction without a timer finishing (a timed one played it on the click).
inline constexpr int32_t kBuildFinish = 10047;
// The lottery wheel: each spin, its start and its stop.
inline constexpr int32_t kLotterySpin = 10051;
inline constexpr int32_t kLotteryStart = 10052;
inline constexpr int32_t kLotteryStop = 10053;

}  // namespace Lurix::SoundKey
