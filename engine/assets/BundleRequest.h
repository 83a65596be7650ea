// A request for a bundle by address and version. An address with a scheme (http, https, file)
// is downloaded into the bundle cache unless that version is cached already; a plain path (the
// install package) is opened where it is. Results change only in Net::Poll, like web requests,
// except that a bundle served from the cache or the package is done at once. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Hash128.h"
#include "engine/assets/ZipArchive.h"

namespace engine {

class Bundle;
class WebRequest;

class BundleRequest {
    struct Private {};

  public:
    static std::shared_ptr<BundleRequest> Get(std::string address, Hash128 version);
    // As above; a download that takes longer than timeoutSeconds (0: no limit) fails as a network
    // error. With the content's size from the manifest (0: unknown) a bundle that unpacks to more
    // is damaged, found before more than that is held.
    static std::shared_ptr<BundleRequest> Get(std::string address, Hash128 version, double timeoutSeconds,
                                              uint64_t contentBytes = 0);

    BundleRequest(Private, std::string address, Hash128 version);
    ~BundleRequest();
    BundleRequest(const BundleRequest&) = delete;
    BundleRequest& operator=(const BundleRequest&) = delete;

    const std::string& address() const { return address_; }
    const Hash128& version() const { return version_; }
    bool servedFromCache() const { return fromCache_; }

    bool isDone() const;
    float progress() const;
    bool isNetworkError() const;
    bool isHttpError() const;
    // Received but no usable bundle (damaged or no zip); the damaged cache file is removed.
    bool isBundleError() const;
    const std::string& error() const;
    // The opened bundle once done without error; taken by the first caller.
    std::shared_ptr<Bundle> TakeBundle();
    // Stops a running download and lets go of an untaken bundle (unloading it with its assets).
    void Dispose();

  private:
    void OpenFrom(const std::string& path, bool removeOnFailure) const;
    void Finish() const;

    std::string address_;
    Hash128 version_;
    ZipLimits limits_;
    std::shared_ptr<WebRequest> download_;
    mutable std::shared_ptr<Bundle> bundle_;
    mutable std::string error_;
    mutable bool done_ = false;
    mutable bool networkError_ = false;
    mutable bool bundleError_ = false;
    bool fromCache_ = false;
};

}  // namespace engine
