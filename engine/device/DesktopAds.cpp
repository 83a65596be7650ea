// Desktop ads: the video overlay with its countdown, the banner strip and the JSON-lines record.
#include "engine/device/DesktopAds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/device/DeviceBridge.h"
#include "engine/device/DeviceOverlay.h"
#include "engine/device/DeviceRecord.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"

namespace engine {
namespace {

constexpr const char* kService = "ads";

std::optional<AdResult> ParseResult(const std::string& name) {
    for (AdResult r : {AdResult::Completed, AdResult::Skipped, AdResult::Failed}) {
        if (name == AdResultName(r)) return r;
    }
    return std::nullopt;
}

DesktopAds::Settings ReadSettings(const std::string& path) {
    DesktopAds::Settings settings;
    const auto text = Files::ReadAllText(path);
    if (!text) return settings;
    const Json json = Json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        Log::Error("DesktopAds: " + path + " is not a JSON object");
        return settings;
    }
    settings.automatic = json.value("auto", false);
    if (const auto result = ParseResult(json.value("result", std::string("completed")))) {
        settings.automaticResult = *result;
    } else {
        Log::Error("DesktopAds: " + path + ": result is completed, skipped or failed");
    }
    // Lengths are clamped so a typo cannot hold the game behind an overlay for long.
    auto seconds = [&](const char* key, float fallback) {
        const Json& v = json.contains(key) ? json[key] : Json();
        return v.is_number() ? std::clamp(v.get<float>(), 0.0f, 60.0f) : fallback;
    };
    settings.videoSeconds = seconds("video_seconds", settings.videoSeconds);
    settings.interstitialSeconds = seconds("interstitial_seconds", settings.interstitialSeconds);
    return settings;
}

}  // namespace

DesktopAds::DesktopAds() = default;
DesktopAds::DesktopAds(Settings settings) : settings_(settings) {}

DesktopAds::~DesktopAds() {
    if (showing_) {
        if (SceneObject* o = showing_->overlay.get()) {
            if (auto* overlay = o->GetComponent<DeviceOverlay>()) overlay->Close();
        }
    }
    if (SceneObject* banner = banner_.get()) Object::Destroy(banner);
}

std::string DesktopAds::settingsPath() {
    return Application::persistentDataPath() + "/ads.json";
}

std::string DesktopAds::recordPath() {
    return DeviceRecord::PathOf(kService);
}

const DesktopAds::Settings& DesktopAds::settings() {
    if (!settings_) settings_ = ReadSettings(settingsPath());
    return *settings_;
}

void DesktopAds::Later(std::function<void()> call) {
    DeviceBridge::RunOnUiThread([weak = weak_from_this(), call = std::move(call)] {
        if (const auto self = weak.lock()) call();
    });
}

bool DesktopAds::isShowing() const {
    // An overlay that went with its world leaves nothing to wait for.
    return showing_ && showing_->overlay.get() != nullptr;
}

void DesktopAds::LoadRewardedVideo() {
    Load(AdKind::RewardedVideo);
}

void DesktopAds::LoadInterstitial() {
    Load(AdKind::Interstitial);
}

void DesktopAds::Load(AdKind kind) {
    const bool rewarded = kind == AdKind::RewardedVideo;
    DeviceRecord::Write(kService, rewarded ? "LoadRewardedVideo" : "LoadInterstitial");
    bool& ready = rewarded ? rewardedReady_ : interstitialReady_;
    bool& loading = rewarded ? rewardedLoading_ : interstitialLoading_;
    if (ready || loading) return;
    loading = true;
    Later([this, kind, &ready, &loading] {
        loading = false;
        ready = true;
        DeviceRecord::Write(kService, "Loaded", {{"kind", AdKindName(kind)}});
        onLoaded.Invoke(kind);
    });
}

void DesktopAds::ShowRewardedVideo(const std::string& placement, ShowCallback done) {
    Show(AdKind::RewardedVideo, placement, std::move(done));
}

void DesktopAds::ShowInterstitial(const std::string& placement, ShowCallback done) {
    Show(AdKind::Interstitial, placement, std::move(done));
}

void DesktopAds::Show(AdKind kind, const std::string& placement, ShowCallback done) {
    const bool rewarded = kind == AdKind::RewardedVideo;
    DeviceRecord::Write(kService, rewarded ? "ShowRewardedVideo" : "ShowInterstitial",
                        {{"placement", placement}});
    if (showing_ && !isShowing()) showing_.reset();
    bool& ready = rewarded ? rewardedReady_ : interstitialReady_;

    std::optional<AdResult> answer;
    std::string why;
    if (showing_) {
        answer = AdResult::Failed;
        why = "another ad is on screen";
    } else if (!ready) {
        answer = AdResult::Failed;
        why = "nothing loaded";
    } else if (settings().automatic || World::Current() == nullptr) {
        ready = false;
        answer = settings().automatic ? settings().automaticResult : AdResult::Completed;
        why = "automatic";
    }
    if (answer) {
        Later([this, kind, placement, done = std::move(done), result = *answer, why] {
            DeviceRecord::Write(kService, "Result",
                                {{"kind", AdKindName(kind)},
                                 {"placement", placement},
                                 {"result", AdResultName(result)},
                                 {"reason", why}});
            if (result != AdResult::Failed) onShown.Invoke(kind);
            Finish(kind, result, done);
        });
        return;
    }

    ready = false;
    showing_ = Showing{kind, placement, std::move(done), {}};
    OpenOverlay(kind);
    if (!isShowing()) {
        ShowCallback pending = std::move(showing_->done);
        showing_.reset();
        Later([this, kind, pending = std::move(pending)] { Finish(kind, AdResult::Failed, pending); });
        return;
    }
    onShown.Invoke(kind);
}

