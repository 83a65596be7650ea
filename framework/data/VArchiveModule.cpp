// Saved form and save of the archive's framework members.
#include "framework/data/VArchiveModule.h"

#include "engine/platform/Platform.h"
#include "engine/storage/Storage.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/core/VConfig.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(VArchiveModule, "Lurix.VArchiveModule")

VArchiveModule::VArchiveModule()
    : _currentVersionCompleteLaunchTimesKey(engine::Application::version() + "CurrentVersionCompleteLaunchTime") {}

std::shared_ptr<VArchiveModule> VArchiveModule::FromJson(const std::string& json) {
    const auto parsed = engine::Json::parse(json);
    if (parsed.is_null()) return nullptr;
    if (!parsed.is_object()) throw std::runtime_error("the archive is not a JSON object");
    auto archive = std::make_shared<VArchiveModule>();
    archive->ReadJson(parsed);
    return archive;
}

void VArchiveModule::Initialize() {
    VModule::Initialize();
    if (_firstLaunchVersion.empty()) _firstLaunchVersion = engine::Application::version();
    if (_firstLaunchDateTime.empty()) _firstLaunchDateTime = engine::Clock::LocalNow().ToString();
}

std::string VArchiveModule::SaveAll() {
    engine::Json out = engine::Json::object();
    WriteJson(out);
    std::string json = out.dump();
    engine::KeyValueStore::SetString(kArchiveKey, json);
    engine::KeyValueStore::Save();
    return json;
}

void VArchiveModule::UploadArchive2Cloud(std::function<void(bool)> callback) {
    _archiveUploadCallBackList.push_back(std::move(callback));
}

int VArchiveModule::currentVersionCompleteLaunchTimes() const {
    return engine::KeyValueStore::GetInt(_currentVersionCompleteLaunchTimesKey, 0);
}

void VArchiveModule::setCurrentVersionCompleteLaunchTimes(int value) {
    engine::KeyValueStore::SetInt(_currentVersionCompleteLaunchTimesKey, value);
}

void VArchiveModule::set_request_asset_batch_index(int value) {
    if (value > _request_asset_batch_index) _request_asset_batch_index = value;
}

int VArchiveModule::valid_asset_batch_index() const {
    const auto config = V::GameConfig();
    if (config && !config->hotFixEnable()) return 9999;
    return engine::KeyValueStore::GetInt("Valid_asset_batch_index", -1);
}

bool VArchiveModule::valid_asset_batch_from_server() const {
    return engine::KeyValueStore::GetInt("Valid_asset_batch_from_server", 0) > 0;
}

}  // namespace Lurix
