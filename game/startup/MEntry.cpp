// The game's entry.
#include "game/startup/MEntry.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/Analytics.h"
#include "engine/device/RemoteConfig.h"
#include "engine/device/SocialLogin.h"
#include "engine/platform/SystemInfo.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "framework/core/V.h"
#include "framework/resources/VSceneModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/HalcySDKUtil.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/MLevelModule.h"
#include "game/base/MNotificationModule.h"
#include "game/base/MOpenModule.h"
#include "game/base/MPoolModule.h"
#include "game/base/MRateModule.h"
#include "game/base/MSegABTestModule.h"
#include "game/base/MSegmengtModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/MUIModule.h"
#include "game/events/MActivityModule.h"
#include "game/events/MActivityOpenModule.h"
#include "game/events/MFestivalModule.h"
#include "game/events/MMonthlyModule.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/guide/MGuideDesignEventModule.h"
#include "game/guide/MGuideModule.h"
#include "game/guide/panels/MGuidePanel.h"
#include "game/home/MBuildingModule.h"
#include "game/home/MCropModule.h"
#include "game/home/MHomeLoader.h"
#include "game/home/MHomeScene.h"
#include "game/home/MTaskModule.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/levels/panels/MPausePanel.h"
#include "game/monetisation/HalcySdk.h"
#include "game/monetisation/MFBModule.h"
#include "game/monetisation/MIncentiveVideoModule.h"
#include "game/monetisation/MIntestitialAdModule.h"
#include "game/monetisation/MPiggyModule.h"
#include "game/monetisation/MSaleModule.h"
#include "game/rewards/MLevelRewardModule.h"
#include "game/rewards/MLotteryModule.h"
#include "game/rewards/MSevenDayLoginModule.h"
#include "game/rewards/MSuperLotteryModule.h"
#include "game/rewards/MToolBasketModule.h"
#include "game/startup/MSceneLoadModule.h"

namespace Lurix {

// Drives the game from start to its first scene. OnEntryStarted sets the device-wide physics,
// quality and input state, AddAllModules supplies the modules that the other methods look up
// through V, and LaunchComplete starts the device services and leads to EnterFirstScene, directly
// or through the tutorial panel. After that OnFrame polls slowly and OnPause handles the return to
// a level. Module lookups are mostly tested for null, so a missing module skips its own step and
// not the rest.
ENGINE_TYPE_DEFINE(MEntry, "Lurix.MEntry")

int32_t MEntry::ChooseQualityLevel(int32_t processorMHz, int32_t cores, int32_t memoryMB) {
    // All three tests must pass, and memory must be strictly above 5120: 2500 MHz, 5 cores and
    // 6144 MB give 3, while the same device with 5120 MB falls through to 2.
    if (processorMHz >= 2500 && cores >= 5 && memoryMB > 5120) return 3;
    // Speed and cores no longer count here: 2047 MB gives 1, and 2048 MB gives 2 even on a slow
    // processor.
    return memoryMB < 2048 ? 1 : 2;
}

void MEntry::OnEntryStarted() {
    using engine::Physics;
    using engine::PhysicsSpace;
    // Collisions start from nothing: every pair of layers is ignored, in both the 2D and the 3D
    // space. A new layer therefore collides with nothing until it gets an exception below.
    for (int32_t a = 0; a < Physics::kLayers; ++a) {
        for (int32_t b = 0; b < Physics::kLayers; ++b) {
            Physics::IgnoreLayerCollision(a, b, true, PhysicsSpace::TwoD);
            Physics::IgnoreLayerCollision(a, b, true, PhysicsSpace::ThreeD);
        }
    }
    // The one exception, for 3D only. It has to follow the loops, which would otherwise switch
    // this pair off again.
    Physics::IgnoreLayerCollision(MDefine::Layer_Player, MDefine::Layer_Wall, false, PhysicsSpace::ThreeD);
    VEntry::OnEntryStarted();
    engine::QualitySettings::SetQualityLevel(ChooseQualityLevel(engine::SystemInfo::processorFrequency(),
                                                                engine::SystemInfo::processorCount(),
                                                                engine::SystemInfo::systemMemorySize()));
    engine::Analytics::Initialize();
    engine::Input::setMultiTouchEnabled(false);
}

void MEntry::OnFrame() {
    VEntry::OnFrame();
    // The base class runs on every frame; only the polls below are thinned out. The gate counts
    // frames, not time: about once a second at 60 frames a second, every two seconds at 30.
    if (engine::Time::frameCount() % 60 != 0) return;
    // The device country, until it is known; once it is, the segment's remote properties may be due.
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (archive && archive->userCountry().empty()) {
        // An empty answer leaves the archive untouched, so the question is asked again at the next
        // poll.
        const std::string country = HalcySDKUtil::GetGeo();
        if (!country.empty()) {
            archive->setUserCountry(country);
            // The send belongs to the poll that obtains the country; while the archive holds a
            // country, this whole branch is skipped.
            const auto segment = V::Module<MSegmengtModule>();
            if (MScene::Current<MHomeScene>() && segment && segment->hasSegmengtRow())
                segment->SendFirebaseProperty();
        }
    }
    const auto monthly = V::Module<MMonthlyModule>();
    if (MScene::Current<MHomeScene>() && monthly && monthly->monthlyIsOpen()) monthly->CountDownResetAll();
}

void MEntry::OnPause(bool pause) {
    VEntry::OnPause(pause);
    // Only the return matters, and only while the home scene is current; going to the background
    // ends here, after the base class has been told.
    if (pause || !MScene::Current<MHomeScene>()) return;
    // A level left for another application comes back to its pause dialog.
    const auto ui = V::UIModule();
    // The gaming panel being open is what tells a level in play from the rest of the home scene.
    const auto gaming = ui ? ui->GetPanel<MGamingPanel>() : nullptr;
    if (!gaming || !gaming->isOpened()) return;
    ui->ClosePanel<MGamingPanel>(false);
    ui->OpenPanel<MPausePanel>();
}

void MEntry::OnGetATTResult(bool enable) {
    engine::SocialLogin::current().SetTrackingEnabled(enable);
}

void MEntry::LaunchComplete() {
    VEntry::LaunchComplete();
    HalcySingleton<HalcySdk>::Instance().InitSDKPlanformAD();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    // Runs only when the archive exists and its next level is still the first.
    if (archive && archive->nextLevel() == 1) {
        if (const auto design = V::Module<MGuideDesignEventModule>()) design->NewDesign(1);
    }
    // The flag is static, so a second entry in the same process does not initialise the social
    // login again.
    if (!FBInit) {
        engine::SocialLogin::current().Init();
        FBInit = true;
    }
    const auto guide = V::Module<MGuideModule>();
    const auto ui = V::UIModule();
    // The callback captures this entry, so the entry must still exist when the panel opens.
    // Without the guide module, an active tutorial or the UI module, the scene is entered at once
    // in the other branch.
    if (guide && guide->inGuide() && ui) {
        // The tutorial shows first; the home scene loads once its panel is open.
        ui->OpenPanel<MGuidePanel>(true, [this](VPanel*) { EnterFirstScene(); });
    } else {
        EnterFirstScene();
    }
    // Remote values only refine table defaults; the launch goes on whatever the fetch does.
    try {
        engine::RemoteConfig::Fetch([](bool fetched) {
            if (fetched) engine::RemoteConfig::Activate();
        });
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("Remote configuration fetch failed: ") + e.what());
    } catch (...) {
        engine::Log::Exception("Remote configuration fetch failed: unknown exception");
    }
    // Reached whether or not the fetch threw, as both handlers above log and go on. The
    // advertising part of the same object was started at the top of this method.
    HalcySingleton<HalcySdk>::Instance().Init();
}

