// Text constants of the device SDK's offer wall: the entry type of HalcySDKUtil::ShowTaskOffer and
// the window event of HalcySdk::StatisticalWindowEvent. Nothing in the game passes them yet.
#pragma once

namespace Lurix {

// Holds the fixed texts for the offer wall's entry types and window events. The texts do not
// follow from the constant names by one rule: ONE_TASK is "oneTask" and GAME_OVER is "gameover",
// so refer to the constant and do not rebuild its text. The members are plain character pointers,
// so compare them by content, not with ==.
struct TaskEnterType {
    static constexpr const char* UN_KNOW = "un_know";
    static constexpr const char* OFFER = "offer";
    static constexpr const char* MORE = "more";
    static constexpr const char* ONE_TASK = "oneTask";
    static constexpr const char* SDK_ICON = "skd_icon";
    static constexpr const char* GAME_OVER = "gameover";
    static constexpr const char* GAME_START = "gamestart";
    static constexpr const char* SHOP = "shop";
    static constexpr const char* SDK_NATIVE = "sdk_native";
    static constexpr const char* SDK_BANNER = "sdk_banner";
    static constexpr const char* SDK_INTERSTITIAL = "sdk_interstitial";
    static constexpr const char* OFFER_ON_MORE = "offer_on_more";
    static constexpr const char* OFFER_ON_GAME_OVER = "offer_on_gameover";
    static constexpr const char* OFFER_ON_GAME_START = "offer_on_gamestart";
    static constexpr const char* OFFER_ON_SHOP = "offer_on_shop";
};

// Its unknown value is "unKnow", not the "un_know" of TaskEnterType, so the two are not
// interchangeable.
struct TaskWindowEventType {
    static constexpr const char* UN_KONW = "unKnow";
    static constexpr const char* PRE_SHOW_WINDOW = "Pre_ShowWindow";
    static constexpr const char* PRE_CLICK_VIDEO = "Pre_ClickVideo";
    static constexpr const char* PRE_CLICK_OFFER = "Pre_ClickOffer";
    static constexpr const char* PRE_CLICK_CLOSE = "Pre_ClickClose";
    static constexpr const char* PRE_SHOW_WINDOW_NO_TASK = "Pre_ShowWindow_NoTask";
};

}  // namespace Lurix
