// The game's statistics module: the game's event reports and the launch-time user fields. The
// sender comes with the statistics; until then these operations send nothing.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/data/VStatisticsModule.h"
#include "game/guide/GuideRecords.h"

namespace Lurix {

class MStatisticsModule : public VStatisticsModule {
    ENGINE_TYPE(MStatisticsModule, VStatisticsModule)

    // Key/value pairs in the order they are reported.
    using Fields = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* start_resource = "start_resource";

    // Where a purchase starts from; nothing reads it yet.
    std::string purchase_pos;

    // Fields added to every event record.
    virtual void FillEventCommonValue(const Fields& fields) { (void)fields; }
    // Fields added to every resource event record.
    virtual void FillResourceCommonValue(const Fields& fields) { (void)fields; }
    virtual void SendUserData(const Fields& fields, bool isInit) { (void)fields, (void)isInit; }
    virtual void SendLevelProgressEvent(const std::string& key, const std::string& value) {
        (void)key, (void)value;
    }
    virtual void SendResourceEvent(const std::string& type, const std::string& source, int32_t item,
                                   int32_t count, const std::string& note) {
        (void)type, (void)source, (void)item, (void)count, (void)note;
    }
    // One step of the tutorial funnel.
    virtual void SendFunnelEvent(EFunnelType funnel) { (void)funnel; }
};

}  // namespace Lurix
