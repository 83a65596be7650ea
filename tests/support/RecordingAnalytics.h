// An analytics service that keeps what it is sent, for tests; business events are dropped.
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
    // "<status> <p1> <score>", the score only when one was given.
    std::vector<std::string> progressions;
    std::vector<std::pair<int, std::string>> dimensions;
    std::vector<std::pair<std::string, std::string>> userProperties;

    void Initialize() override {}
    void DesignEvent(const std::string& id, double value, bool) override { designs.emplace_back(id, value); }
    void ResourceEvent(engine::ResourceFlow flow, const std::string& currency, float amount,
                       const std::string& itemType, const std::string& itemId) override {
        resources.push_back(std::to_string(static_cast<int>(flow)) + " " + currency + " " +
                            std::to_string(static_cast<int>(amount)) + " " + itemType + " " + itemId);
    }
    void ProgressionEvent(engine::ProgressionStatus status, const std::string& p1, const std::string&,
                          const std::string&, int score, bool hasScore) override {
        progressions.push_back(std::to_string(static_cast<int>(status)) + " " + p1 +
                               (hasScore ? " " + std::to_string(score) : std::string()));
    }
    void BusinessEvent(const std::string&, int, const std::string&, const std::string&,
                       const std::string&) override {}
    void SetCustomDimension(int index, const std::string& value) override {
        dimensions.emplace_back(index, value);
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        userProperties.emplace_back(name, value);
    }
};

}  // namespace testing_support
