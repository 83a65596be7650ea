// The game's launch loader.
#include "game/startup/MLaunchLoader.h"

#include <charconv>
#include <cmath>
#include <tuple>

#include "engine/assets/BundleManifest.h"
#include "engine/device/Analytics.h"
#include "framework/core/V.h"
#include "framework/core/VDefine.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VClientSetting.h"
#include "framework/resources/VLoadModule.h"
#include "framework/resources/VManifestPool.h"
#include "game/base/HalcySDKUtil.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/MLevelModule.h"
#include "game/base/MOpenModule.h"
#include "game/base/MRateModule.h"
#include "game/base/MSegABTestModule.h"
#include "game/base/MSegmengtModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/MTools.h"
#include "game/base/tables/ItemSheetData.h"
#include "game/events/MActivityModule.h"
#include "game/events/MActivityOpenModule.h"
#include "game/events/MFestivalModule.h"
#include "game/events/MMonthlyModule.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/guide/MGuideModule.h"
#include "game/home/MBuildingModule.h"
#include "game/home/MCropModule.h"
#include "game/home/MTaskModule.h"
#include "game/monetisation/MIncentiveVideoModule.h"
#include "game/rewards/MLevelRewardModule.h"
#include "game/rewards/MSevenDayLoginModule.h"

namespace Lurix {

// Requests the launch's table bundles and, once loading completes, brings the player's archive and
// the game's modules to a playable state. LoadAllStaticData notes each requested path in
// staticDataList, and LoadComplete later drains that list to release the bundles. The completion
// steps share no other field of this class: they pass their results on through the archive, so
// their order in LoadComplete decides what the later ones read. The static helpers do the
// selection and arithmetic without touching the archive.
ENGINE_TYPE_DEFINE(MLaunchLoader, "Lurix.MLaunchLoader")

namespace {

// Calls a launch step on a registered module; a module missing from the registry is skipped. What
// a step returns is for its other callers.
template <class T, class R>
void Step(R (T::*step)()) {
    // T is deduced from the member pointer, so naming the method also picks the module to look up.
    // A method inherited from a base class would deduce the base, and the registry would be asked
    // for that type instead.
    if (const auto module = V::Module<T>()) ((*module).*step)();
}

}  // namespace

// Keeps the manifest's order. The prefix is tested on the bare name, before the folder is put in
// front, and "/layout/" needs both slashes, so a name that merely contains the word layout is
// still selected.
std::vector<std::string> MLaunchLoader::SelectTableBundles(const std::string& folder,
                                                           const std::vector<std::string>& bundleNames) {
    std::vector<std::string> out;
    for (const auto& name : bundleNames) {
        // Layouts load per level with the level loading panel.
        if (name.starts_with(VDefine::xlsx_asset_folder) && name.find("/layout/") == std::string::npos)
            out.push_back(folder + "/" + name);
    }
    return out;
}

bool MLaunchLoader::IsNewLoginDay(engine::DateTime now, engine::DateTime lastOpen) {
    // Only a date past the last one counted: a clock moved back and forth again counts no day.
    const auto date = [](engine::DateTime t) { return std::tuple(t.year(), t.month(), t.day()); };
    // Tuples compare year first, then month, then day: month 2 day 1 is later than month 1 day 31
    // of the same year, although its day is smaller. Two times on the same date compare equal, so
    // the hour plays no part.
    return date(now) > date(lastOpen);
}

void MLaunchLoader::ReturnUnplayedEntry() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive) return;
    const UnplayedEntry owed = archive->unplayedEntry();
    // Only a record with both values zero means nothing is owed. A level with num 0 goes on, to be
    // logged and cleared without a payment.
    if (owed.level == 0 && owed.num == 0) return;
    V::LogWarning("the entry paid for level " + std::to_string(owed.level) +
                  " was not played; given back: item " + std::to_string(owed.item) + " x" +
                  std::to_string(owed.num));
    // The refund and the clearing of the record both come before the one save. Clearing it keeps
    // the next launch from finding the same entry and paying it back a second time.
    if (owed.num > 0) archive->ModifyItemNum(owed.item, owed.num, false);
    archive->setUnplayedEntry({});
    archive->SaveAll();
}

// With the base at 4000, a stored 12 is reported as "4012", while a stored 4012 is already above
// the base and stays as it is.
std::string MLaunchLoader::SideLevelProgress(bool monthlyOpen, int32_t festivalCurLevel) {
    if (!monthlyOpen) return "0";
    // Older archives kept the Monthly level without its ladder's base.
    const int32_t level = festivalCurLevel <= MDefine::MONTHLY_LEVEL_INDEX
                              ? festivalCurLevel + MDefine::MONTHLY_LEVEL_INDEX
                              : festivalCurLevel;
    return std::to_string(level);
}

