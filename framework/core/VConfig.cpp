// Parsing of config.ini and the configuration's derived paths.
#include "framework/core/VConfig.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/net/Net.h"
#include "engine/net/OutsideData.h"
#include "engine/platform/TextLanguage.h"
#include "engine/storage/Storage.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/data/EPlayerPrefs.h"
#include "framework/data/TextSheetData.h"
#include "framework/data/VArchiveModule.h"
#include "framework/data/VStatisticsSetting.h"

namespace Lurix {
namespace {

// Reads config.ini text into settings and derives the asset paths from them. The constructor picks
// the starting language and the local file's address; AttachConfigs then splits a text into lines
// and passes each key and value to OnGetOneConfig, which checks the value and writes it to this
// object, the statistics settings or the archive settings. Later lines replace earlier ones, but
// keys for addresses, the update mode and the product name are ignored when they come from the
// content server. Asset paths are built on first request and cached, so the local text has to be
// attached before the server paths are asked for.
constexpr const char* kPreLanguageKey = ToString(EPlayerPrefs::Pre_language);
constexpr float kMaxTimeScale = 100;

std::string Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n\v\f");
    // Text of nothing but whitespace ends here; past this point a last character is sure to exist.
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n\v\f");
    return std::string(s.substr(first, last - first + 1));
}

// Changes ASCII letters only, so the bytes of UTF-8 characters pass through unaltered and the
// result does not depend on the locale.
std::string Lower(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

std::string Upper(std::string s) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

// The parts are views into s, so its text must outlive them. Empty parts are kept: "a==b" split at
// "=" gives "a", "" and "b", and an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view s, std::string_view separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const auto at = s.find(separator, start);
        // An empty separator would match at start without ever moving it forward, so the whole
        // text is returned as one part.
        if (at == std::string_view::npos || separator.empty()) {
            parts.push_back(s.substr(start));
            return parts;
        }
        parts.push_back(s.substr(start, at - start));
        start = at + separator.size();
    }
}

// The table holds upper-case names and the comparison is exact, so the caller has to convert the
// key first.
std::optional<EConfig> ParseKey(const std::string& upper) {
    static const std::pair<const char*, EConfig> kKeys[] = {
        {"NONE", EConfig::NONE},
        {"CDN", EConfig::CDN},
        {"UPDATE_MODE", EConfig::UPDATE_MODE},
        {"WWW_SYNC_NUM", EConfig::WWW_SYNC_NUM},
        {"SHOW_LOG", EConfig::SHOW_LOG},
        {"SHOW_GUI", EConfig::SHOW_GUI},
        {"TIME_SCALE", EConfig::TIME_SCALE},
        {"CLEAN_CACHE", EConfig::CLEAN_CACHE},
        {"CLEAN_ARCHIVE", EConfig::CLEAN_ARCHIVE},
        {"FORCE_LANGUAGE", EConfig::FORCE_LANGUAGE},
        {"REQUEST_MIN_ASSET_VERSION_INFO", EConfig::REQUEST_MIN_ASSET_VERSION_INFO},
        {"CLOUD_URL", EConfig::CLOUD_URL},
        {"GAME_NAME", EConfig::GAME_NAME},
        {"STATISTICS_PROJECT", EConfig::STATISTICS_PROJECT},
        {"STATISTICS_LOG_STORE", EConfig::STATISTICS_LOG_STORE},
        {"STATISTICS_SERVER", EConfig::STATISTICS_SERVER},
        {"PLAY_STATISTICS_URL", EConfig::PLAY_STATISTICS_URL},
    };
    for (const auto& [name, key] : kKeys) {
        if (upper == name) return key;
    }
    return std::nullopt;
}

// "true" or "false" in any letter case; anything else is false.
bool ParseBool(const std::string& value) {
    return Lower(value) == "true";
}

