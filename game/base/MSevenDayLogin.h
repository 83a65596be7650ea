// The seven-day login offer as the folders below the rewards see it: a level's start closes it,
// so it does not stay over the level. The offer's folder installs the closing; without it there
// is no offer to close.
#pragma once

namespace Lurix {

struct MSevenDayLogin {
    static void Close() {
        if (close) close();
    }

    // A plain pointer, set before main whatever order the program's parts start in.
    static inline void (*close)() = nullptr;
};

}  // namespace Lurix
