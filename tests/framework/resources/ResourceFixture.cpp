// Resource fixture.
#include "tests/framework/resources/ResourceFixture.h"

#include <filesystem>

#include "framework/core/V.h"
#include "framework/core/VGameMachine.h"
#include "framework/resources/VClientSetting.h"
#include "framework/resources/VFirstLoadingPanel.h"
#include "framework/resources/VLoadingState.h"
#include "framework/resources/VSceneLoadModule.h"
#include "framework/ui/VUIModule.h"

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
    WaitForLaunch();
    LoadManifests();
}

void ResourceTest::WaitForLaunch() {
    // The boot runs the launch loader under the loading state; the tests start once it is over.
    // The loading panel opens before the cache decision, so no trunk state yet does not mean the
    // launch is over: it is over once the launch's loading state has come and gone.
    bool launchSeen = false;
    ASSERT_TRUE(RunUntil(
        [&launchSeen] {
            const auto machine = V::GameMachine();
            const auto scenes = V::SceneLoaderModule();
            if (machine && std::dynamic_pointer_cast<VLoadingState>(machine->trunkState())) launchSeen = true;
            return launchSeen && !machine->trunkState() && scenes && !scenes->currentLoader();
        },
        600))
        << "the launch load did not end";
    // The game closes the boot's loading panel once its first scene is there; the tests start
    // with it closed, so only their own panels are on screen.
    if (const auto ui = V::UIModule()) {
        if (ui->IsPanelWillOpened<VFirstLoadingPanel>()) ui->ClosePanel<VFirstLoadingPanel>(true);
    }
}

void ResourceTest::LoadManifests() {
    auto manifests = V::Pool<VManifestPool>();
    ASSERT_TRUE(manifests);
    // The launch loader has usually loaded them already.
    if (manifests->folder2manifestDict().size() == 3) return;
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
