// Remote configuration: fetch, activate, and typed values by key. On the desktop the fetched
// values come from <user data>/device/remote_config.json when it exists; nothing otherwise.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class RemoteConfigService {
  public:
    virtual ~RemoteConfigService() = default;
    // Calls done(true) once values were fetched, done(false) on failure, on the main thread.
    virtual void Fetch(std::function<void(bool)> done) = 0;
    // Makes the last fetched values the active ones; false when there was nothing new.
    virtual bool Activate() = 0;
    // The active value of a key as text, nullopt when the key has none.
    virtual std::optional<std::string> Value(const std::string& key) const = 0;
};

class RemoteConfig {
  public:
    static RemoteConfigService& service();
    static void SetService(std::shared_ptr<RemoteConfigService> service);

    static void Fetch(std::function<void(bool)> done) { service().Fetch(std::move(done)); }
    static bool Activate() { return service().Activate(); }
    static std::optional<std::string> Value(const std::string& key) { return service().Value(key); }
    // Typed reads: the fallback when the key has no value or the value does not parse.
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static int64_t GetLong(const std::string& key, int64_t fallback = 0);
    static double GetDouble(const std::string& key, double fallback = 0);
    static bool GetBool(const std::string& key, bool fallback = false);
};

// The desktop service, also useful in tests: values are set directly or read from a JSON file.
class LocalRemoteConfig : public RemoteConfigService {
  public:
    explicit LocalRemoteConfig(std::string file = {}) : file_(std::move(file)) {}
    void SetFetched(std::map<std::string, std::string> values) { fetched_ = std::move(values); }
    void Fetch(std::function<void(bool)> done) override;
    bool Activate() override;
    std::optional<std::string> Value(const std::string& key) const override;

  private:
    std::string file_;
    std::optional<std::map<std::string, std::string>> fetched_;
    std::map<std::string, std::string> active_;
};

}  // namespace engine
