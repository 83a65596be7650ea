// The level scene's loader.
#include "game/shell/panels/MGamingLoader.h"

#include "engine/assets/AssetTypes.h"
#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VPools.h"
#include "framework/ui/VPanel.h"
#include "game/base/MGuideQuery.h"
#include "game/base/MLevelModule.h"
#include "game/base/MPanelSlots.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/base/tables/LayoutSheetData.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/shell/panels/MLoadingPanel.h"

namespace Lurix {

// Wraps a scene load with the work of one level. The constructor fixes the layout path, PreLoad
// asks the sheet pool for that layout, and the answer fills _layoutData. PostLoad reads
// _layoutData to decide how many card components to pre-create, then preloads the level's panels.
// DoDestroy hands the layout back to the pool. A layout that did not arrive leaves _layoutData
// null, and PostLoad then treats the board as having no cards.
ENGINE_TYPE_DEFINE(MGamingLoader, "Lurix.MGamingLoader")

namespace {
// Returned by value because the row is held only for this call. A missing module, a missing row
// and an empty layout list all give an empty name.
std::string FirstLayoutOfCurrentLevel() {
    const auto levels = V::Module<MLevelModule>();
    const auto row = levels ? MTools::GetLevelRowByIndex(levels->correspondLevel()) : nullptr;
    return row && !row->layout.empty() ? row->layout.front() : std::string();
}
}  // namespace

// The path is worked out once, from the level that is current at construction. A level change
// afterwards does not reach this loader.
MGamingLoader::MGamingLoader(std::string sceneBundlePath)
    : VSceneLoader(std::move(sceneBundlePath)),
      _layoutDataPath(MLoadingPanel::LayoutPath(FirstLayoutOfCurrentLevel())) {}

void MGamingLoader::PreLoad() {
    VSceneLoader::PreLoad();
    const auto tables = V::Pool<VSheetDataPool>();
    if (!tables) return;
    // The callback holds both objects weakly: the answer may come after either is gone, and a
    // strong capture would keep the loader alive until then.
    std::weak_ptr<MGamingLoader> weak = SharedAs<MGamingLoader>();
    std::weak_ptr<VSheetDataPool> weakTables = tables;
    tables->GetAsset(
        _layoutDataPath, [weak, weakTables](const std::string& path, engine::Object* asset, const VArgs&) {
            const auto self = weak.lock();
            const auto pool = weakTables.lock();
            // A loader destroyed while its load was pending has no _layoutData, so its DoDestroy
            // returned nothing to the pool. The asset is given back here instead.
            if (!self || self->isDestroyed()) {
                if (pool) pool->RetrieveAsset(path);
                return;
            }
            // A null or differently typed asset gives a null table here, which leaves _layoutData
            // unset. The sheet is then looked up by the name written in the table's json, not by
            // the asset path.
            const auto* table = dynamic_cast<const engine::TableAsset*>(asset);
            if (table && pool && table->json().contains("name") && table->json()["name"].is_string())
                self->_layoutData = pool->GetSheet<LayoutSheetData>(table->json()["name"].get<std::string>());
        });
}

void MGamingLoader::PostLoad() {
    VSceneLoader::PostLoad();
    // Slot i counts the cards that need component names[i] below, so the two arrays must keep the
    // same order and length.
    uint32_t counts[7] = {};
    const size_t rows = _layoutData ? _layoutData->rows().size() : 0;
    if (_layoutData) {
        for (const auto& row : _layoutData->rows()) {
            if (!row) continue;
            // The type is a raw number from the table. A value that matches no case adds to no
            // slot.
            const auto type = static_cast<EPokerType>(row->type);
            switch (type) {
                case EPokerType::Grass:
                    ++counts[0];
                    break;
                case EPokerType::Key:
                    ++counts[1];
                    break;
                case EPokerType::LockedByWater:
                    ++counts[2];
                    break;
                case EPokerType::Lockset:
                    ++counts[3];
                    break;
                case EPokerType::Sun:
                    ++counts[4];
                    break;
                case EPokerType::Water:
                    ++counts[5];
                    break;
                // Four card types share one component, so they share a slot: two GetItems and one
                // GetSales ask for three poker_special.
                case EPokerType::GetItems:
                case EPokerType::GetPokers:
                case EPokerType::GetSales:
                case EPokerType::GetPiggyCoin:
                    ++counts[6];
                    break;
                // Plain cards take the card view alone and an increase card's object is made with
                // its card, not ahead; a wild card never lies on the desk.
                case EPokerType::Normal:
                case EPokerType::Wild:
                case EPokerType::Increase:
                    break;
            }
        }
    }
    const char* names[7] = {"poker_grass", "poker_key",   "poker_lock_by_water", "poker_lockset",
                            "poker_sun",   "poker_water", "poker_special"};
    const auto components = V::Pool<VComponentPool>();
    const auto path = [](const char* name) {
        return MUIModule::GetUIAssetShortPath(name, EUIAsset::Component);
    };
    if (components) {
        for (int i = 0; i < 7; ++i) {
            if (counts[i] != 0) components->PreInstances(path(names[i]), counts[i], nullptr);
        }
    }
    for (const engine::TypeInfo* type :
         {MPanelSlots::play, MPanelSlots::gaming, MPanelSlots::balanceWin, MPanelSlots::buyWildPoker}) {
        if (const auto panel = type ? V::Panel(*type) : nullptr) panel->PreLoad();
    }
    if (auto* const guide = MGuideQuery::Current(); guide && guide->inGuide())
        guide->PreLoadGuidePanel(nullptr);
    if (components) {
        components->PreInstances(path("effect_fly_coin"), MLoadingPanel::kFlyCoins, nullptr);
        // Each row gets a plain card view, whatever its type. A layout of 30 rows with 4 Sun cards
        // asks for 30 poker_def and 4 poker_sun.
        components->PreInstances(path("poker_def"), static_cast<uint32_t>(rows), nullptr);
    }
}

void MGamingLoader::DoDestroy() {
    // _layoutData doubles as the mark that the asset is held. Resetting it after the return keeps
    // a second call from returning the asset twice.
    if (_layoutData) {
        if (const auto tables = V::Pool<VSheetDataPool>()) tables->RetrieveAsset(_layoutDataPath);
        _layoutData.reset();
    }
    VSceneLoader::DoDestroy();
}

}  // namespace Lurix
