// The desktop device SDK: agent calls onto the desktop ads and billing, outcomes as messages.
#include "engine/device/DesktopDeviceSide.h"

#include <openssl/rand.h>

#include <chrono>

#include "engine/device/DeviceRecord.h"
#include "engine/device/PurchaseSignature.h"

namespace engine {
namespace {

constexpr const char* kService = "sdk";

std::string ArgText(const Json& args, size_t index) {
    return args.is_array() && args.size() > index && args[index].is_string() ? args[index].get<std::string>()
                                                                             : std::string();
}

std::vector<std::string> SplitIds(const std::string& joined) {
    std::vector<std::string> ids;
    size_t start = 0;
    while (start <= joined.size() && !joined.empty()) {
        const size_t comma = joined.find(',', start);
        const size_t end = comma == std::string::npos ? joined.size() : comma;
        if (end > start) ids.push_back(joined.substr(start, end - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ids;
}

std::string RandomHex(size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    if (RAND_bytes(buffer.data(), static_cast<int>(bytes)) != 1) return "0";
    constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : buffer) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

}  // namespace

DesktopDeviceSide::DesktopDeviceSide(std::string agentClass)
    : agentClass_(std::move(agentClass)), orderPrefix_("DESKTOP." + RandomHex(8) + ".") {}

DesktopDeviceSide::~DesktopDeviceSide() {
    if (const auto ads = ads_.lock()) {
        ads->onLoaded -= onLoaded_;
        ads->onShown -= onShown_;
    }
    if (const auto billing = billing_.lock()) billing->onPurchase -= onPurchase_;
}

std::string DesktopDeviceSide::ResultText(PurchaseStatus status) {
    switch (status) {
        case PurchaseStatus::Purchased:
            return "true";
        case PurchaseStatus::Cancelled:
            return "cancel";
        case PurchaseStatus::Failed:
            return "false";
    }
    return "false";
}

void DesktopDeviceSide::HookAds() {
    Ads& ads = Ads::current();
    if (ads_.lock().get() == &ads) return;
    if (const auto old = ads_.lock()) {
        old->onLoaded -= onLoaded_;
        old->onShown -= onShown_;
    }
    ads_ = ads.weak_from_this();
    std::weak_ptr<DesktopDeviceSide> weak = weak_from_this();
    onLoaded_ = [weak](AdKind kind) {
        if (const auto self = weak.lock()) self->PostAdEvent(kind, "main", "onAdLoadSucceeded");
    };
    onShown_ = [weak](AdKind kind) {
        if (const auto self = weak.lock()) self->PostAdEvent(kind, "main", "onAdShow");
    };
    ads.onLoaded += onLoaded_;
    ads.onShown += onShown_;
}

void DesktopDeviceSide::HookBilling() {
    StoreBilling& billing = StoreBilling::current();
    if (billing_.lock().get() == &billing) return;
    if (const auto old = billing_.lock()) old->onPurchase -= onPurchase_;
    billing_ = billing.weak_from_this();
    std::weak_ptr<DesktopDeviceSide> weak = weak_from_this();
    onPurchase_ = [weak](const PurchaseResult& result) {
        if (const auto self = weak.lock()) self->OnPurchase(result);
    };
    billing.onPurchase += onPurchase_;
}

std::optional<Json> DesktopDeviceSide::CallStatic(const std::string& className, const std::string& method,
                                                  const Json& args) {
    if (className != agentClass_) return std::nullopt;
    // The game polls these; the record keeps what it asks for, not how often it looks.
    if (method != "getGeo" && method != "hasVideo") DeviceRecord::Write(kService, method, {{"args", args}});
    if (method == "onLoadAds") {
        HookAds();
        Ads::current().LoadRewardedVideo();
        Ads::current().LoadInterstitial();
        return Json();
    }
    if (method == "hasVideo") return Json(Ads::current().hasRewardedVideo());
    if (method == "showVideo") {
        Show(AdKind::RewardedVideo, ArgText(args, 0));
        return Json();
    }
    if (method == "showInterstitial") {
        Show(AdKind::Interstitial, ArgText(args, args.size() == 3 ? 2 : 0));
        return Json();
    }
    if (method == "showBanner") {
        Ads::current().ShowBanner();
        return Json();
    }
    if (method == "hideBanner") {
        Ads::current().HideBanner();
        return Json();
    }
    if (method == "getOnlineParam" || method == "getAreaCode") return Json("");
    if (method == "getCheckCtrl") return Json(true);
    if (method == "hasOffer") return Json(false);
    // Exit, native ads, offers and statistics: recorded, nothing to show on the desktop.
    return Json();
}

std::optional<Json> DesktopDeviceSide::CallActivity(const std::string& method, const Json& args) {
    DeviceRecord::Write(kService, "activity." + method, {{"args", args}});
    if (method == "init") {
        HookBilling();
        StoreBilling::current().Init(SplitIds(ArgText(args, 0)));
        return Json();
    }
    if (method == "buyItem") {
        HookBilling();
        StoreBilling::current().Buy(ArgText(args, 0));
        return Json();
    }
    if (method == "getGAID") return Json("00000000-0000-0000-0000-000000000000");
    return std::nullopt;
}

void DesktopDeviceSide::Show(AdKind kind, const std::string& page) {
    HookAds();
    std::weak_ptr<DesktopDeviceSide> weak = weak_from_this();
    auto done = [weak, kind, page](AdResult result) {
        const auto self = weak.lock();
        if (!self) return;
        if (kind == AdKind::RewardedVideo && result == AdResult::Completed) {
            self->PostAdEvent(kind, page, "onRewarded");
        }
        self->PostAdEvent(kind, page, "onAdClosed");
        // The device SDK keeps an ad of each kind ready.
        if (kind == AdKind::RewardedVideo) {
            Ads::current().LoadRewardedVideo();
        } else {
            Ads::current().LoadInterstitial();
        }
    };
    if (kind == AdKind::RewardedVideo) {
        Ads::current().ShowRewardedVideo(page, std::move(done));
    } else {
        Ads::current().ShowInterstitial(page, std::move(done));
    }
}

void DesktopDeviceSide::PostAdEvent(AdKind kind, const std::string& page, const char* event) const {
    if (kind == AdKind::Banner) return;
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    const Json message{{"ad_pid", page},
                       {"ad_adtype", kind == AdKind::RewardedVideo ? "video" : "interstitial"},
                       {"ad_adnet", "desktop"},
                       {"ad_date", std::to_string(millis)},
                       {"ad_event", event}};
    Post(DeviceMessageKind::SdkMessage, message.dump());
}

void DesktopDeviceSide::OnPurchase(const PurchaseResult& result) {
    const std::string text = ResultText(result.result);
    std::string message = std::to_string(result.count) + "," + text + "|" + result.productId;
    if (result.result == PurchaseStatus::Purchased) {
        PurchaseRecord record{result.productId, orderPrefix_ + std::to_string(++orders_), text};
        message += "|" + record.orderId + "|" + PurchaseSignature::Sign(record);
    }
    Post(DeviceMessageKind::PurchaseResult, std::move(message));
}

}  // namespace engine
