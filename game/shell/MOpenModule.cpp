// Feature unlocks by level or task.
#include "game/shell/MOpenModule.h"

#include <charconv>

#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "game/levels/tables/LevelSheetData.h"
#include "game/shell/MArchiveModule.h"
#include "game/shell/MDefine.h"
#include "game/shell/tables/OpenSheetData.h"

namespace Lurix {

// Decides from the Open table and the player's archive, on each call, whether a function is
// unlocked; no result is stored.
ENGINE_TYPE_DEFINE(MOpenModule, "Lurix.MOpenModule")

bool MOpenModule::IsOpen(EOpenFunc func) const {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    // A missing table means no unlock; asked on every move, so without the log line.
    const auto pool = V::Pool<VSheetDataPool>();
    const auto table = pool ? pool->GetSheet<OpenSheetData>({}) : nullptr;
    if (!archive || !table) return false;
    for (const auto& row : table->rows()) {
        if (row->func != static_cast<int32_t>(func)) continue;
        // The first row of the function settles the answer, so a later row for it is not looked
        // at.
        if (row->condition != 1) return false;
        int32_t key = 0;
        const auto& text = row->parameter;
        // Text with no leading number, or one too large for 32 bits, leaves the function closed.
        if (std::from_chars(text.data(), text.data() + text.size(), key).ec != std::errc()) return false;
        const auto levels = V::SheetData<LevelSheetData>(MDefine::ALL_LEVELS);
        const auto level = levels ? levels->GetRowData(key, true) : nullptr;
        // With nextLevel 5, a row naming the level of index 4 is open and one of index 5 is still
        // closed.
        return level && level->index < archive->nextLevel();
    }
    return false;
}

}  // namespace Lurix
