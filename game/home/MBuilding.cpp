// A farm building in the loaded farm scene.
#include "game/home/MBuilding.h"

#include "framework/core/V.h"
#include "framework/resources/VAudioModule.h"
#include "game/home/MBuildingModule.h"

namespace Lurix {

MBuildingDynamicData::Ptr MBuilding::data() const {
    const auto buildings = V::Module<MBuildingModule>();
    return buildings ? buildings->GetBuildingData(_buildingKey) : nullptr;
}

void MBuilding::Build() {
    if (const auto record = data()) record->Build();
}

void MBuilding::ManualFinish() {
    const auto record = data();
    if (!record || !record->IsFinishable()) return;
    // The record plays the finish itself for a construction without a timer.
    if (record->costSeconds() != 0) {
        if (const auto audio = V::AudioModule()) audio->Play(MBuildingDynamicData::kFinishSound);
    }
    record->Finish();
}

}  // namespace Lurix
