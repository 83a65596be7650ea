// The preload of a level before its board opens.
#include "game/base/LevelPreload.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/AssetTypes.h"
#include "framework/core/V.h"
#include "framework/core/VLogic.h"
#include "framework/data/AudioSheetData.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VLoadModule.h"
#include "framework/resources/VPools.h"
#include "framework/ui/VPanel.h"
#include "game/base/MAnyExtend.h"
#include "game/base/MGuideQuery.h"
#include "game/base/MPanelSlots.h"
#include "game/base/MUIModule.h"
#include "game/base/SoundKey.h"
#include "game/base/tables/LayoutSheetData.h"
#include "game/base/tables/LevelSheetData.h"

namespace Lurix {

namespace {

// Loads a level's layouts one after another, counts the special cards in them, and then requests
// the card instances, panels and sounds the board needs. StartPreload begins the chain; each
// loaded layout leads back to LoadNextLayout until none is left and RequestAssets takes over. From
// there OnLoadBack counts the answers down and calls OnPreloadDone at zero. Callbacks carry the
// run number and a weak owner, so answers from an earlier run or for a destroyed owner are
// ignored. StartPreload does not clear the counters or the layout index, so ResetPreload has to
// come before a new run.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Component(const char* name) {
    return MUIModule::GetUIAssetShortPath(name, EUIAsset::Component);
}

// The layout table of a loaded asset; null when it is none.
std::shared_ptr<LayoutSheetData> LayoutOf(engine::Object* asset) {
    const auto* table = dynamic_cast<const engine::TableAsset*>(asset);
    const auto tables = V::Pool<VSheetDataPool>();
    if (!table || !tables) return nullptr;
    const engine::Json& json = table->json();
    const std::string name =
        json.contains("name") && json["name"].is_string() ? json["name"].get<std::string>() : "";
    return tables->GetSheet<LayoutSheetData>(name);
}

}  // namespace

std::string LevelPreload::LayoutPath(const std::string& layoutName) {
    // The whole path is lower-cased, the project part included, so callers may pass a name in any
    // case.
    return Lower(MAnyExtend::ConfigProject() + "/assets/vbundles/xlsxassets/layout/" + layoutName + ".asset");
}

bool LevelPreload::IsLayoutName(const std::string& layoutName) {
    // Accepts "level_12" but not "Level_12", "a/b" or an empty name, so an accepted name cannot
    // add a folder or an extension to the path.
    return !layoutName.empty() && std::all_of(layoutName.begin(), layoutName.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Returns an empty string when every layout is usable, otherwise the first name that is not. The
// bracketed results mark the cases without a name to show: a blank entry, or a row with no
// layouts.
std::string LevelPreload::MissingLayout(const LevelRowData& row) {
    for (const auto& name : row.layout) {
        if (name.empty()) return "(empty)";
        if (!IsLayoutName(name) || !VLoadModule::IsListed(LayoutPath(name))) return name;
    }
    return row.layout.empty() ? "(none)" : std::string();
}

void LevelPreload::ResetPreload() {
    // Callbacks still under way hold the old number and no longer match. The held layout paths are
    // not touched here; ReleaseHeldLayouts gives them back.
    ++_run;
    _levelRowData.reset();
    _layoutData.reset();
    _load_index = 0;
    _loadBackNum = 0;
    _loadTotalNum = kFixedLoads;
    grass = key = lockByWater = lockset = sun = water = special = increase = 0;
}

void LevelPreload::StartPreload(std::shared_ptr<LevelRowData> row, std::weak_ptr<VLogic> owner) {
    _levelRowData = std::move(row);
    _owner = std::move(owner);
    LoadNextLayout();
}

void LevelPreload::ReleaseHeldLayouts() {
    if (const auto tables = V::Pool<VSheetDataPool>()) {
        // One return for each recorded load: a path that was loaded twice is in the list twice and
        // goes back twice.
        for (const std::string& path : _heldLayoutPaths) tables->RetrieveAsset(path);
    }
    _heldLayoutPaths.clear();
    _layoutData.reset();
}

void LevelPreload::LoadNextLayout() {
    // Reached with no row or past the last layout; both go on to the assets, with the card counts
    // gathered so far.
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
    const std::string& name = _levelRowData->layout[static_cast<size_t>(_load_index)];
    if (_options.stopOnFailedLayout && !IsLayoutName(name)) {
        OnPreloadFailed(name);
        return;
    }
    std::weak_ptr<VLogic> owner = _owner;
    std::weak_ptr<VSheetDataPool> weakTables = tables;
    const uint32_t run = _run;
    // Several conditions guard the callback, and their order matters: the owner is checked before
    // _run is read, because this object may be gone together with its owner. The pool is held
    // weakly so that a pending load does not keep it alive.
    tables->GetAsset(LayoutPath(name), [this, owner, weakTables, run](const std::string& path,
                                                                      engine::Object* asset, const VArgs&) {
        const auto self = owner.lock();
        // The owner is gone, or a newer sequence started: the late layout goes back.
        if (!self || self->isDestroyed() || run != _run) {
            if (const auto pool = weakTables.lock()) pool->RetrieveAsset(path);
            return;
        }
        OnLayoutLoaded(path, LayoutOf(asset));
    });
}

void LevelPreload::OnLayoutLoaded(const std::string& path, const std::shared_ptr<LayoutSheetData>& loaded) {
    // Recorded before the result is checked, so that a layout that failed to load is given back by
    // ReleaseHeldLayouts too.
    _heldLayoutPaths.push_back(path);
    std::shared_ptr<LayoutSheetData> layout = loaded;
    if (!layout) {
        if (_options.stopOnFailedLayout) {
            V::LogError("布局加载失败,不进入关卡: " + path);
            ReleaseHeldLayouts();
            OnPreloadFailed(path);
            return;
        }
        // A layout that does not load counts as an empty board, so the level's loading still ends.
        V::LogError("布局加载失败,按空布局处理: " + path);
        layout = std::make_shared<LayoutSheetData>();
    }
    _layoutData = layout;
    CountCards(*layout);
    // Has to move on before the next call, which reads the layout at this index.
    ++_load_index;
    LoadNextLayout();
}

// Adds to the counters without clearing them, so they sum over all layouts of the level. Null rows
// and types without a case add nothing.
void LevelPreload::CountCards(const LayoutSheetData& layout) {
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
                // These four types share one component, poker_special, and therefore one counter.
                ++special;
                break;
            case EPokerType::Increase:
                // With the option off the counter stays 0, and RequestAssets then asks for no
                // poker_increase.
                if (_options.countIncrease) ++increase;
                break;
            // Plain cards take the card view alone; a wild card never lies on the desk.
            case EPokerType::Normal:
            case EPokerType::Wild:
                break;
        }
    }
}

