// One file to put into the engine's bundle cache: its address and version, the attempts left,
// the running request, and the bundle opened from it when its asset is wanted.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Hash128.h"

namespace engine {
class Bundle;
class BundleRequest;
class Object;
}  // namespace engine

namespace Lurix {

class VCacheUnit {
  public:
    VCacheUnit(std::string manifestFolder_, std::string assetName_, std::string url_, int32_t maxFailCount_,
               engine::Hash128 version);
    ~VCacheUnit();
    VCacheUnit(const VCacheUnit&) = delete;
    VCacheUnit& operator=(const VCacheUnit&) = delete;

    // Starts a download (one attempt) unless one runs.
    void DoCahe();
    bool isDone() const;
    bool isNetError() const;
    float progress() const;
    // Opens the bundle of a finished request without error (logged otherwise).
    bool HasBundle();
    // The asset named assetName from the opened bundle; null without one.
    engine::Object* GetAsset();
    template <class T>
    T* GetAsset() {
        return dynamic_cast<T*>(GetAsset());
    }
    // Unloads the bundle (what was taken from it stays) and lets go of the request.
    void Dispose();
    // After a failed attempt: the next one waits, twice as long after each failure up to a cap,
    // so a failing server is not asked again at once. now and the result in unscaled seconds.
    void PutOffRetry(double now);
    bool canRetry(double now) const { return now >= retryAt; }
    static constexpr double kFirstRetryDelay = 0.1;
    static constexpr double kMaxRetryDelay = 10;

    const std::string manifestFolder;
    const std::string assetName;
    const std::string url;
    const engine::Hash128 hash128;
    int32_t cacheCount;
    int32_t failures = 0;
    double retryAt = 0;

    const std::shared_ptr<engine::BundleRequest>& webRequest() const { return _webRequest; }

  private:
    std::shared_ptr<engine::BundleRequest> _webRequest;
    std::shared_ptr<engine::Bundle> _bundle;
};

}  // namespace Lurix
