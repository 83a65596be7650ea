// The developer's layout search.
#include "game/shell/panels/MTestModule.h"

#include <memory>

#include "engine/assets/AssetTypes.h"
#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "game/base/MLevelModule.h"
#include "game/base/MTools.h"
#include "game/base/tables/LayoutSheetData.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/shell/panels/MLoadingPanel.h"

namespace Lurix {

// Searches the layouts of the level ladder for cards of type GetPokers and lists the matches as
// text. Do walks the level rows and requests each layout by path; the search itself runs in the
// load callbacks, so the text may still be growing after Do has returned.
ENGINE_TYPE_DEFINE(MTestModule, "Lurix.MTestModule")

void MTestModule::Do() {
    sb.clear();
    if (const auto levels = V::Module<MLevelModule>()) levels->e_level = ELevel::AllLevels;
    sb += "AllLevels:  ";
    const auto tables = V::Pool<VSheetDataPool>();
    if (!tables) return;
    // The callbacks hold weak pointers, so a pending load keeps neither this module nor the pool
    // alive.
    std::weak_ptr<MTestModule> weak = SharedAs<MTestModule>();
    std::weak_ptr<VSheetDataPool> weakTables = tables;
    for (int32_t index = 1; index <= level_max; ++index) {
        const auto row = MTools::GetLevelRowByIndex(index);
        if (!row) continue;
        for (const std::string& name : row->layout) {
            // Copied out of the row, so the callback does not depend on the row still being there.
            const int32_t rowKey = row->key;
            tables->GetAsset(MLoadingPanel::LayoutPath(name), [weak, weakTables, rowKey, name](
                                                                  const std::string& path,
                                                                  engine::Object* asset, const VArgs&) {
                const auto pool = weakTables.lock();
                const auto self = weak.lock();
                if (self && !self->isDestroyed()) {
                    ++self->level;
                    const auto* table = dynamic_cast<const engine::TableAsset*>(asset);
                    std::shared_ptr<LayoutSheetData> layout;
                    if (table && pool && table->json().contains("name") && table->json()["name"].is_string())
                        layout = pool->GetSheet<LayoutSheetData>(table->json()["name"].get<std::string>());
                    if (layout) {
                        for (const auto& card : layout->rows()) {
                            if (card && static_cast<EPokerType>(card->type) == EPokerType::GetPokers) {
                                self->sb += std::to_string(rowKey) + " => " + name + "\n";
                                // One match is enough: a layout with three such cards still gives
                                // one line per request.
                                break;
                            }
                        }
                    }
                }
                // Gives the asset back whatever the search found, even if this module is gone by
                // then, to match the GetAsset above.
                if (pool) pool->RetrieveAsset(path);
            });
        }
    }
}

}  // namespace Lurix