int64_t MLaunchLoader::CompletedLevelProgress(int32_t nextLevel, bool isLevelAllComplete,
                                              int32_t monthlyPlayTotalNum) {
    // Widening nextLevel first makes the whole sum 64-bit. With nextLevel 10 and 3 monthly plays
    // the result is 10 - 1 - 1 + 3 = 11, or 12 once all levels are complete, since the last level
    // then counts too.
    return int64_t{nextLevel} - 1 - (isLevelAllComplete ? 0 : 1) + monthlyPlayTotalNum;
}

void MLaunchLoader::LoadAllStaticData() {
    const auto manifests = V::Pool<VManifestPool>();
    const auto tables = V::Pool<VSheetDataPool>();
    VClientSetting* setting = VClientSetting::instance();
    // Without either pool or the client setting nothing is requested, and staticDataList gains no
    // paths to release.
    if (!manifests || !tables || !setting) return;
    for (const auto& folder : setting->bundleFolders()) {
        const engine::BundleManifest* manifest = manifests->GetManifest(folder);
        if (manifest == nullptr) continue;
        for (const auto& path : SelectTableBundles(folder, manifest->GetAllAssetBundles())) {
            // Noted before the request, so the path is already listed for release whatever the
            // request does at once.
            staticDataList.push_back(path);
            tables->GetAsset(path, nullptr);
        }
    }
}

// The order matters. The module steps run before the login day is counted, because that count asks
// the festival, monthly and note modules whether they are open. The statistics come last, so the
// balances they send include the starting items and a returned entry.
void MLaunchLoader::LoadComplete() {
    GrantStartingItems();
    ReleaseTableBundles();
    VLaunchLoader::LoadComplete();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    // Read before the module steps, so the flag describes the archive as this launch found it,
    // even if a step fills in the version name.
    const bool firstLaunch = archive && archive->firstEnterGamingSceneVersionName.empty();
    RunModuleLaunchSteps();
    ReturnUnplayedEntry();
    CountLoginDay();
    HalcySDKUtil::BeginToLoadAds();
    ReportStatistics(firstLaunch);
}

void MLaunchLoader::GrantStartingItems() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    // An item store never empties once it holds a record, so this runs once per archive. A
    // launch completed before, or a stored archive whose members did not all read, means the
    // player had their items: a damaged item list is in the backup, not granted afresh.
    if (!archive || archive->GetItemCount() != 0 || archive->readDamaged() ||
        !archive->firstEnterGamingSceneVersionName.empty())
        return;
    const auto items = V::SheetData<ItemSheetData>();
    if (!items) return;
    for (const auto& row : items->rows()) {
        // Empty rows and items with no starting amount are passed over, so they cause neither an
        // archive change nor an event.
        if (!row || row->initNum == 0) continue;
        archive->ModifyItemNum(row->key, row->initNum, true);
        // An item without a tag is still granted; only its analytics event is left out.
        if (!row->gaTag.empty()) {
            engine::Analytics::ResourceEvent(engine::ResourceFlow::Source, row->gaTag,
                                             static_cast<float>(row->initNum), "Starting",
                                             "StartingResource");
        }
    }
}

void MLaunchLoader::ReleaseTableBundles() {
    const auto load = V::LoadModule();
    while (!staticDataList.empty()) {
        const std::string path = staticDataList.front();
        if (load) {
            // The tables stay in the table pool.
            load->UnUseBundle(path, true);
            // The use is given up first, and only then is the bundle offered for collection.
            load->GCUnUseBundle(path);
        }
        // Erased outside the check for the load module: without one the list must still shrink, or
        // the loop would never end.
        staticDataList.erase(staticDataList.begin());
    }
}

// The steps run one after another in exactly this order. Several modules appear more than once,
// with other modules' steps between, as the level module does around the segment and test judging,
// so grouping the calls by module would change the order.
void MLaunchLoader::RunModuleLaunchSteps() {
    Step(&MLevelModule::InitEnterGamingTime);
    Step(&MLevelModule::InitComboGroupData);
    Step(&MSegmengtModule::JudgeSegment);
    Step(&MSegABTestModule::JudgeABTest);
    Step(&MLevelModule::JudgeLevelMode);
    Step(&MTaskModule::InitAfterSheetLoadComplete);
    Step(&MBuildingModule::InitAfterSheetLoadComplete);
    Step(&MCropModule::InitAfterSheetLoadComplete);
    Step(&MLevelModule::ReadDynamicData);
    Step(&MOpenModule::InitAfterArchiveLoaded);
    Step(&MActivityOpenModule::InitAfterArchiveLoaded);
    Step(&MActivityModule::InitAfterArchiveLoaded);
    Step(&MGuideModule::InitAfterLaunch);
    Step(&MSevenDayLoginModule::initStatusList);
    Step(&MLevelRewardModule::initStatusList);
    Step(&MRateModule::InitData);
    Step(&MFestivalModule::InitFestival);
    Step(&MMonthlyModule::InitMonthly);
    Step(&MZuvuNoteModule::InitZuvuNote);
    Step(&MZuvuNoteModule::FixActiveTaskData);
    Step(&MTaskModule::TryTriggerFirstTask);
    Step(&MIncentiveVideoModule::CalculateIncentiveVideoAppear);
    // A static call rather than a module step, so it runs whichever modules are registered.
    MTools::GetAdjustStatisticsData();
}

