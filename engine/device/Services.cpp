// The desktop analytics, attribution, remote-configuration and crash-reporting services: each
// records what it is asked; remote configuration reads a local file.
#include <charconv>
#include <fstream>
#include <random>

#include "engine/device/Analytics.h"
#include "engine/device/Attribution.h"
#include "engine/device/CrashReporting.h"
#include "engine/device/DeviceBridge.h"
#include "engine/device/DeviceRecord.h"
#include "engine/device/RemoteConfig.h"
#include "engine/platform/Application.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {
namespace {

class RecordingAnalytics : public AnalyticsService {
  public:
    void Initialize() override { DeviceRecord::Write("analytics", "initialize"); }
    void DesignEvent(const std::string& eventId, double value, bool hasValue) override {
        Json f{{"event", eventId}};
        if (hasValue) f["value"] = value;
        DeviceRecord::Write("analytics", "design", f);
    }
    void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                       const std::string& itemType, const std::string& itemId) override {
        DeviceRecord::Write("analytics", "resource",
                            {{"flow", flow == ResourceFlow::Source ? "source" : "sink"},
                             {"currency", currency},
                             {"amount", amount},
                             {"itemType", itemType},
                             {"itemId", itemId}});
    }
    void ProgressionEvent(ProgressionStatus status, const std::string& p1, const std::string& p2,
                          const std::string& p3, int score, bool hasScore) override {
        static const char* kStatus[] = {"", "start", "complete", "fail"};
        Json f{{"status", kStatus[static_cast<int>(status)]}, {"p1", p1}, {"p2", p2}, {"p3", p3}};
        if (hasScore) f["score"] = score;
        DeviceRecord::Write("analytics", "progression", f);
    }
    void BusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                       const std::string& itemId, const std::string& cartType) override {
        DeviceRecord::Write("analytics", "business",
                            {{"currency", currency},
                             {"amount", amount},
                             {"itemType", itemType},
                             {"itemId", itemId},
                             {"cartType", cartType}});
    }
    void SetCustomDimension(int index, const std::string& value) override {
        DeviceRecord::Write("analytics", "dimension", {{"index", index}, {"value", value}});
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        DeviceRecord::Write("analytics", "user_property", {{"name", name}, {"value", value}});
    }
};

class RecordingAttribution : public AttributionService {
  public:
    void TrackEvent(const std::string& token,
                    const std::map<std::string, std::string>& callbackParameters) override {
        DeviceRecord::Write("attribution", "event",
                            {{"token", token}, {"callbackParameters", callbackParameters}});
    }
    AttributionRecord attribution() const override {
        AttributionRecord record;
        record.trackerName = "Organic";
        record.network = "Organic";
        return record;
    }
};

class RecordingCrashReporting : public CrashReportingService {
  public:
    void Log(const std::string& message) override {
        DeviceRecord::Write("crash", "log", {{"message", message}});
    }
    void RecordError(const std::string& message) override {
        DeviceRecord::Write("crash", "error", {{"message", message}});
    }
    void SetUserId(const std::string& id) override { DeviceRecord::Write("crash", "user", {{"id", id}}); }
};

template <class Interface, class Default>
struct Slot {
    std::shared_ptr<Interface> service;
    Interface& get() {
        if (!service) service = std::make_shared<Default>();
        return *service;
    }
};

Slot<AnalyticsService, RecordingAnalytics>& analytics() {
    static Slot<AnalyticsService, RecordingAnalytics> s;
    return s;
}
Slot<AttributionService, RecordingAttribution>& attributionSlot() {
    static Slot<AttributionService, RecordingAttribution> s;
    return s;
}
Slot<CrashReportingService, RecordingCrashReporting>& crash() {
    static Slot<CrashReportingService, RecordingCrashReporting> s;
    return s;
}

struct DesktopRemoteConfig : LocalRemoteConfig {
    DesktopRemoteConfig()
        : LocalRemoteConfig(Application::persistentDataPath() + "/device/remote_config.json") {}
};
Slot<RemoteConfigService, DesktopRemoteConfig>& remote() {
    static Slot<RemoteConfigService, DesktopRemoteConfig> s;
    return s;
}

template <class T>
std::optional<T> ParseWhole(const std::string& text) {
    T out{};
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return out;
}

}  // namespace

AnalyticsService& Analytics::service() {
    return analytics().get();
}
void Analytics::SetService(std::shared_ptr<AnalyticsService> service) {
    analytics().service = std::move(service);
}

std::string Analytics::userId() {
    static constexpr const char* kKey = "analytics_user_id";
    std::string id = KeyValueStore::GetString(kKey);
    if (id.size() == 32) return id;
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    id.clear();
    for (int i = 0; i < 32; ++i) id += "0123456789abcdef"[digit(device)];
    KeyValueStore::SetString(kKey, id);
    return id;
}

AttributionService& Attribution::service() {
    return attributionSlot().get();
}
void Attribution::SetService(std::shared_ptr<AttributionService> service) {
    attributionSlot().service = std::move(service);
}

CrashReportingService& CrashReporting::service() {
    return crash().get();
}
void CrashReporting::SetService(std::shared_ptr<CrashReportingService> service) {
    crash().service = std::move(service);
}

RemoteConfigService& RemoteConfig::service() {
    return remote().get();
}
void RemoteConfig::SetService(std::shared_ptr<RemoteConfigService> service) {
    remote().service = std::move(service);
}

std::string RemoteConfig::GetString(const std::string& key, const std::string& fallback) {
    return Value(key).value_or(fallback);
}
int64_t RemoteConfig::GetLong(const std::string& key, int64_t fallback) {
    const auto v = Value(key);
    return v ? ParseWhole<int64_t>(*v).value_or(fallback) : fallback;
}
double RemoteConfig::GetDouble(const std::string& key, double fallback) {
    const auto v = Value(key);
    return v ? ParseWhole<double>(*v).value_or(fallback) : fallback;
}
bool RemoteConfig::GetBool(const std::string& key, bool fallback) {
    const auto v = Value(key);
    if (!v) return fallback;
    if (*v == "true" || *v == "1") return true;
    if (*v == "false" || *v == "0") return false;
    return fallback;
}

void LocalRemoteConfig::Fetch(std::function<void(bool)> done) {
    bool ok = fetched_.has_value();
    if (!ok && !file_.empty()) {
        std::ifstream in(file_);
        if (in) {
            const Json j = Json::parse(in, nullptr, false);
            if (j.is_object()) {
                std::map<std::string, std::string> values;
                for (const auto& [k, v] : j.items())
                    values[k] = v.is_string() ? v.get<std::string>() : v.dump();
                fetched_ = std::move(values);
                ok = true;
            }
        }
    }
    // Answers arrive later, on the main thread, as a real fetch would.
    if (done) DeviceBridge::RunOnUiThread([done, ok] { done(ok); });
}

bool LocalRemoteConfig::Activate() {
    if (!fetched_) return false;
    active_ = std::move(*fetched_);
    fetched_.reset();
    return true;
}

std::optional<std::string> LocalRemoteConfig::Value(const std::string& key) const {
    const auto it = active_.find(key);
    if (it == active_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