void DesktopAds::OpenOverlay(AdKind kind) {
    const bool rewarded = kind == AdKind::RewardedVideo;
    DeviceOverlay* overlay = DeviceOverlay::Open(DeviceOverlay::kObjectName, OverlayPalette::night());
    if (overlay == nullptr) return;
    showing_->overlay = overlay->sceneObject();

    overlay->AddText("title", {0, 640}, {1000, 120}, rewarded ? "Rewarded video" : "Advertisement", 80,
                     OverlayPalette::cream());
    // The "video": a screen with the countdown in it and a bar that fills as it plays.
    overlay->AddPanel("screen", {0, 120}, {920, 560}, OverlayPalette::ink());
    Text* countdown = overlay->AddText("countdown", {0, 140}, {600, 360}, "", 260, OverlayPalette::gold());
    auto* progress =
        overlay->AddPanel("progress", {0, -130}, {920, 24}, OverlayPalette::gold())->GetComponent<Image>();
    progress->setType(ImageType::Filled);
    progress->setFillMethod(FillMethod::Horizontal);
    progress->setFillAmount(0);
    Text* note =
        overlay->AddText("note", {0, -260}, {1000, 80}, rewarded ? "Watch to the end for the reward" : "", 44,
                         OverlayPalette::gray());

    Button* skip = nullptr;
    if (rewarded) {
        skip = overlay->AddButton("skip", {0, -520}, {360, 130}, "Skip", OverlayPalette::gray(),
                                  [this] { Answer(AdResult::Skipped); });
    }
    Button* close = overlay->AddButton("close", {0, -520}, {360, 130}, "Close", OverlayPalette::green(),
                                       [this] { Answer(AdResult::Completed); });
    close->sceneObject()->SetActive(false);

    const float length = rewarded ? settings().videoSeconds : settings().interstitialSeconds;
    const float start = Time::unscaledTime();
    Handle<Text> countdownHandle(countdown);
    Handle<Image> progressHandle(progress);
    Handle<Text> noteHandle(note);
    Handle<Button> skipHandle(skip);
    Handle<Button> closeHandle(close);
    auto update = [=] {
        const float elapsed = Time::unscaledTime() - start;
        const float remaining = length - elapsed;
        if (remaining > 0) {
            if (Text* t = countdownHandle.get())
                t->setText(std::to_string(static_cast<int>(std::ceil(remaining))));
            if (Image* p = progressHandle.get()) p->setFillAmount(length > 0 ? elapsed / length : 1);
            return;
        }
        if (Text* t = countdownHandle.get()) t->setText("");
        if (Image* p = progressHandle.get()) p->setFillAmount(1);
        if (Text* n = noteHandle.get(); n != nullptr && rewarded) n->setText("Reward earned");
        if (Button* s = skipHandle.get()) s->sceneObject()->SetActive(false);
        if (Button* c = closeHandle.get()) c->sceneObject()->SetActive(true);
    };
    update();
    overlay->onFrame = update;
}

void DesktopAds::Answer(AdResult result) {
    if (!showing_) return;
    Showing showing = std::move(*showing_);
    showing_.reset();
    DeviceRecord::Write(kService, "Result",
                        {{"kind", AdKindName(showing.kind)},
                         {"placement", showing.placement},
                         {"result", AdResultName(result)}});
    if (SceneObject* o = showing.overlay.get()) {
        if (auto* overlay = o->GetComponent<DeviceOverlay>()) overlay->Close();
    }
    Finish(showing.kind, result, showing.done);
}

void DesktopAds::ShowBanner() {
    DeviceRecord::Write(kService, "ShowBanner");
    if (banner_.get() != nullptr) return;
    DeviceOverlay* overlay =
        DeviceOverlay::Open(kBannerName, Color::clear(), DeviceOverlay::kSortingOrder - 1);
    if (overlay == nullptr) return;
    banner_ = overlay->sceneObject();
    overlay->AddPanel("bar", {0, -885}, {1080, 150}, OverlayPalette::ink())
        ->GetComponent<Image>()
        ->setRaycastTarget(false);
    overlay->AddText("label", {0, -885}, {1000, 120}, "Banner", 56, OverlayPalette::cream());
}

void DesktopAds::HideBanner() {
    DeviceRecord::Write(kService, "HideBanner");
    if (SceneObject* banner = banner_.get()) {
        banner->SetActive(false);
        Object::Destroy(banner);
    }
    banner_.reset();
}

bool DesktopAds::isBannerShown() const {
    return banner_.get() != nullptr;
}

}  // namespace engine
