// Crash reporting: breadcrumbs, handled errors and the user id. The default service records them
// (DeviceRecord "crash").
#pragma once

#include <memory>
#include <string>

namespace engine {

class CrashReportingService {
  public:
    virtual ~CrashReportingService() = default;
    virtual void Log(const std::string& message) = 0;
    virtual void RecordError(const std::string& message) = 0;
    virtual void SetUserId(const std::string& id) = 0;
};

class CrashReporting {
  public:
    static CrashReportingService& service();
    static void SetService(std::shared_ptr<CrashReportingService> service);
    static void Log(const std::string& message) { service().Log(message); }
    static void RecordError(const std::string& message) { service().RecordError(message); }
    static void SetUserId(const std::string& id) { service().SetUserId(id); }
};

}  // namespace engine
