// Analytics: design, resource, progression and business events with custom dimensions, and
// user properties. The default service records each event (DeviceRecord "analytics").
#pragma once

#include <memory>
#include <string>

namespace engine {

enum class ResourceFlow { Source = 1, Sink = 2 };
enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };

class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;
    virtual void Initialize() = 0;
    virtual void DesignEvent(const std::string& eventId, double value, bool hasValue) = 0;
    virtual void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                               const std::string& itemType, const std::string& itemId) = 0;
    virtual void ProgressionEvent(ProgressionStatus status, const std::string& p1, const std::string& p2,
                                  const std::string& p3, int score, bool hasScore) = 0;
    virtual void BusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                               const std::string& itemId, const std::string& cartType) = 0;
    // Dimensions 1 to 3.
    virtual void SetCustomDimension(int index, const std::string& value) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

class Analytics {
  public:
    static AnalyticsService& service();
    // Null puts the recording desktop service back.
    static void SetService(std::shared_ptr<AnalyticsService> service);

    // The anonymous id of this installation: made once, kept in the key-value store.
    static std::string userId();

    static void Initialize() { service().Initialize(); }
    static void DesignEvent(const std::string& eventId) { service().DesignEvent(eventId, 0, false); }
    static void DesignEvent(const std::string& eventId, double value) {
        service().DesignEvent(eventId, value, true);
    }
    static void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                              const std::string& itemType, const std::string& itemId) {
        service().ResourceEvent(flow, currency, amount, itemType, itemId);
    }
    static void ProgressionEvent(ProgressionStatus status, const std::string& p1, const std::string& p2 = {},
                                 const std::string& p3 = {}) {
        service().ProgressionEvent(status, p1, p2, p3, 0, false);
    }
    static void ProgressionEvent(ProgressionStatus status, const std::string& p1, const std::string& p2,
                                 const std::string& p3, int score) {
        service().ProgressionEvent(status, p1, p2, p3, score, true);
    }
    static void BusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                              const std::string& itemId, const std::string& cartType) {
        service().BusinessEvent(currency, amount, itemType, itemId, cartType);
    }
    static void SetCustomDimension(int index, const std::string& value) {
        service().SetCustomDimension(index, value);
    }
    static void SetUserProperty(const std::string& name, const std::string& value) {
        service().SetUserProperty(name, value);
    }
};

}  // namespace engine