// The whole text as a number, an optional leading "+" allowed.
template <class T>
std::optional<T> ParseNumber(const std::string& value) {
    std::string_view s = value;
    // from_chars accepts a leading minus but no plus, so the plus is taken off here.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    T out{};
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // Rejects leftovers and overflow: "12px" stops at the "p", short of the end, and an int of
    // 99999999999 sets ec.
    if (s.empty() || ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    return out;
}

// The running game's language; the system's before a game has its settings.
engine::SystemLanguage GameTextLanguage() {
    const auto config = V::GameConfig();
    return config ? config->currentLanguage : engine::Application::systemLanguage();
}

}  // namespace

VConfig::VConfig() {
    currentLanguage = engine::Application::systemLanguage();
    for (const engine::SystemLanguage language : engine::AllSystemLanguages()) {
        // Names are kept in lower case because FORCE_LANGUAGE looks its lowered value up among
        // them.
        systemLanguage2StringDict.emplace(language, Lower(std::string(engine::SystemLanguageName(language))));
    }
    _local_config_file_path =
        engine::Application::streamingAssetsPath() + "/" + std::string(VDefine::config_file);
    V::Log("本机config.ini文件地址:" + _local_config_file_path);
    // A stored choice comes first. Without one, a ChineseSimplified system is treated as Chinese,
    // and any other system keeps its own language as set above.
    if (engine::KeyValueStore::HasKey(kPreLanguageKey)) {
        currentLanguage = static_cast<engine::SystemLanguage>(engine::KeyValueStore::GetInt(kPreLanguageKey));
    } else if (engine::Application::systemLanguage() == engine::SystemLanguage::ChineseSimplified) {
        currentLanguage = engine::SystemLanguage::Chinese;
    }
    // Texts are drawn in the language the game's settings hold, whichever way it changes.
    engine::SetTextLanguageSource(&GameTextLanguage);
}

void VConfig::AttachConfigs(const std::string& configs, bool fromRemote) {
    std::string text;
    text.reserve(configs.size());
    for (size_t i = 0; i < configs.size(); ++i) {
        // Drops a carriage return only when a line feed follows, so Windows line ends split like
        // Unix ones.
        if (configs[i] == '\r' && i + 1 < configs.size() && configs[i + 1] == '\n') continue;
        text.push_back(configs[i]);
    }
    for (const std::string_view line : Split(text, "\n")) {
        // Tests the untrimmed line, so the slashes count as a comment mark only in the first
        // column.
        if (line.starts_with("//")) continue;
        const std::string trimmed = Trim(line);
        // The parts point into trimmed, which therefore has to stay alive until key and value have
        // been copied.
        const auto parts = Split(trimmed, separator);
        // Exactly one separator is required. A blank line gives one part and "KEY=a=b" gives
        // three; both are logged and skipped.
        if (parts.size() != 2) {
            V::LogWarning("无效配置," + engine::ShortOrSummary(line));
            continue;
        }
        const std::string key = Trim(parts[0]);
        const std::string value = Trim(parts[1]);
        V::Log(std::string(fromRemote ? "读取服务器游戏配置 key: " : "读取本地游戏配置 key: ") +
               engine::ShortOrSummary(key) + " value: " + engine::ShortOrSummary(value));
        // A key with nothing after the separator leaves the setting as it was.
        if (value.empty()) continue;
        try {
            // The result is not looked at, so an unknown key passes without a warning. An
            // exception costs only this line, and the loop goes on with the next.
            OnGetOneConfig(key, value, fromRemote);
        } catch (const std::exception&) {
            V::LogWarning("解析配置失败," + engine::ShortOrSummary(line));
        }
    }
}

