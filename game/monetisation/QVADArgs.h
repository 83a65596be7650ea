// One ad event of the device SDK: the JSON form it arrives in, the record handed to listeners,
// and the names of its methods, types and pages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Lurix {

// The message as sent; every field is text, "" when missing.
struct QVAdBaseData {
    std::string ad_pid;
    std::string ad_adtype;
    std::string ad_adnet;
    std::string ad_date;
    std::string ad_event;

    // Nullopt for text that is not a JSON object; a field of another kind counts as missing.
    static std::optional<QVAdBaseData> Parse(const std::string& json);
};

struct QVADArgs {
    QVADArgs() = default;
    QVADArgs(std::string pid, std::string adtype, std::string adnet, std::string date,
             std::string eventMethod, int32_t event)
        : ad_pid(std::move(pid)),
          ad_adtype(std::move(adtype)),
          ad_adnet(std::move(adnet)),
          ad_date(std::move(date)),
          ad_eventMethod(std::move(eventMethod)),
          ad_event(event) {}

    std::string ad_pid;
    std::string ad_adtype;
    std::string ad_adnet;
    // The receive time, in units of 0.1 ms since the year 1 (UTC), as decimal text.
    std::string ad_date;
    std::string ad_eventMethod;
    // 1 shown, 2 clicked, 0 anything else.
    int32_t ad_event = 0;

    // The record of a message received now.
    static QVADArgs FromMessage(const QVAdBaseData& data);
    static std::string ReceiveTime();
};

struct QVADMethod {
    static constexpr const char* onAdLoadSucceeded = "onAdLoadSucceeded";
    static constexpr const char* onAdShow = "onAdShow";
    static constexpr const char* onAdClicked = "onAdClicked";
    static constexpr const char* onAdClosed = "onAdClosed";
    static constexpr const char* onRewarded = "onRewarded";
};

struct QVADType {
    static constexpr const char* TYPE_INTERSTITIAL = "interstitial";
    static constexpr const char* TYPE_VIDEO = "video";
};

struct QVADPage {
    static constexpr const char* PAGE_GIFT = "gift";
    static constexpr const char* PAGE_HOME = "home";
    static constexpr const char* PAGE_MAIN = "main";
    static constexpr const char* PAGE_SUCCESS = "success";
    static constexpr const char* PAGE_FAIL = "failed";
    static constexpr const char* PAGE_PAUSE = "pause";
    static constexpr const char* PAGE_EXIT = "exit";
    static constexpr const char* PAGE_LOADING = "loading";
    static constexpr const char* PAGE_OTHER = "other";
    static constexpr const char* PAGE_PASS = "pass";
    static constexpr const char* PAGE_SWITCHIN = "switchin";
    static constexpr const char* PAGE_APPOUT = "appout";
};

}  // namespace Lurix
