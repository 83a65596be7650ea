// An attribution service that keeps the tokens it is sent, for tests.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/device/Attribution.h"

namespace testing_support {

class RecordingAttribution : public engine::AttributionService {
  public:
    std::vector<std::string> tokens;
    void TrackEvent(const std::string& token, const std::map<std::string, std::string>&) override {
        tokens.push_back(token);
    }
    engine::AttributionRecord attribution() const override { return {}; }
};

}  // namespace testing_support
