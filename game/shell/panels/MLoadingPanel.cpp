// The screen between the home screen and a level.
#include "game/shell/panels/MLoadingPanel.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/assets/AssetTypes.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Camera.h"
#include "framework/core/V.h"
#include "framework/data/AudioSheetData.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VAudioModule.h"
#include "framework/resources/VLoadModule.h"
#include "framework/resources/VPoolModule.h"
#include "framework/resources/VPools.h"
#include "framework/resources/VSceneModule.h"
#include "framework/ui/VUIModule.h"
#include "framework/ui/VView.h"
#include "game/events/MFestivalModule.h"
#include "game/events/MMonthlyModule.h"
#include "game/events/panels/MFestivalPanel.h"
#include "game/events/panels/MMonthlyPanel.h"
#include "game/guide/MGuideModule.h"
#include "game/guide/panels/MGuidePanel.h"
#include "game/home/MHomeScene.h"
#include "game/home/panels/MHomePanel.h"
#include "game/home/panels/MSceneTipsPanel.h"
#include "game/home/tables/SceneSheetData.h"
#include "game/levels/MLevelModule.h"
#include "game/levels/panels/MBalanceLossPanel.h"
#include "game/levels/panels/MBalanceWinPanel.h"
#include "game/levels/panels/MBuyWildPokerPanel.h"
#include "game/levels/panels/MGameBgPanel.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/levels/panels/MPlayPanel.h"
#include "game/levels/tables/LevelSheetData.h"
#include "game/play/tables/LayoutSheetData.h"
#include "game/rewards/panels/MLevelRewardPanel.h"
#include "game/shell/MAnyExtend.h"
#include "game/shell/MStatisticsModule.h"
#include "game/shell/MTools.h"
#include "game/shell/MUIModule.h"
#include "game/shell/panels/MFirstLoadingPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MLoadingPanel, "Lurix.MLoadingPanel")

namespace {

constexpr int32_t kSlideSound = 10039;
constexpr int32_t kFlipSound = 10012;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Component(const char* name) {
    return MUIModule::GetUIAssetShortPath(name, EUIAsset::Component);
}

engine::Camera* HomeCamera() {
    auto* home = MScene::Current<MHomeScene>();
    return home ? home->camera() : nullptr;
}

bool IsSideLadder(ELevel ladder) {
    return ladder == ELevel::ActivityLevels || ladder == ELevel::FestivalLevels ||
           ladder == ELevel::MonthlyLevels;
}

}  // namespace

std::string MLoadingPanel::LayoutPath(const std::string& layoutName) {
    return Lower(MAnyExtend::ConfigProject() + "/assets/vbundles/xlsxassets/layout/" + layoutName + ".asset");
}

std::string MLoadingPanel::MissingLayout(const LevelRowData& row) {
    for (const auto& name : row.layout) {
        if (name.empty() || !VLoadModule::IsListed(LayoutPath(name))) return name.empty() ? "(empty)" : name;
    }
    return row.layout.empty() ? "(none)" : std::string();
}

void MLoadingPanel::DoStart() {
    MPanel::DoStart();
    _view = OtherLoadingView::FindOn(sceneobject());
    if (OtherLoadingView* view = _view.get()) {
        if (engine::Text* text = view->loading_text.get()) text->setText("Loading...");
    }
}

void MLoadingPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    const auto ui = V::UIModule();
    _homePanel = ui ? ui->GetPanel<MHomePanel>() : nullptr;
    if (OtherLoadingView* view = _view.get()) {
        if (engine::Image* mill = view->windMill_image.get()) mill->sceneObject()->SetActive(false);
    }
    const auto levels = V::Module<MLevelModule>();
    _levelRowData = levels ? MTools::GetLevelRowByIndex(levels->correspondLevel()) : nullptr;
    _layoutData.reset();
    _load_index = 0;
    _loadBackNum = 0;
    _loadTotalNum = kFixedLoads;
    grass = key = lockByWater = lockset = sun = water = special = increase = 0;
}

