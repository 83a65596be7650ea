// Panels one feature closes, reopens or asks about without including the feature that holds them:
// each slot holds the panel's type, filled by the startup before main. An empty slot names no panel,
// so whatever goes through it finds nothing, as for a panel never registered.
#pragma once

#include "engine/core/TypeInfo.h"

namespace Lurix {

struct MPanelSlots {
    // Plain pointers, constant-initialised to null, so no order of initialisation can undo the
    // startup's filling.

    // The in-play screen: the shop opened over it hides it while it shows.
    static inline const engine::TypeInfo* gaming = nullptr;
    // The level's card table, which the loaders and the event levels open over the level background.
    static inline const engine::TypeInfo* play = nullptr;
    // The level background, opened under a level from wherever one is started.
    static inline const engine::TypeInfo* gameBackground = nullptr;
    // The level entry, opened from the note's challenges and the tool basket.
    static inline const engine::TypeInfo* gameEntry = nullptr;
    // A level's reward pop-up: going home from a level closes it.
    static inline const engine::TypeInfo* levelReward = nullptr;
    // The note's expert sale: buying the note's expert pass closes it.
    static inline const engine::TypeInfo* noteExpertSale = nullptr;
    // The seven-day login: a video watched while it is open books nothing into the video groups,
    // and an event level's start closes it.
    static inline const engine::TypeInfo* sevenDayLogin = nullptr;
    // A level's settlement screens and the wild-card offer: the loaders create them ahead of a
    // level and going home closes the settlement's.
    static inline const engine::TypeInfo* balanceWin = nullptr;
    static inline const engine::TypeInfo* balanceLoss = nullptr;
    static inline const engine::TypeInfo* buyWildPoker = nullptr;
    // The ad removal's shop panel: the message closed over it after the purchase restarts the game.
    static inline const engine::TypeInfo* banAd = nullptr;
    // The card-back styles, opened from the settings.
    static inline const engine::TypeInfo* pokerBackStyle = nullptr;
    // Not a panel: the level's own scene, which the loading screens tell apart from the farm's.
    static inline const engine::TypeInfo* gamingScene = nullptr;

    // Whether the scene is the level's own.
    static bool IsGamingScene(const engine::Reflected* scene) {
        return scene != nullptr && gamingScene != nullptr && scene->GetType().Is(*gamingScene);
    }
};

}  // namespace Lurix
