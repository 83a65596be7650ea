// Asset ownership.
#include "engine/assets/Asset.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {
namespace {

// Owns live assets through shared pointers in one process-wide registry. Adopt adds an asset to
// the live list, and DestroyNow moves it to the graveyard, stamped with the frame number. The
// graveyard does not empty on its own: Purge runs inside Adopt, DestroyNow and UnloadUnused, and
// drops the entries stamped with another frame.
struct Registry {
    std::vector<std::shared_ptr<Asset>> live;
    // Destroyed assets keep their memory until a later frame, so pointers taken this frame stay safe.
    std::vector<std::pair<int32_t, std::shared_ptr<Asset>>> graveyard;
    std::vector<std::shared_ptr<void>> orphans;

    void Purge() {
        const int32_t frame = Time::frameCount();
        std::erase_if(graveyard, [frame](const auto& entry) { return entry.first != frame; });
    }
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

ENGINE_TYPE_DEFINE(Asset, "Engine.Asset")

void Asset::Adopt(std::shared_ptr<Asset> asset) {
    auto& r = registry();
    r.Purge();
    r.live.push_back(std::move(asset));
}

void Asset::DestroyNow() {
    OnDestroy();
    MarkDestroyed();
    auto& r = registry();
    r.Purge();
    const auto it =
        std::find_if(r.live.begin(), r.live.end(), [this](const auto& a) { return a.get() == this; });
    // An asset that is not in the live list is just marked destroyed. Otherwise its pointer is
    // moved, not dropped, which keeps this object's memory valid while the call finishes.
    if (it != r.live.end()) {
        r.graveyard.emplace_back(Time::frameCount(), std::move(*it));
        r.live.erase(it);
    }
}

size_t Asset::liveCount() {
    return registry().live.size();
}

std::vector<Asset*> Asset::LiveAssets() {
    std::vector<Asset*> out;
    for (const auto& asset : registry().live) out.push_back(asset.get());
    return out;
}

void Asset::KeepOrphan(std::shared_ptr<void> keepAlive) {
    if (keepAlive) registry().orphans.push_back(std::move(keepAlive));
}

void Asset::ReleaseOrphans() {
    registry().orphans.clear();
}

size_t Asset::UnloadUnused() {
    auto& r = registry();
    const size_t before = r.orphans.size() + r.graveyard.size();
    r.orphans.clear();
    // Assets destroyed in this frame keep their memory until it ends.
    r.Purge();
    // Two orphans and three graveyard entries, one of them from this frame, make 5 before and 1
    // after, so 4 is returned.
    return before - r.graveyard.size();
}

}  // namespace engine
