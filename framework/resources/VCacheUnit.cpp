// Cache units.
#include "framework/resources/VCacheUnit.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleRequest.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/core/V.h"
#include "framework/core/VConfig.h"
#include "framework/data/EPlayerPrefs.h"

namespace Lurix {

namespace {
// A device that already has a valid cache does not wait long for the server.
constexpr double kTimeoutWithValidCache = 10;
}  // namespace

// maxFailCount_ becomes cacheCount, the number of attempts left, and construction starts no
// request: the owner calls DoCahe for that.
VCacheUnit::VCacheUnit(std::string manifestFolder_, std::string assetName_, std::string url_,
                       int32_t maxFailCount_, engine::Hash128 version)
    : manifestFolder(std::move(manifestFolder_)),
      assetName(std::move(assetName_)),
      url(std::move(url_)),
      hash128(version),
      cacheCount(maxFailCount_) {}

VCacheUnit::~VCacheUnit() {
    Dispose();
}

void VCacheUnit::DoCahe() {
    // A finished request also stays here, so another attempt needs Dispose first; until then a
    // repeated call costs no attempt.
    if (_webRequest) return;
    --cacheCount;
    const auto config = V::GameConfig();
    const bool requestMode = config && config->assets_update_mode == EUpdateMode::Request;
    double timeout = 0;
    // The short timeout needs all three: an address with "http" in it, a mode other than Request,
    // and a stored valid manifest version. Otherwise 0 is passed.
    if (url.find("http") != std::string::npos && !requestMode &&
        engine::KeyValueStore::HasKey(ToString(EPlayerPrefs::Valid_full_manifest_version_code))) {
        timeout = kTimeoutWithValidCache;
    }
    _webRequest = engine::BundleRequest::Get(url, hash128, timeout);
}

bool VCacheUnit::isDone() const {
    return _webRequest && _webRequest->isDone();
}

bool VCacheUnit::isNetError() const {
    return _webRequest && (_webRequest->isNetworkError() || _webRequest->isHttpError());
}

float VCacheUnit::progress() const {
    return _webRequest ? _webRequest->progress() : 0.0f;
}

// The first successful call takes the bundle out of the request and keeps it, so later calls
// return true at once. False means either still loading or failed; isDone tells them apart.
bool VCacheUnit::HasBundle() {
    if (_bundle) return true;
    if (!_webRequest || !_webRequest->isDone()) return false;
    const bool failed =
        _webRequest->isNetworkError() || _webRequest->isHttpError() || _webRequest->isBundleError();
    if (!failed) {
        _bundle = _webRequest->TakeBundle();
    } else {
        V::LogError("Lurix.VCacheUnit> 加载资源 url " + url + " error " + _webRequest->error());
    }
    return static_cast<bool>(_bundle);
}

engine::Object* VCacheUnit::GetAsset() {
    return _bundle ? _bundle->LoadAsset(assetName) : nullptr;
}

void VCacheUnit::PutOffRetry(double now) {
    // The wait is 0.1 s after the first failure, then 0.2, 0.4 and so on; the eighth would give
    // 12.8 and is cut to 10. Capping the exponent at 30 keeps the power finite however many
    // failures add up.
    const double delay = kFirstRetryDelay * std::pow(2.0, std::min(failures, 30));
    ++failures;
    retryAt = now + std::min(delay, kMaxRetryDelay);
}

void VCacheUnit::Dispose() {
    if (_bundle) {
        _bundle->Unload(false);
        _bundle.reset();
    }
    if (_webRequest) {
        _webRequest->Dispose();
        _webRequest.reset();
    }
}

}  // namespace Lurix
