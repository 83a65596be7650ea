// The save archive: one JSON object in the key-value store. This holds the framework's own
// saved members, the save itself, the launch and bundle-batch values and the upload queue;
// account binding and the cloud transfers come with the cloud save.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "framework/core/VModule.h"

namespace Lurix {

class VArchiveModule : public VModule {
    ENGINE_TYPE(VArchiveModule, VModule)

    static constexpr const char* kArchiveKey = "Hviynrc_Gizq_w0v83w4gef0p82x1491vvq7812ju5";

    VArchiveModule();

    // Reads an archive from its JSON text onto the defaults; throws on text that is no JSON object.
    // Null for a text that holds nothing (JSON null).
    static std::shared_ptr<VArchiveModule> FromJson(const std::string& json);

    void Initialize() override;

    // Stores the whole archive under its key, saves the store, and returns the JSON.
    std::string SaveAll();
    // Queues one upload of the archive; the callback (may be empty) receives the result.
    void UploadArchive2Cloud(std::function<void(bool)> callback);
    size_t queuedUploadCount() const { return _archiveUploadCallBackList.size(); }

    int currentVersionCompleteLaunchTimes() const;
    void setCurrentVersionCompleteLaunchTimes(int value);
    const std::string& currentVersionCompleteLaunchTimesKey() const { return _currentVersionCompleteLaunchTimesKey; }
    const std::string& firstLaunchVersion() const { return _firstLaunchVersion; }
    const std::string& firstLaunchDateTime() const { return _firstLaunchDateTime; }
    int request_asset_batch_index() const { return _request_asset_batch_index; }
    // Only ever raises the index.
    void set_request_asset_batch_index(int value);
    int valid_asset_batch_index() const;
    bool valid_asset_batch_from_server() const;

    std::string bind_platform_name;
    std::string bind_platform_id;

    // The saved members in their order; a subclass lists its own after the base's
    // (ENGINE_FIELDS_DERIVED) and overrides WriteJson and ReadJson with its list.
    ENGINE_FIELDS(VArchiveModule, bind_platform_name, bind_platform_id, _request_asset_batch_index,
                  _firstLaunchVersion, _firstLaunchDateTime, _userPropertiesKeyList, _userPropertiesValueList,
                  _logCacheList)

protected:
    virtual void WriteJson(engine::Json& out) const { Fields().Write(*this, out); }
    virtual void ReadJson(const engine::Json& in) { Fields().Read(*this, in); }

private:
    int _request_asset_batch_index = 0;
    std::string _firstLaunchVersion;
    std::string _firstLaunchDateTime;
    std::vector<std::string> _userPropertiesKeyList;
    std::vector<std::string> _userPropertiesValueList;
    std::vector<std::string> _logCacheList;

    std::vector<std::function<void(bool)>> _archiveUploadCallBackList;
    std::string _currentVersionCompleteLaunchTimesKey;
};

}  // namespace Lurix
