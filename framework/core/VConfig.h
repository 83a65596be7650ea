// The runtime configuration: defaults, then the install package's config.ini, then the
// content server's copy; the asset update mode and the current language.
#pragma once

#include <map>
#include <string>

#include "engine/platform/Platform.h"
#include "framework/core/VDefine.h"

namespace Lurix {

enum class EConfig {
    NONE = 0,
    CDN = 1,
    UPDATE_MODE = 2,
    WWW_SYNC_NUM = 3,
    SHOW_LOG = 4,
    SHOW_GUI = 5,
    TIME_SCALE = 6,
    CLEAN_CACHE = 7,
    CLEAN_ARCHIVE = 8,
    FORCE_LANGUAGE = 9,
    REQUEST_MIN_ASSET_VERSION_INFO = 10,
    // The data service of the cloud save: its root address and the product name it files under.
    CLOUD_URL = 11,
    GAME_NAME = 12,
    // Where the statistics go (the install package's copy only): the log service's project,
    // log store and region host.
    STATISTICS_PROJECT = 13,
    STATISTICS_LOG_STORE = 14,
    STATISTICS_SERVER = 15,
    // The back-office address prefix of the plays (the install package's copy only).
    PLAY_STATISTICS_URL = 16,
};

enum class EUpdateMode { Request = 0, Auto = 1, Wifi = 2, Off = 3 };

class VConfig {
  public:
    VConfig();
    virtual ~VConfig() = default;

    // Parses the text of one config.ini; fromRemote for the content server's copy.
    void AttachConfigs(const std::string& configs, bool fromRemote);
    // Applies one key; false only when the key names no configuration key.
    virtual bool OnGetOneConfig(const std::string& key, const std::string& value, bool fromRemote = false);
    // Without a content address (no readable local file, or one that names none) updates would
    // ask a server that is not there: the install package's own content is used, update mode Off.
    // Logs why; false when the configuration was already usable.
    bool FallBackToPackage(const std::string& why);
    // Sets the language and stores the choice under "Pre_language" (the store is not saved here).
    void ChangeLanguage(engine::SystemLanguage targetLanguage);

    const std::string& local_config_file_path() const { return _local_config_file_path; }
    const std::string& pack_asset_root_path();
    const std::string& server_asset_root_path();
    const std::string& server_config_file_path();

    // The lower-case language names the text table has columns for.
    static bool IsTextLanguage(const std::string& lowerName);

    // Whether bundle caching runs at all.
    bool hotFixEnable() const { return assets_update_mode != EUpdateMode::Off; }
    // Whether the content server may be asked now, by the update mode and the network.
    bool canHotFixs() const;

    std::string separator = "=";
    std::string cdn_url;
    EUpdateMode assets_update_mode = EUpdateMode::Wifi;
    int www_max_num = 20;
    bool show_log = false;
    bool show_gui = false;
    float time_scale = 1;
    bool clean_cache = false;
    engine::SystemLanguage currentLanguage = engine::SystemLanguage::English;
    std::map<engine::SystemLanguage, std::string> systemLanguage2StringDict;

  private:
    std::string _pack_asset_root_path;
    std::string _server_asset_root_path;
    std::string _local_config_file_path;
    std::string _server_config_file_path;
};

}  // namespace Lurix