void MLoadingPanel::Opened() {
    MPanel::Opened();
    const auto levels = V::Module<MLevelModule>();
    _goToGame = levels && levels->isGoToGame;
    if (_goToGame) {
        GoToGame();
    } else {
        GoHome();
    }
}

void MLoadingPanel::GoToGame() {
    const auto levels = V::Module<MLevelModule>();
    std::shared_ptr<LevelRowData> row = _levelRowData;
    if (!row && levels) {
        // Without its row the level has no layouts to load; the panels still load and the level
        // itself decides what to do.
        V::LogError("找不到关卡 " + std::to_string(levels->correspondLevel()) + " 的数据,不加载布局");
        row = MTools::GetLevelRowByIndex(levels->correspondLevel() - 1);
    }
    if (row) {
        if (const auto scene = V::SheetData<SceneSheetData>()->GetRowData(row->sceneID)) {
            if (const auto audio = V::AudioModule()) audio->Play(scene->music);
        }
    }
    const auto festival = V::Module<MFestivalModule>();
    if (festival && festival->festivalIsOpen()) festival->isLoadAssets = true;
    const auto monthly = V::Module<MMonthlyModule>();
    if (monthly && monthly->monthlyIsOpen()) monthly->isLoadAssets = true;
    if (const auto ui = V::UIModule()) {
        ui->ClosePanel<MFestivalPanel>();
        ui->ClosePanel<MMonthlyPanel>();
        // The farm's markers follow its camera: they stay off the level's screens.
        ui->ClosePanel<MSceneTipsPanel>(true);
    }
    LoadNextLayout();
    if (engine::Camera* camera = HomeCamera()) camera->setEnabled(false);
    if (const auto bg = V::Panel<MGameBgPanel>()) bg->showBackgroud();
}

void MLoadingPanel::GoHome() {
    const auto ui = V::UIModule();
    if (ui) {
        const auto play = ui->GetPanel<MPlayPanel>();
        if (play && play->isOpened()) {
            if (VView* view = play->view(); view && view->sceneObject()) view->sceneObject()->SetActive(true);
        }
        ui->ClosePanel<MGamingPanel>();
        ui->ClosePanel<MPlayPanel>();
        ui->ClosePanel<MBalanceLossPanel>();
        ui->ClosePanel<MBalanceWinPanel>();
        ui->ClosePanel<MLevelRewardPanel>();
        ui->ClosePanel<MGameBgPanel>();
        ui->ClosePanel<MFestivalPanel>();
        ui->ClosePanel<MMonthlyPanel>();
    }
    if (engine::Camera* camera = HomeCamera()) camera->setEnabled(true);
    // Back over the farm, its markers with it (the panel keeps them while it is closed).
    if (ui && MScene::Current<MHomeScene>() != nullptr) ui->OpenPanel<MSceneTipsPanel>(true);
    const auto levels = V::Module<MLevelModule>();
    if (levels && IsSideLadder(levels->e_level)) levels->JudgeLevelMode();
    if (_closeCall) _closeCall->Kill();
    std::weak_ptr<MLoadingPanel> weak = SharedAs<MLoadingPanel>();
    _closeCall = engine::Tweens::DelayedCall(
        kHomeCloseDelay,
        [weak] {
            const auto self = weak.lock();
            if (!self || self->isDestroyed()) return;
            if (const auto manager = V::UIModule()) manager->ClosePanel(self.get(), false, nullptr, false);
        },
        true);
}

