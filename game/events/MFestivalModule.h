// The Festival event module. What the shell needs of it so far: putting the Festival ladder back
// to its chapter's first level once it ran past the chapter. Chapters come with the Festival
// event; until then no chapter is known and the level stays as it is.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class MFestivalModule : public VModule {
    ENGINE_TYPE(MFestivalModule, VModule)

    virtual void JudgeFestivalLevel() {}
};

}  // namespace Lurix