void LevelPreload::RequestAssets() {
    const std::pair<uint32_t, const char*> kinds[] = {
        {grass, "poker_grass"},     {key, "poker_key"},          {lockByWater, "poker_lock_by_water"},
        {lockset, "poker_lockset"}, {sun, "poker_sun"},          {water, "poker_water"},
        {special, "poker_special"}, {increase, "poker_increase"}};
    auto* const guide = MGuideQuery::Current();
    const bool inGuide = guide && guide->inGuide();
    for (const auto& [count, name] : kinds) {
        // A kind counts as one load however many cards it has: 3 grass and 2 water add two, not
        // five. The whole total is set before the first request, so an answer that arrives during
        // the requests cannot bring it to zero early.
        if (count != 0) ++_loadTotalNum;
    }
    if (inGuide) ++_loadTotalNum;

    std::weak_ptr<VLogic> owner = _owner;
    const uint32_t run = _run;
    const auto assetBack = [this, owner, run](const std::string&, const VArgs&) {
        // The owner is locked first, since this object may only be used while its owner lives.
        if (const auto self = owner.lock(); self && !self->isDestroyed()) OnLoadBack(run);
    };
    const auto panelBack = [this, owner, run](VPanel*) {
        if (const auto self = owner.lock(); self && !self->isDestroyed()) OnLoadBack(run);
    };
    const auto components = V::Pool<VComponentPool>();
    for (const auto& [count, name] : kinds) {
        if (count == 0) continue;
        if (components) components->PreInstances(Component(name), count, assetBack);
    }
    for (const engine::TypeInfo* type : {MPanelSlots::gameBackground, MPanelSlots::play, MPanelSlots::gaming,
                                         MPanelSlots::balanceWin, MPanelSlots::buyWildPoker}) {
        if (const auto panel = type ? V::Panel(*type) : nullptr) panel->PreLoad(panelBack);
    }
    if (inGuide) guide->PreLoadGuidePanel(panelBack);
    if (_options.preloadSounds) {
        if (const auto audio = V::Pool<VAudioPool>()) {
            const auto sounds = V::SheetData<AudioSheetData>();
            for (const int32_t id : {SoundKey::kCardFlip, SoundKey::kCardSlide}) {
                // Sounds have no callback and are not in the total, so the level does not wait for
                // them.
                if (const auto row = sounds->GetRowData(id)) audio->PreLoadAsset(row->path, nullptr);
            }
        }
    }
    if (_levelRowData && components) {
        components->PreInstances(Component("effect_fly_coin"), kFlyCoins, assetBack);
        const size_t cards = _layoutData ? _layoutData->rows().size() : 0;
        components->PreInstances(Component("poker_def"), static_cast<uint32_t>(cards), assetBack);
    } else {
        // The two component loads of the other branch are not requested here, so they come off the
        // total. If nothing remains, no answer will come to finish the preload, and it is finished
        // here.
        _loadTotalNum -= 2;
        if (_loadTotalNum == 0) OnPreloadDone();
    }
}

void LevelPreload::OnLoadBack(uint32_t run) {
    // Drops answers from an older run and any that arrive after the total is used up. With a total
    // of 2, the second answer ends the preload and a third changes nothing.
    if (run != _run || _loadTotalNum <= 0) return;
    --_loadTotalNum;
    ++_loadBackNum;
    if (_loadTotalNum == 0) OnPreloadDone();
}

}  // namespace Lurix