void MLaunchLoader::CountLoginDay() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive) return;
    const engine::DateTime now = archive->currentLocalDT();
    // On a date already counted this returns before anything is written: three launches on one day
    // add one login day, and the stored time stays that of the first.
    if (!IsNewLoginDay(now, archive->LastOpenGameTime())) return;
    archive->setLastOpenGameTime(now);
    archive->setLoginDayCount(archive->LoginDayCount() + 1);
    const auto festival = V::Module<MFestivalModule>();
    const auto monthly = V::Module<MMonthlyModule>();
    // One condition for both events, which share this counter: a day on which both are open still
    // adds 1, not 2.
    if ((festival && festival->festivalIsOpen()) || (monthly && monthly->monthlyIsOpen()))
        archive->setFestivalLoginDays(archive->festivalLoginDays() + 1);
    const auto pass = V::Module<MZuvuNoteModule>();
    // The day counts once in the cumulative list only: the launch's daily draw of this new day
    // already set the day's login count to 1.
    if (pass && pass->zuvuNoteIsOpen()) pass->AddZuvuNoteActiveData(EZuvuNoteTaskDataType::LoginDays, 1);
}

void MLaunchLoader::ReportStatistics(bool firstLaunch) {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive) return;
    const auto monthly = V::Module<MMonthlyModule>();
    const bool monthlyOpen = monthly && monthly->monthlyIsOpen();
    // The reset comes before festivalCurLevel is read below, so the reported side level is the one
    // that holds after it.
    if (monthlyOpen) monthly->CountDownResetAll();
    const std::string side = SideLevelProgress(monthlyOpen, archive->festivalCurLevel());
    const auto statistics = V::Module<MStatisticsModule>();
    if (statistics) statistics->SendLevelProgressEvent("side_level_progress", side);

    // A total still at zero takes the current side level before the completed count uses it: with
    // festivalCurLevel at 7, a stored 0 becomes 7 and adds 7 to the sum. This is written to the
    // archive even when there is no statistics module.
    if (archive->monthlyPlayTotalNum() == 0) archive->setMonthlyPlayTotalNum(archive->festivalCurLevel());
    const std::string completed = std::to_string(CompletedLevelProgress(
        archive->nextLevel(), archive->isLevelAllComplete(), archive->monthlyPlayTotalNum()));

    const auto segments = V::Module<MSegmengtModule>();
    // No chosen segment reports an empty group.
    const std::string group = segments ? segments->segmentName() : std::string();
    const std::string network = archive->adjustAttributionNetwork();
    const std::string campaign = archive->adjustAttributionCampaign();
    const std::string mainLevel = std::to_string(archive->nextLevel());
    const std::string launches = std::to_string(archive->currentVersionCompleteLaunchTimes());

    const MStatisticsModule::Fields common = {
        {"__network_name", network},   {"__campaign_name", campaign},
        {"__user_group", group},       {"__main_level_progress", mainLevel},
        {"side_level_progress", side}, {"completed_level_progress", completed},
        {"__launch_count", launches}};
    const auto count = [&](EItem item) { return std::to_string(archive->GetItemNum(item)); };
    // CountLoginDay may have counted nothing, for instance when the clock is not past the stored
    // date, so the count is raised to at least 1 here.
    if (archive->LoginDayCount() < 1) archive->setLoginDayCount(1);
    const MStatisticsModule::Fields user = {
        {"__network_name", network},
        {"__campaign_name", campaign},
        {"__main_level_progress", mainLevel},
        {"side_level_progress", side},
        {"completed_level_progress", completed},
        {"__user_group", group},
        {"__current_credits_1", count(EItem::GOLD)},
        {"__current_credits_2", count(EItem::STAR)},
        {"current_energy", count(EItem::ENERGY)},
        {"current_seed", count(EItem::HALCY_SEED)},
        {"__purchase_amount", MTools::PurchaseAmountText(archive->TotalPurchaseDollar())},
        {"__purchase_times", std::to_string(archive->TotalPurchaseTimes())}};
    if (statistics) {
        // The common values are filled in before the user data and the resource events below are
        // sent.
        statistics->FillEventCommonValue(common);
        statistics->FillResourceCommonValue(common);
        statistics->SendUserData(user, true);
        // Sends the amounts held now, after the grants and any returned entry, not the starting
        // amounts from the item table.
        if (firstLaunch) {
            for (const EItem item : {EItem::GOLD, EItem::ADD_FIVE_POKER, EItem::WILD_POKER})
                statistics->SendResourceEvent(MStatisticsModule::start_resource, {},
                                              static_cast<int32_t>(item), archive->GetItemNum(item), "");
        }
    }
}

}  // namespace Lurix
