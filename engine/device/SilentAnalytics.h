// An analytics service that sends nothing: for plays whose events no one reads, such as games
// played in a batch for balancing (the desktop service opens its record file for every event).
#pragma once

#include <string>

#include "engine/device/Analytics.h"

namespace engine {

class SilentAnalytics : public AnalyticsService {
  public:
    void Initialize() override {}
    void DesignEvent(const std::string&, double, bool) override {}
    void ResourceEvent(ResourceFlow, const std::string&, float, const std::string&,
                       const std::string&) override {}
    void ProgressionEvent(ProgressionStatus, const std::string&, const std::string&, const std::string&, int,
                          bool) override {}
    void BusinessEvent(const std::string&, int, const std::string&, const std::string&,
                       const std::string&) override {}
    void SetCustomDimension(int, const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
};

}  // namespace engine
