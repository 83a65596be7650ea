// The tutorial's design events.
#include "game/guide/MGuideDesignEventModule.h"

#include "engine/device/Analytics.h"
#include "framework/core/V.h"
#include "game/guide/MGuideModule.h"

namespace Lurix {

// Tutorial events are sent to analytics by number, and a number reaches NewDesign in two ways.
// Other code gets the module through MGuideDesign::find and passes a number itself, while the
// guide module's completion event arrives at OnGuideComplete, which looks up the number for the
// step's key. NewDesign is the one place that checks the range and turns a number into a name.
// Initialize opens the subscription to the guide module and DoDestroy closes it.
ENGINE_TYPE_DEFINE(MGuideDesignEventModule, "Lurix.MGuideDesignEventModule")

namespace {

// The home and the level's screens send their moments through the base: the running module.
[[maybe_unused]] const bool kGuideDesign = [] {
    // The constant exists only so that this assignment runs during static initialization. No
    // module need exist by then, so find holds a lookup made at each call and not a pointer to a
    // module.
    MGuideDesign::find = []() -> MGuideDesign* { return V::Module<MGuideDesignEventModule>().get(); };
    return true;
}();

}  // namespace

// Position is the contract: the three digits in a name equal its event number, so
// 018_Tutorial_003_Star is number 18 at index 17. Inserting a name shifts the later ones, and the
// numbers in DesignOfStep and in the callers of NewDesign would then send other events.
// kEventCount must change with the list, since a shorter list would still compile and leave null
// names at its end.
const std::array<const char*, MGuideDesignEventModule::kEventCount> MGuideDesignEventModule::events = {
    "Tutorial:Step01_StartGame:001_Start_Game",       "Tutorial:Step02_EnterGame:002_Enter_Sence_01_Battle",
    "Tutorial:Step03_Level01:003_Deal_Level_01",      "Tutorial:Step03_Level01:004_Tutorial_001_Hands",
    "Tutorial:Step03_Level01:005_Tutorial_002_Hands", "Tutorial:Step03_Level01:006_Collect_Card_001",
    "Tutorial:Step03_Level01:007_Collect_Card_002",   "Tutorial:Step03_Level01:008_Collect_Card_003",
    "Tutorial:Step03_Level01:009_Collect_Card_004",   "Tutorial:Step03_Level01:010_Collect_Card_005",
    "Tutorial:Step03_Level01:011_Collect_Card_006",   "Tutorial:Step03_Level01:012_Collect_Card_007",
    "Tutorial:Step03_Level01:013_Collect_Card_008",   "Tutorial:Step03_Level01:014_Collect_Card_009",
    "Tutorial:Step03_Level01:015_Collect_Card_010",   "Tutorial:Step03_Level01:016_Collect_Card_011",
    "Tutorial:Step03_Level01:017_Collect_Card_012",   "Tutorial:Step03_Level01:018_Tutorial_003_Star",
    "Tutorial:Step03_Level01:019_Complete_Level_01",  "Tutorial:Step04_Task01:020_Enter_Sence_02_Home",
    "Tutorial:Step04_Task01:021_Tutorial_004_Task",   "Tutorial:Step04_Task01:022_Tutorial_005_Task",
    "Tutorial:Step04_Task01:023_Click_01_Play_Game",  "Tutorial:Step04_Task01:024_Click_02_Start_Game",
    "Tutorial:Step04_Task01:025_Click_03_Play_Now",   "Tutorial:Step05_Level02:026_Enter_Sence_03_Battle",
    "Tutorial:Step05_Level02:027_Deal_Level_02",      "Tutorial:Step05_Level02:028_Collect_Card_013",
    "Tutorial:Step05_Level02:029_Collect_Card_014",   "Tutorial:Step05_Level02:030_Collect_Card_015",
    "Tutorial:Step05_Level02:031_Collect_Card_016",   "Tutorial:Step05_Level02:032_Draw_Card_001",
    "Tutorial:Step05_Level02:033_Collect_Card_017",   "Tutorial:Step05_Level02:034_Collect_Card_018",
    "Tutorial:Step05_Level02:035_Collect_Card_019",   "Tutorial:Step05_Level02:036_Collect_Card_020",
    "Tutorial:Step05_Level02:037_Complete_Level_02",  "Tutorial:Step06_Task02:038_Enter_Sence_04_Home",
    "Tutorial:Step06_Task02:039_Tutorial_006_Task",   "Tutorial:Step06_Task02:040_Tutorial_007_Task",
    "Tutorial:Step06_Task02:041_Click_04_Play_Game",  "Tutorial:Step06_Task02:042_Click_05_Start_Game",
    "Tutorial:Step06_Task02:043_Click_06_Play_Now",   "Tutorial:Step07_Level03:044_Enter_Sence_05_Battle",
    "Tutorial:Step07_Level03:045_Deal_Level_03",      "Tutorial:Step07_Level03:046_Tutorial_008_Combo",
    "Tutorial:Step07_Level03:047_Collect_Card_021",   "Tutorial:Step07_Level03:048_Collect_Card_022",
    "Tutorial:Step07_Level03:049_Collect_Card_023",   "Tutorial:Step07_Level03:050_Collect_Card_024",
    "Tutorial:Step07_Level03:051_Tutorial_009_Wild",  "Tutorial:Step07_Level03:052_Collect_Card_025",
    "Tutorial:Step07_Level03:053_Collect_Card_026",   "Tutorial:Step07_Level03:054_Collect_Card_027",
    "Tutorial:Step07_Level03:055_Collect_Card_028",   "Tutorial:Step07_Level03:056_Collect_Card_029",
    "Tutorial:Step07_Level03:057_Collect_Card_030",   "Tutorial:Step07_Level03:058_Collect_Card_031",
    "Tutorial:Step07_Level03:059_Collect_Card_032",   "Tutorial:Step07_Level03:060_Collect_Card_033",
    "Tutorial:Step07_Level03:061_Collect_Card_034",   "Tutorial:Step07_Level03:062_Collect_Card_035",
    "Tutorial:Step07_Level03:063_Collect_Card_036",   "Tutorial:Step07_Level03:064_Collect_Card_037",
    "Tutorial:Step07_Level03:065_Complete_Level_03",  "Tutorial:Step08_Task03:066_Enter_Sence_06_Home",
};

void MGuideDesignEventModule::Initialize() {
    VModule::Initialize();
    // The guide module has to be available by now: the subscription is not tried again later, and
    // without it completed steps send nothing, though direct calls to NewDesign still work.
    if (const auto guide = V::Module<MGuideModule>()) {
        _subscription = engine::Subscription(guide, guide->onGuideComplete,
                                             engine::Delegate<void(MGuideDynamicData*, bool)>::Bind(
                                                 this, &MGuideDesignEventModule::OnGuideComplete));
    }
}

void MGuideDesignEventModule::DoDestroy() {
    // The delegate is bound to this object, so it is released before the base tears the module
    // down.
    _subscription.Reset();
    VModule::DoDestroy();
}

void MGuideDesignEventModule::NewDesign(int32_t index) {
    // Keeps the index below within the array: 1 reads the first name and 66 the last, while 0 and
    // 67 return here.
    if (index < 1 || index > kEventCount) return;
    engine::Analytics::DesignEvent(events[static_cast<size_t>(index - 1)]);
}

// The nine cases match the nine names that carry a Tutorial number, from 001 to 009. Step keys do
// not rise with event numbers (10025 gives 22 but 10021 gives 39), so the pairs are listed and
// cannot be computed.
int32_t MGuideDesignEventModule::DesignOfStep(int32_t stepKey) {
    switch (stepKey) {
        case 10001:
            return 4;
        case 10002:
            return 5;
        case 10006:
            return 18;
        case 10020:
            return 21;
        case 10025:
            return 22;
        case 10021:
            return 39;
        case 10026:
            return 40;
        case 10013:
            return 46;
        case 10018:
            return 51;
        default:
            // Event numbers start at 1, which leaves 0 free to mean that the step has no event.
            return 0;
    }
}

void MGuideDesignEventModule::OnGuideComplete(MGuideDynamicData* record, bool isComplete) {
    if (!isComplete || record == nullptr) return;
    // A result of 0 ends here without a call. Nothing records what was sent, so a step reported
    // complete twice sends its event twice.
    if (const int32_t design = DesignOfStep(record->key())) NewDesign(design);
}

}  // namespace Lurix
