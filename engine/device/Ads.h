// The ads service of the device: rewarded videos and interstitials (load, has, show with a result
// callback) and a banner (show, hide), with events for each step. The desktop build uses DesktopAds;
// tests put a RecordingAds in its place with SetCurrent.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace engine {

enum class AdKind : uint8_t { RewardedVideo, Interstitial, Banner };
// Completed: watched to the end (a rewarded video earns its reward); Skipped: closed before the
// end; Failed: nothing was shown (none loaded, or the service could not show one).
enum class AdResult : uint8_t { Completed, Skipped, Failed };

const char* AdKindName(AdKind kind);
const char* AdResultName(AdResult result);

// Held through a shared pointer (SetCurrent takes one): answers due at a later device poll reach
// the service only while someone still holds it.
class Ads : public std::enable_shared_from_this<Ads> {
  public:
    using ShowCallback = std::function<void(AdResult result)>;

    virtual ~Ads() = default;

    // Asks for an ad to be ready; onLoaded tells when it is.
    virtual void LoadRewardedVideo() = 0;
    virtual bool hasRewardedVideo() const = 0;
    // Shows the loaded video for a placement (a name the record keeps); the callback (may be
    // empty) gets the result on the main thread, never inside this call. Showing uses the ad up.
    virtual void ShowRewardedVideo(const std::string& placement, ShowCallback done) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool hasInterstitial() const = 0;
    // The same for an interstitial: Completed once it was closed, Failed when none was shown.
    virtual void ShowInterstitial(const std::string& placement, ShowCallback done) = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool isBannerShown() const = 0;

    // An ad of that kind is ready.
    Event<AdKind> onLoaded;
    // An ad of that kind went on screen.
    Event<AdKind> onShown;
    // An ad of that kind is over, with its result; raised just before the show's callback.
    Event<AdKind, AdResult> onFinished;

    // The service in use; a DesktopAds until one is set.
    static Ads& current();
    // Null puts a fresh desktop service back.
    static void SetCurrent(std::shared_ptr<Ads> service);

  protected:
    // Raises onFinished, then calls done.
    void Finish(AdKind kind, AdResult result, const ShowCallback& done);
};

}  // namespace engine
