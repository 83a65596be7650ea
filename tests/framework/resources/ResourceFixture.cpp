// Resource fixture.
#include "tests/framework/resources/ResourceFixture.h"

#include <filesystem>

#include "framework/core/V.h"
#include "framework/resources/VClientSetting.h"

namespace Lurix {

void ResourceTest::SetUp() {
    EntryTest::SetUp();
    VLoadModule::ResetForTests();
    VClientSetting::ResetForTests();
}

void ResourceTest::TearDown() {
    EntryTest::TearDown();
    VLoadModule::ResetForTests();
    VClientSetting::ResetForTests();
}

void ResourceTest::BootWithContent() {
    std::filesystem::copy(std::filesystem::path(ZUVU_TEST_PACKAGE_DIR) / "StreamingAssets" / "android",
                          package / "android", std::filesystem::copy_options::recursive);
    Boot();
    LoadManifests();
}

void ResourceTest::LoadManifests() {
    auto manifests = V::Pool<VManifestPool>();
    ASSERT_TRUE(manifests);
    manifests->GetAllManifest();
    ASSERT_TRUE(RunUntil([&] { return manifests->folder2manifestDict().size() == 3; }, 60))
        << "manifests did not load";
}

std::shared_ptr<VLoadModule> ResourceTest::load() {
    return V::LoadModule();
}
std::shared_ptr<VPoolModule> ResourceTest::pools() {
    return V::PoolModule();
}

}  // namespace Lurix
