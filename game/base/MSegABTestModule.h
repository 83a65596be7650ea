// Draws the player's A/B team from the Abtest rows: kept across launches while the saved batch
// and team have a row that the draw reaches, drawn again otherwise.
#pragma once

#include <memory>

#include "framework/core/VModule.h"
#include "game/base/records/LevelRecords.h"

namespace Lurix {

class AbtestRowData;

class MSegABTestModule : public VModule {
    ENGINE_TYPE(MSegABTestModule, VModule)

    // Launch step: once per launch; nothing without an Abtest table.
    virtual void JudgeABTest();
    const std::shared_ptr<AbtestRowData>& aBTestRowData() const { return _aBTestRowData; }
    EABTest segmengt() const { return _eabtest; }

  private:
    EABTest _eabtest = EABTest::None;
    std::shared_ptr<AbtestRowData> _aBTestRowData;
};

}  // namespace Lurix