void MLoadingPanel::LoadNextLayout() {
    if (!_levelRowData || _load_index >= static_cast<int32_t>(_levelRowData->layout.size())) {
        RequestAssets();
        return;
    }
    const auto tables = V::Pool<VSheetDataPool>();
    if (!tables) {
        V::LogError("没有数据表池,无法加载布局");
        RequestAssets();
        return;
    }
    std::weak_ptr<MLoadingPanel> weak = SharedAs<MLoadingPanel>();
    std::weak_ptr<VSheetDataPool> weakTables = tables;
    tables->GetAsset(LayoutPath(_levelRowData->layout[static_cast<size_t>(_load_index)]),
                     [weak, weakTables](const std::string& path, engine::Object* asset, const VArgs&) {
                         const auto self = weak.lock();
                         if (!self || self->isDestroyed()) {
                             if (const auto pool = weakTables.lock()) pool->RetrieveAsset(path);
                             return;
                         }
                         self->OnLayoutLoaded(path, asset);
                     });
}

void MLoadingPanel::OnLayoutLoaded(const std::string& path, engine::Object* asset) {
    _heldLayoutPaths.push_back(path);
    std::shared_ptr<LayoutSheetData> layout;
    if (const auto* table = dynamic_cast<const engine::TableAsset*>(asset)) {
        const auto tables = V::Pool<VSheetDataPool>();
        const engine::Json& json = table->json();
        const std::string name =
            json.contains("name") && json["name"].is_string() ? json["name"].get<std::string>() : "";
        if (tables) layout = tables->GetSheet<LayoutSheetData>(name);
    }
    // A layout that does not load counts as an empty board, so the level's loading still ends.
    if (!layout) {
        V::LogError("布局加载失败,按空布局处理: " + path);
        layout = std::make_shared<LayoutSheetData>();
    }
    _layoutData = layout;
    CountCards(*layout);
    ++_load_index;
    LoadNextLayout();
}

void MLoadingPanel::CountCards(const LayoutSheetData& layout) {
    for (const auto& row : layout.rows()) {
        if (!row) continue;
        switch (static_cast<EPokerType>(row->type)) {
            case EPokerType::Grass:
                ++grass;
                break;
            case EPokerType::Lockset:
                ++lockset;
                break;
            case EPokerType::Key:
                ++key;
                break;
            case EPokerType::Water:
                ++water;
                break;
            case EPokerType::LockedByWater:
                ++lockByWater;
                break;
            case EPokerType::Sun:
                ++sun;
                break;
            case EPokerType::GetItems:
            case EPokerType::GetPokers:
            case EPokerType::GetSales:
            case EPokerType::GetPiggyCoin:
                ++special;
                break;
            case EPokerType::Increase:
                ++increase;
                break;
            default:
                break;
        }
    }
}

void MLoadingPanel::RequestAssets() {
    const std::pair<uint32_t, const char*> kinds[] = {
        {grass, "poker_grass"},     {key, "poker_key"},          {lockByWater, "poker_lock_by_water"},
        {lockset, "poker_lockset"}, {sun, "poker_sun"},          {water, "poker_water"},
        {special, "poker_special"}, {increase, "poker_increase"}};
    const auto guide = V::Module<MGuideModule>();
    const bool inGuide = guide && guide->inGuide();
    for (const auto& [count, name] : kinds) {
        if (count != 0) ++_loadTotalNum;
    }
    if (inGuide) ++_loadTotalNum;

    std::weak_ptr<MLoadingPanel> weak = SharedAs<MLoadingPanel>();
    const auto assetBack = [weak](const std::string&, const VArgs&) {
        if (const auto self = weak.lock(); self && !self->isDestroyed()) self->OnLoadBack();
    };
    const auto panelBack = [weak](VPanel*) {
        if (const auto self = weak.lock(); self && !self->isDestroyed()) self->OnLoadBack();
    };
    const auto components = V::Pool<VComponentPool>();
    for (const auto& [count, name] : kinds) {
        if (count == 0) continue;
        if (components) components->PreInstances(Component(name), count, assetBack);
    }
    for (const auto& panel : {V::Panel(MGameBgPanel::StaticType()), V::Panel(MPlayPanel::StaticType()),
                              V::Panel(MGamingPanel::StaticType()), V::Panel(MBalanceWinPanel::StaticType()),
                              V::Panel(MBuyWildPokerPanel::StaticType())}) {
        if (panel) panel->PreLoad(panelBack);
    }
    if (inGuide) {
        if (const auto panel = V::Panel<MGuidePanel>()) panel->PreLoad(panelBack);
    }
    if (const auto audio = V::Pool<VAudioPool>()) {
        const auto sounds = V::SheetData<AudioSheetData>();
        for (const int32_t id : {kSlideSound, kFlipSound}) {
            if (const auto row = sounds->GetRowData(id)) audio->PreLoadAsset(row->path, nullptr);
        }
    }
    if (_levelRowData && components) {
        components->PreInstances(Component("effect_fly_coin"), kFlyCoins, assetBack);
        const size_t cards = _layoutData ? _layoutData->rows().size() : 0;
        components->PreInstances(Component("poker_def"), static_cast<uint32_t>(cards), assetBack);
    } else {
        _loadTotalNum -= 2;
        CloseWhenDone();
    }
}

