// JSON-lines record of the desktop device stand-ins.
#include "engine/device/DeviceRecord.h"

#include <filesystem>
#include <fstream>

#include "engine/platform/Application.h"

namespace engine {

std::string DeviceRecord::PathOf(const std::string& service) {
    return Application::persistentDataPath() + "/device/" + service + ".jsonl";
}

void DeviceRecord::Write(const std::string& service, const std::string& call, const Json& fields) {
    const std::string path = PathOf(service);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    Json line = Json::object();
    line["service"] = service;
    line["call"] = call;
    if (fields.is_object()) {
        for (const auto& [key, value] : fields.items()) line[key] = value;
    }
    std::ofstream(path, std::ios::app) << line.dump() << '\n';
}

}  // namespace engine