// A known key returns true even when its value is rejected or when it is ignored for coming from
// the server.
bool VConfig::OnGetOneConfig(const std::string& key, const std::string& value, bool fromRemote) {
    const auto parsed = ParseKey(Upper(key));
    if (!parsed) return false;
    switch (*parsed) {
        case EConfig::CDN:
            if (fromRemote) break;
            cdn_url = value;
            // The cached root was built from the previous address; once emptied, it is built anew
            // at the next request.
            _server_asset_root_path.clear();
            break;
        case EConfig::UPDATE_MODE: {
            if (fromRemote) break;
            static const std::pair<const char*, EUpdateMode> kModes[] = {
                {"request", EUpdateMode::Request},
                {"auto", EUpdateMode::Auto},
                {"wifi", EUpdateMode::Wifi},
                {"off", EUpdateMode::Off},
            };
            const std::string lower = Lower(value);
            bool matched = false;
            for (const auto& [name, mode] : kModes) {
                if (lower == name) {
                    assets_update_mode = mode;
                    matched = true;
                    break;
                }
            }
            // An unknown name leaves the mode in force, which is Wifi if nothing has set it
            // before.
            if (!matched) V::LogWarning("无效的资源更新模式配置 " + engine::ShortOrSummary(value));
            break;
        }
        case EConfig::WWW_SYNC_NUM:
            // Text that is no number counts as 0 and so becomes 10; "5" also gives 10, "40" gives
            // 40 and "500" gives 100. The default of 20 holds only while the key is absent.
            www_max_num = std::clamp(ParseNumber<int>(value).value_or(0), 10, 100);
            break;
        case EConfig::SHOW_LOG:
            show_log = ParseBool(value);
            break;
        case EConfig::SHOW_GUI:
            show_gui = ParseBool(value);
            break;
        case EConfig::CLEAN_CACHE:
            clean_cache = ParseBool(value);
            break;
        case EConfig::TIME_SCALE: {
            // Text that is no number counts as 1, normal speed. "nan" and "inf" do parse, which is
            // why the check below asks for a finite value.
            const float scale = ParseNumber<float>(value).value_or(1.0f);
            // Not a finite number, or one the fixed-step loop cannot keep up with: the scale in
            // force stays.
            if (!std::isfinite(scale) || scale < 0 || scale > kMaxTimeScale) {
                V::LogWarning("无效的时间缩放配置 " + value + ",保持 " + std::to_string(time_scale));
                break;
            }
            time_scale = scale;
            // The engine's clock changes at once, and with it the delays of VCallBackModule: at
            // scale 2 a delay of 10 passes in 5 real seconds.
            engine::Time::setTimeScale(time_scale);
            break;
        }
        // The content server's copy may not send the player's records elsewhere.
        case EConfig::STATISTICS_PROJECT:
            if (!fromRemote) VStatisticsSetting::instance()._projectName = value;
            break;
        case EConfig::STATISTICS_LOG_STORE:
            if (!fromRemote) VStatisticsSetting::instance()._logStore = value;
            break;
        case EConfig::STATISTICS_SERVER:
            if (!fromRemote) VStatisticsSetting::instance()._serverAddress = value;
            break;
        case EConfig::PLAY_STATISTICS_URL:
            if (fromRemote) break;
            VStatisticsSetting::instance()._playStatisticsUrl = value;
            // The raw text is stored first and read back through the accessor, whose empty answer
            // means that the address is not accepted.
            if (VStatisticsSetting::instance().playStatisticsUrl().empty())
                V::LogWarning("无效的后台统计地址 " + engine::ShortOrSummary(value) + ",不发送");
            break;
        case EConfig::FORCE_LANGUAGE: {
            // A language the player chose always wins over the configured one.
            if (engine::KeyValueStore::HasKey(kPreLanguageKey)) break;
            const std::string lower = Lower(value);
            bool matched = false;
            for (const auto& [language, name] : systemLanguage2StringDict) {
                if (name == lower) {
                    // Assigned directly and not through ChangeLanguage, which would store the
                    // configured language as if the player had chosen it.
                    currentLanguage = language;
                    matched = true;
                    break;
                }
            }
            if (!matched) {
                // Unlike most keys here, a bad value does not keep the current setting but goes
                // back to the system language.
                currentLanguage = engine::Application::systemLanguage();
                V::LogError("配置的语言 " + engine::ShortOrSummary(value) + " 无效,将使用系统语言 " +
                            std::string(engine::SystemLanguageName(currentLanguage)));
            }
            break;
        }
        case EConfig::CLOUD_URL: {
            // Where the player's archive goes is the install's own choice: the content server's
            // copy cannot send it elsewhere.
            if (fromRemote) break;
            const std::string lower = Lower(value);
            // Only the scheme is compared in lower case; the address is stored as written, since
            // the letter case of a path can matter.
            if (!lower.starts_with("https://") && !lower.starts_with("http://")) {
                V::LogWarning("无效的云存档地址配置 " + engine::ShortOrSummary(value));
                break;
            }
            VArchiveModule::settings().cloud_url = value;
            break;
        }
        case EConfig::GAME_NAME: {
            if (fromRemote) break;
            // One segment of the download address: no separators or dot-only names.
            const bool plain = std::all_of(value.begin(), value.end(), [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.';
            });
            // "my-game.2" passes, "a/b" fails the character test, and ".." fails the second one,
            // as does an empty value.
            if (!plain || value.find_first_not_of('.') == std::string::npos) {
                V::LogWarning("无效的产品名配置 " + engine::ShortOrSummary(value));
                break;
            }
            VArchiveModule::settings().gameName = value;
            break;
        }
        // These names are recognised, so they return true, but they change nothing here.
        case EConfig::NONE:
        case EConfig::CLEAN_ARCHIVE:
        case EConfig::REQUEST_MIN_ASSET_VERSION_INFO:
            break;
    }
    return true;
}

