// The entry dialog's parts: the mark between two cells of the level-reward progress bar and the
// tool-basket strip (its frame, the time bar and the clock).
#include <string>

#include "tools/art/Art.h"

namespace zuvu_art {

void AddLevelEntryParts(AtlasSheet& sheet, const Fonts&) {
    Painter mark(8, 44);
    mark.RoundedRect(0, 0, 8, 44, 4, kGoldDark);
    mark.RoundedRect(2, 2, 4, 40, 2, kCream);
    sheet.Add("progress_mark", mark);

    Painter frame(96, 96);
    frame.FramedRect(0, 0, 96, 96, 24, 6, kGoldDark, kCream);
    frame.RoundedRect(10, 10, 76, 30, 14, WithAlpha(kGold, 90));
    sheet.Add("strip_frame", frame, {30, 30, 30, 30});

    Painter bar(48, 24);
    bar.RoundedRect(0, 0, 48, 24, 12, kInk);
    sheet.Add("strip_time_bg", bar, {12, 12, 12, 12});
    Painter fill(48, 24);
    fill.RoundedRect(0, 0, 48, 24, 12, kGreen);
    fill.RoundedRect(4, 3, 40, 7, 4, WithAlpha(kWhite, 110));
    sheet.Add("strip_time_fill", fill, {12, 12, 12, 12});

    Painter clock(56, 56);
    clock.Circle(28, 28, 27, kInk);
    clock.Circle(28, 28, 22, kCream);
    clock.RoundedRect(26, 12, 4, 18, 2, kInk);
    clock.RoundedRect(26, 26, 14, 4, 2, kInk);
    sheet.Add("icon_clock", clock);
}

std::set<std::string> LevelEntryPartsNames() {
    return {"progress_mark", "strip_frame", "strip_time_bg", "strip_time_fill", "icon_clock"};
}

}  // namespace zuvu_art