void MLoadingPanel::OnLoadBack() {
    if (_loadTotalNum <= 0) return;
    --_loadTotalNum;
    ++_loadBackNum;
    CloseWhenDone();
}

void MLoadingPanel::CloseWhenDone() {
    if (_loadTotalNum != 0) return;
    if (const auto ui = V::UIModule()) ui->ClosePanel(this, false, nullptr, false);
}

void MLoadingPanel::Closed() {
    MPanel::Closed();
    if (_goToGame) {
        ClosedToGame();
    } else {
        ClosedToHome();
    }
    if (const auto levels = V::Module<MLevelModule>()) levels->isGoToGame = false;
}

void MLoadingPanel::ClosedToGame() {
    const auto ui = V::UIModule();
    if (!ui) return;
    const auto levels = V::Module<MLevelModule>();
    const ELevel ladder = levels ? levels->e_level : ELevel::AllLevels;
    const auto festival = V::Module<MFestivalModule>();
    const auto monthly = V::Module<MMonthlyModule>();
    if (ladder == ELevel::FestivalLevels && festival && festival->isLoadAssets) {
        ui->OpenPanel<MFestivalPanel>();
        festival->isLoadAssets = false;
    } else if (ladder == ELevel::MonthlyLevels && monthly && monthly->isLoadAssets) {
        ui->OpenPanel<MMonthlyPanel>();
        monthly->isLoadAssets = false;
    } else {
        ui->OpenPanel<MPlayPanel>(true);
    }
    // Still open when the first level started straight from the launch.
    ui->ClosePanel<MFirstLoadingPanel>();
}

void MLoadingPanel::ClosedToHome() {
    // The level is over: its layouts go back before the collection, so they can be unloaded.
    if (const auto tables = V::Pool<VSheetDataPool>()) {
        for (const std::string& path : _heldLayoutPaths) tables->RetrieveAsset(path);
    }
    _heldLayoutPaths.clear();
    _layoutData.reset();
    if (const auto pools = V::PoolModule()) pools->GC();
    if (const auto load = V::LoadModule()) load->GCUnUseBundle();
    if (const auto statistics = V::Module<MStatisticsModule>()) statistics->purchase_pos.clear();
    if (const auto ui = V::UIModule()) ui->OpenPanel<MHomePanel>();
    if (const auto home = _homePanel.lock()) home->CheckGameToHome();
    MHomePanel::checkPanelOpen = true;
    if (const auto festival = V::Module<MFestivalModule>()) festival->isLoadAssets = false;
    if (const auto monthly = V::Module<MMonthlyModule>()) monthly->isLoadAssets = false;
}

void MLoadingPanel::DoLateUpdate() {
    MPanel::DoLateUpdate();
    if (OtherLoadingView* view = _view.get()) view->TurnLeaf();
}

void MLoadingPanel::DoDestroy() {
    if (_closeCall) _closeCall->Kill();
    _closeCall.reset();
    MPanel::DoDestroy();
}

}  // namespace Lurix
