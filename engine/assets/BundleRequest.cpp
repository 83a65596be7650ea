// Bundle requests.
#include "engine/assets/BundleRequest.h"

#include <filesystem>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleCache.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

// Brings a bundle from a plain path, the cache or a download to the same set of result fields. Get
// picks the source: a plain path or a usable cache file is opened at once through OpenFrom,
// otherwise a download into the cache path starts. Its end is noticed by asking: the state getters
// and TakeBundle call Finish, which opens the file or records the error once. This is why the
// const methods change mutable fields.
bool HasScheme(const std::string& address) {
    const size_t colon = address.find("://");
    // "://x" has nothing before the colon and counts as a plain path.
    return colon != std::string::npos && colon > 0;
}

}  // namespace

std::shared_ptr<BundleRequest> BundleRequest::Get(std::string address, Hash128 version) {
    return Get(std::move(address), version, 0);
}

std::shared_ptr<BundleRequest> BundleRequest::Get(std::string address, Hash128 version, double timeoutSeconds,
                                                  uint64_t contentBytes) {
    auto request = std::make_shared<BundleRequest>(Private{}, std::move(address), version);
    // Must be set before OpenFrom runs, which hands these limits to Bundle::Open.
    request->limits_ = ZipLimits::ForContent(contentBytes);
    // The parameter was moved into the request above, so the address is read from the request from
    // here on.
    const std::string& where = request->address_;
    if (!HasScheme(where)) {
        if (Files::FileExists(where)) {
            request->OpenFrom(where, false);
        } else {
            request->done_ = true;
            request->networkError_ = true;
            request->error_ = "Cannot read file " + where;
        }
        return request;
    }
    const std::string cached = BundleCache::PathFor(where, version);
    if (Files::FileExists(cached)) {
        request->fromCache_ = true;
        request->OpenFrom(cached, true);
        if (!request->bundleError_) return request;
        // A damaged cache entry is downloaded again.
        request->done_ = false;
        // Together with done_ these resets undo what OpenFrom recorded; with done_ still true,
        // Finish would return early and never open the new download.
        request->bundleError_ = false;
        request->error_.clear();
        request->fromCache_ = false;
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(cached).parent_path(), ec);
    request->download_ = WebRequest::Download(where, cached);
    request->download_->setTimeout(timeoutSeconds);
    request->download_->Send();
    return request;
}

BundleRequest::BundleRequest(Private, std::string address, Hash128 version)
    : address_(std::move(address)), version_(version) {}

BundleRequest::~BundleRequest() {
    Dispose();
}

void BundleRequest::OpenFrom(const std::string& path, bool removeOnFailure) const {
    done_ = true;
    std::string why;
    bundle_ = Bundle::Open(path, &why, limits_);
    if (!bundle_) {
        bundleError_ = true;
        error_ = "Bundle file is damaged: " + why;
        // Deleting a damaged cache file makes the next Get download it instead of finding it
        // again; for a plain path Get passes false, so the package's file stays.
        if (removeOnFailure) Files::DeleteFile(path);
    }
}

void BundleRequest::Finish() const {
    if (done_ || !download_ || !download_->isDone()) return;
    done_ = true;
    if (download_->isNetworkError() || download_->isHttpError()) {
        // Stays false for an HTTP failure, which isHttpError reads from download_ instead.
        networkError_ = download_->isNetworkError();
        error_ = download_->error();
        return;
    }
    // Address and version do not change after construction, so this is the same path Get gave the
    // download.
    OpenFrom(BundleCache::PathFor(address_, version_), true);
}

bool BundleRequest::isDone() const {
    Finish();
    return done_;
}

float BundleRequest::progress() const {
    if (isDone()) return 1.0f;
    return download_ ? download_->downloadProgress() : 0.0f;
}

bool BundleRequest::isNetworkError() const {
    return isDone() && networkError_;
}
bool BundleRequest::isHttpError() const {
    return isDone() && download_ && download_->isHttpError();
}
bool BundleRequest::isBundleError() const {
    return isDone() && bundleError_;
}

const std::string& BundleRequest::error() const {
    Finish();
    return error_;
}

std::shared_ptr<Bundle> BundleRequest::TakeBundle() {
    Finish();
    // The move leaves bundle_ null: a second call returns null, and Dispose no longer unloads a
    // bundle the caller has taken.
    return std::move(bundle_);
}

void BundleRequest::Dispose() {
    // Both pointers are reset, so the destructor may run this again after an explicit call. A
    // request disposed while downloading never becomes done, as Finish needs download_.
    if (download_) {
        download_->Dispose();
        download_.reset();
    }
    if (bundle_) {
        bundle_->Unload(true);
        bundle_.reset();
    }
}

}  // namespace engine
