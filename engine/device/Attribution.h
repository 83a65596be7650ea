// Attribution: events by token with callback parameters, and the install's attribution record.
// The default service records each event (DeviceRecord "attribution").
#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

struct AttributionRecord {
    std::string trackerToken;
    std::string trackerName;
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string clickLabel;
    std::string adid;
};

class AttributionService {
  public:
    virtual ~AttributionService() = default;
    virtual void TrackEvent(const std::string& token,
                            const std::map<std::string, std::string>& callbackParameters) = 0;
    virtual AttributionRecord attribution() const = 0;
};

class Attribution {
  public:
    static AttributionService& service();
    static void SetService(std::shared_ptr<AttributionService> service);

    static void TrackEvent(const std::string& token,
                           const std::map<std::string, std::string>& callbackParameters = {}) {
        service().TrackEvent(token, callbackParameters);
    }
    static AttributionRecord attribution() { return service().attribution(); }
};

}  // namespace engine
