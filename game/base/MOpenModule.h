// Feature unlocks: one saved record per Open row, opened at launch when its level is passed or
// its task finished, else by a track on the level or task event; IsOpen answers the features.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "framework/core/VModule.h"
#include "game/base/MOpenTrack.h"

namespace Lurix {

class MArchiveModule;
class MOpenDynamicData;

enum class EOpenFunc : int32_t {
    None = 0,
    UndoBtn = 1,
    EndGameBtn = 2,
    ComboSystem = 3,
    WildBtn = 4,
    FiveBtn = 5,
    InGameMenuBtn = 6,
    InGameShopBtn = 7,
    PiggyBank = 8,
    SevenDayLogin = 9,
    Notification = 10,
};

class MOpenModule : public VModule {
    ENGINE_TYPE(MOpenModule, VModule)

  public:
    MOpenModule();
    ~MOpenModule() override;

    // Raised when a watched record opens during play.
    engine::Event<EOpenFunc> onFuncOpen;

    void Initialize() override;
    // Launch step: the saved records against the Open table, and tracks for those still closed.
    virtual void InitAfterArchiveLoaded();
    // Every record opened or closed by its condition as the archive stands now. For an archive
    // that moves the player between levels (the headless deal), not for a player's own: a player
    // keeps what has opened.
    void ReadAgain();
    // False before the launch step and for a function without an Open row.
    virtual bool IsOpen(EOpenFunc func) const;
    void DoDestroy() override;

    // A whole decimal 32-bit integer, nothing else.
    static std::optional<int32_t> ParseParameter(const std::string& text) {
        return MUnlockTrack::ParseParameter(text);
    }

    size_t trackCount() const { return key2TrackDict.size(); }

  private:
    // Whether the row's condition already holds.
    bool ConditionHolds(MOpenDynamicData& record) const;
    void OnTrigger(MOpenTrack* track);

    std::shared_ptr<MArchiveModule> _archive;
    std::unordered_map<EOpenFunc, std::shared_ptr<MOpenDynamicData>> func2DataDict;
    std::unordered_map<int32_t, std::shared_ptr<MOpenDynamicData>> key2DataDict;
    // Ordered by row key, so tracks are made and released in a fixed order.
    std::map<int32_t, std::shared_ptr<MOpenTrack>> key2TrackDict;
    // The trigger handler on each track, by the same key.
    std::map<int32_t, engine::Subscription> _trackSubscriptions;
};

}  // namespace Lurix
