// An analytics service that keeps the design and resource events it is sent, for tests; the other
// kinds are dropped.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/device/Analytics.h"

namespace testing_support {

class RecordingAnalytics : public engine::AnalyticsService {
  public:
    std::vector<std::pair<std::string, double>> designs;
    // "<flow> <currency> <amount> <item type> <item id>", the flow and amount as whole numbers.
    std::vector<std::string> resources;

    void Initialize() override {}
    void DesignEvent(const std::string& id, double value, bool) override { designs.emplace_back(id, value); }
    void ResourceEvent(engine::ResourceFlow flow, const std::string& currency, float amount,
                       const std::string& itemType, const std::string& itemId) override {
        resources.push_back(std::to_string(static_cast<int>(flow)) + " " + currency + " " +
                            std::to_string(static_cast<int>(amount)) + " " + itemType + " " + itemId);
    }
    void ProgressionEvent(engine::ProgressionStatus, const std::string&, const std::string&, const std::string&,
                          int, bool) override {}
    void BusinessEvent(const std::string&, int, const std::string&, const std::string&,
                       const std::string&) override {}
    void SetCustomDimension(int, const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
};

}  // namespace testing_support