void MEntry::EnterFirstScene() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    const int32_t key = archive ? archive->PreviousMainScene() : kDefaultHomeScene;
    const auto scenes = V::SheetData<SceneSheetData>();
    std::shared_ptr<SceneRowData> row = scenes->GetRowData(key);
    // A recorded key with no row falls back to the default: if 10007 were recorded but absent from
    // the table, the error is logged and 10001 is looked up. When the key is already 10001 there
    // is no second lookup.
    if (!row && key != kDefaultHomeScene) {
        V::LogError("找不到场景配置 " + std::to_string(key) + "，改用 " + std::to_string(kDefaultHomeScene));
        row = scenes->GetRowData(kDefaultHomeScene);
    }
    if (!row) V::LogError("找不到场景配置 " + std::to_string(kDefaultHomeScene));
    // The loader and the scene receive only the row's raw pointer, so this member keeps the row
    // alive for them.
    _homeSceneRow = row;
    _homeLoader = std::make_shared<MHomeLoader>(row.get());
    // The scene is built from the loader, so the loader has to be made first; both then go to the
    // launch together.
    _homeScene = std::make_shared<MHomeScene>(_homeLoader, row.get());
    V::Launch2Scene(_homeLoader, _homeScene, nullptr);
}

void MEntry::Initialize() {
    VEntry::Initialize();
    if (const auto statistics = V::Module<MStatisticsModule>())
        statistics->SendFunnelEvent(EFunnelType::start);
}

void MEntry::AddAllModules() {
    VEntry::AddAllModules();
    // The player archive is loaded, or made new, before the first game module is constructed. Keep
    // it at the head when adding modules.
    AddModule(VArchiveModule::LoadStoredOrNew<MArchiveModule>());
    // The game modules are handed over in exactly this order. A module left out here makes its
    // V::Module lookup come back empty, which callers such as OnFrame treat as a feature to skip.
    AddModule(std::make_shared<MPoolModule>());
    AddModule(std::make_shared<MSegmengtModule>());
    AddModule(std::make_shared<MSegABTestModule>());
    AddModule(std::make_shared<MTaskModule>());
    AddModule(std::make_shared<MBuildingModule>());
    AddModule(std::make_shared<MCropModule>());
    AddModule(std::make_shared<MLevelModule>());
    AddModule(std::make_shared<MOpenModule>());
    AddModule(std::make_shared<MActivityOpenModule>());
    AddModule(std::make_shared<MGuideModule>());
    AddModule(std::make_shared<MUIModule>());
    AddModule(std::make_shared<MSceneLoadModule>());
    AddModule(std::make_shared<MFBModule>());
    AddModule(std::make_shared<MSaleModule>());
    AddModule(std::make_shared<MGuideDesignEventModule>());
    AddModule(std::make_shared<MIncentiveVideoModule>());
    AddModule(std::make_shared<MPiggyModule>());
    AddModule(std::make_shared<MSevenDayLoginModule>());
    AddModule(std::make_shared<MIntestitialAdModule>());
    AddModule(std::make_shared<MNotificationModule>());
    AddModule(std::make_shared<MLevelRewardModule>());
    AddModule(std::make_shared<MLotteryModule>());
    AddModule(std::make_shared<MSuperLotteryModule>());
    AddModule(std::make_shared<MToolBasketModule>());
    AddModule(std::make_shared<MActivityModule>());
    AddModule(std::make_shared<MStatisticsModule>());
    AddModule(std::make_shared<MFestivalModule>());
    AddModule(std::make_shared<MMonthlyModule>());
    AddModule(std::make_shared<MZuvuNoteModule>());
    AddModule(std::make_shared<MRateModule>());
}

}  // namespace Lurix