bool VConfig::FallBackToPackage(const std::string& why) {
    // Makes repeated calls harmless: the first one logs and switches, later ones return false. The
    // server's copy cannot switch updates on again, because its UPDATE_MODE is ignored.
    if (assets_update_mode == EUpdateMode::Off) return false;
    V::LogError(why + ",资源更新模式改为 Off,使用安装包自带资源");
    assets_update_mode = EUpdateMode::Off;
    return true;
}

bool VConfig::IsTextLanguage(const std::string& lowerName) {
    // The text table's language columns are the string fields of its row class.
    const auto* field = TextRowData::Fields().Find(lowerName);
    // The type test keeps out row fields that are not text, such as a numeric one whose name
    // happens to match.
    return field != nullptr && field->type() == typeid(std::string);
}

void VConfig::ChangeLanguage(engine::SystemLanguage targetLanguage) {
    if (targetLanguage == currentLanguage) return;
    currentLanguage = targetLanguage;
    // The stored key is what the constructor reads at the next start and what makes FORCE_LANGUAGE
    // give way. It holds the enumerator's number, so those numbers must stay stable between
    // releases.
    engine::KeyValueStore::SetInt(kPreLanguageKey, static_cast<int>(targetLanguage));
}

const std::string& VConfig::pack_asset_root_path() {
    if (_pack_asset_root_path.empty()) {
        _pack_asset_root_path = engine::Application::streamingAssetsPath() + "/android/";
        V::Log("安装包自带资源目录:" + _pack_asset_root_path);
    }
    return _pack_asset_root_path;
}

// Adds the slash only where it is missing, so "host/x" and "host/x/" both give "host/x/android/".
// The reference is to the cached member, which a later CDN line empties; copy the text to keep it.
const std::string& VConfig::server_asset_root_path() {
    if (_server_asset_root_path.empty()) {
        std::string root = cdn_url;
        if (!root.ends_with('/')) root += '/';
        _server_asset_root_path = root + "android/";
        V::Log("CDN资源目录:" + _server_asset_root_path);
    }
    return _server_asset_root_path;
}

const std::string& VConfig::server_config_file_path() {
    if (_server_config_file_path.empty() && !server_asset_root_path().empty()) {
        _server_config_file_path = server_asset_root_path() + std::string(VDefine::config_file);
        V::Log("服务器config.ini文件地址:" + _server_config_file_path);
    }
    return _server_config_file_path;
}

// Request answers true without looking at the network, Auto needs any connection, and Wifi needs a
// local network, so mobile data is not enough for it.
bool VConfig::canHotFixs() const {
    switch (assets_update_mode) {
        case EUpdateMode::Request:
            return true;
        case EUpdateMode::Auto:
            return engine::Net::reachability() != engine::NetworkReachability::None;
        case EUpdateMode::Wifi:
            return engine::Net::reachability() == engine::NetworkReachability::LocalNetwork;
        case EUpdateMode::Off:
            return false;
    }
    // Reached only by a value outside the four enumerators, which counts as no permission.
    return false;
}

}  // namespace Lurix
