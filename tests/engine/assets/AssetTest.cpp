// Unloading what nothing references: orphaned holders go at once, destroyed assets only after
// the frame they were destroyed in, live assets never.
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "tests/support/EngineWorld.h"

namespace {

class AssetTest : public testing_support::EngineWorldTest {};

TEST_F(AssetTest, UnloadUnusedReleasesOrphansAndEarlierFramesDestroyedAssetsOnly) {
    auto orphan = std::make_shared<int>(7);
    std::weak_ptr<int> orphanWatch = orphan;
    engine::Asset::KeepOrphan(std::move(orphan));

    auto* live = engine::Asset::Create<engine::DataAsset>("live");
    auto* gone = engine::Asset::Create<engine::DataAsset>("gone");
    std::weak_ptr<engine::Object> goneWatch = gone->weak_from_this();
    engine::Object::DestroyImmediate(gone);

    engine::Asset::UnloadUnused();
    EXPECT_TRUE(orphanWatch.expired());
    EXPECT_FALSE(goneWatch.expired()) << "pointers taken this frame stay safe until it ends";
    RunFrames(1);
    engine::Asset::UnloadUnused();
    EXPECT_TRUE(goneWatch.expired());
    EXPECT_FALSE(live->isDestroyed()) << "a live asset belongs to whoever took it";
    engine::Object::DestroyImmediate(live);
}

}  // namespace
