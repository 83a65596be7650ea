// Saved form, save, binding, cloud transfers and cloud restore of the archive.
#include "framework/data/VArchiveModule.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <variant>

#include "engine/core/JsonParse.h"
#include "engine/device/Device.h"
#include "engine/net/Net.h"
#include "engine/net/OutsideData.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Storage.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/core/VConfig.h"
#include "framework/core/VLaunchManager.h"
#include "framework/data/EPlayerPrefs.h"
#include "framework/data/VStatisticsModule.h"

namespace Lurix {

// Keeps the player's archive as one JSON text in the key-value store and exchanges it with a cloud
// service for a bound account. SaveAll writes the text, and ReadStored reads it back, copying a
// damaged one aside first. The public transfer calls only queue; DoUpdate works through both
// queues, with at most one upload and one download running, and checks the signed-in account
// before each send. ApplyCloudArchive replaces the stored text and restarts, and
// ReadStoredAfterRestore then decides whether the new text stays or the device's old one returns.
ENGINE_TYPE_DEFINE(VArchiveModule, "Lurix.VArchiveModule")

namespace {

// Gives one slash at the seam: "a" and "a/" joined with "b" both give "a/b".
std::string JoinUrl(const std::string& root, const std::string& rest) {
    if (!root.empty() && root.back() == '/') return root + rest;
    return root + "/" + rest;
}

bool Failed(const engine::WebRequest& request) {
    return request.isNetworkError() || request.isHttpError();
}

// The service checks the signed-in account's token; the token goes in a header, never in a
// form, a URL or the log.
void Authorize(engine::WebRequest& request) {
    request.SetRequestHeader("Authorization", "Bearer " + engine::SocialLogin::current().accessToken());
}

// A path segment the service would read as something else.
bool IsBadSegment(const std::string& segment) {
    return segment.empty() || segment == "." || segment == "..";
}

// "20260302-090000" in local time, for backup key names.
std::string BackupStamp() {
    const auto now = engine::Clock::LocalNow();
    std::string text = now.ToString();
    std::replace(text.begin(), text.end(), ' ', '-');
    text.erase(std::remove(text.begin(), text.end(), ':'), text.end());
    return text;
}

}  // namespace

std::string VArchiveSettings::upload_full_url() const {
    return JoinUrl(cloud_url, "upload_data_file.php");
}

// One instance shared by all archives, built on first use. ResetSettings assigns into it, so
// references already held stay valid and see the defaults.
VArchiveSettings& VArchiveModule::settings() {
    static VArchiveSettings value;
    return value;
}

void VArchiveModule::ResetSettings() {
    settings() = VArchiveSettings{};
}

// The version is part of the key, so each application version counts its launches from zero: "1.2"
// gives "1.2CurrentVersionCompleteLaunchTime".
VArchiveModule::VArchiveModule()
    : _currentVersionCompleteLaunchTimesKey(engine::Application::version() +
                                            ToString(EPlayerPrefs::CurrentVersionCompleteLaunchTime)) {}

VArchiveModule::~VArchiveModule() = default;

// --- saved form ---

bool VArchiveModule::ReadInto(VArchiveModule& archive, const std::string& json,
                              std::vector<std::string>* bad) {
    // An empty text holds nothing, as JSON null does.
    if (json.find_first_not_of(" \t\r\n") == std::string::npos) return false;
    const auto parsed = engine::ParseJson(json);
    if (parsed.is_null()) return false;
    // Thrown rather than returned as false: the callers take false as an archive that holds
    // nothing, while an exception marks a text that is there but unusable.
    if (!parsed.is_object()) throw std::runtime_error("the archive is not a JSON object");
    archive.ReadJson(parsed, bad);
    return true;
}

// True when the archive was read, even if some members failed; those are logged and _readDamaged
// is set. False when nothing is stored, the text holds nothing, or it cannot be used at all, so
// the caller goes on with a new archive. Whatever is stored but damaged is backed up before
// returning.
bool VArchiveModule::ReadStored(VArchiveModule& archive) {
    const engine::StoredValue* stored = engine::KeyValueStore::backend()->Find(kArchiveKey);
    if (stored == nullptr) return false;
    std::string error;
    std::vector<std::string> bad;
    if (const auto* text = std::get_if<std::string>(stored)) {
        // A copy: the backup below writes to the store.
        const std::string json = *text;
        try {
            // A text that holds nothing gives a new archive; there is nothing to keep.
            if (!ReadInto(archive, json, &bad)) return false;
            if (bad.empty()) return true;
        } catch (const std::exception& e) {
            error = engine::JsonErrorText(e);
        }
        if (!bad.empty()) {
            // Our own member names, but a badly damaged archive may have many: the first few.
            constexpr size_t kNamed = 8;
            std::string names;
            // With ten bad members the log shows the first eight names and then ",... (10)".
            for (size_t i = 0; i < bad.size() && i < kNamed; ++i) names += (i == 0 ? "" : ",") + bad[i];
            if (bad.size() > kNamed) names += ",... (" + std::to_string(bad.size()) + ")";
            V::LogError("存档部分成员读取失败,其余成员已保留 members:" + names +
                        ",json:" + engine::DataSummary(json));
        } else {
            V::LogError("整个存档丢失 error:" + error + ",json:" + engine::DataSummary(json));
        }
    } else {
        V::LogError("整个存档丢失 error:the stored archive is not text (kind " +
                    std::to_string(stored->index()) + ")");
    }
    // Copied aside before anything saves over it, so the player's progress can still be recovered.
    const std::string backup = BackupStoredArchive(bad.empty() ? "broken" : "damaged");
    V::LogError("损坏的存档已备份到键 " + backup);
    archive._readDamaged = !bad.empty();
    return !bad.empty();
}

// Copies the stored value, not the live members, and returns the new key. The empty string means
// nothing was stored; ApplyCloudArchive relies on that to leave out its restore marker.
std::string VArchiveModule::BackupStoredArchive(const std::string& tag) {
    const auto store = engine::KeyValueStore::backend();
    const engine::StoredValue* stored = store->Find(kArchiveKey);
    if (stored == nullptr) return {};
    const std::string base = std::string(kArchiveKey) + "_" + tag + "_" + BackupStamp();
    std::string key = base;
    // The stamp goes down to seconds only, so a second backup with the same tag in one second gets
    // "_2", the next "_3", and no earlier backup is overwritten.
    for (int n = 2; engine::KeyValueStore::HasKey(key); ++n) key = base + "_" + std::to_string(n);
    // Of whatever kind it is stored as: the copy is the row as it was.
    store->Set(key, engine::StoredValue(*stored));
    engine::KeyValueStore::Save();
    return key;
}

std::string VArchiveModule::CalculateMD5Hash(const std::string& input) {
    return engine::Md5Hex(input);
}

// Upload and download must both take the name from here. A change to the hashed text or the suffix
// would leave archives already uploaded under names that are no longer asked for.
std::string VArchiveModule::ServerFileName(const std::string& platform, const std::string& id) {
    return CalculateMD5Hash(platform + id) + settings().server_file_suffix;
}

std::string VArchiveModule::DownloadUrl(const std::string& platform, const std::string& id) {
    // Each segment escaped on its own: a "/" in the data stays inside its segment.
    const auto& s = settings();
    return JoinUrl(s.cloud_url, engine::EscapePathSegment(s.gameName) + "/" +
                                    engine::EscapePathSegment(platform) + "/" +
                                    engine::EscapePathSegment(ServerFileName(platform, id)));
}

// Reads json into probe, so a rejected text never touches the live archive. A null platform or id
// skips the account check. With everyMember a single unreadable member rejects the text; without
// it such members are tolerated. On failure the reason goes to why, which may be null.
bool VArchiveModule::CheckArchiveOf(VArchiveModule& probe, const std::string& json,
                                    const std::string* platform, const std::string* id, bool everyMember,
                                    std::string* why) {
    const auto fail = [&](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    std::vector<std::string> bad;
    try {
        if (!ReadInto(probe, json, &bad)) return fail("the archive is JSON null");
    } catch (const std::exception& e) {
        return fail(engine::JsonErrorText(e));
    }
    if (everyMember && !bad.empty()) return fail("the archive member " + bad.front() + " does not read");
    if (platform == nullptr || id == nullptr) return true;
    // An archive without any binding fits every account. One with only half of the pair set counts
    // as bound and has to match in both parts.
    const bool unbound = probe.bind_platform_name.empty() && probe.bind_platform_id.empty();
    if (!unbound && (probe.bind_platform_name != *platform || probe.bind_platform_id != *id)) {
        return fail("the archive is bound to another account");
    }
    return true;
}

// Going through the runtime type lets a derived archive read its own members too. When the type
// cannot be created, or does not give an archive, a plain VArchiveModule takes its place.
std::shared_ptr<VArchiveModule> VArchiveModule::NewOfOwnKind() const {
    // A fresh archive of the same kind, never registered: only read into.
    auto probe =
        GetType().CanCreate() ? std::dynamic_pointer_cast<VArchiveModule>(GetType().Create()) : nullptr;
    return probe ? probe : std::make_shared<VArchiveModule>();
}

// Needs no instance, so it reads with the base class alone and accepts members that fail to read.
// IsOwnKindOfArchiveOf is the stricter check.
bool VArchiveModule::IsArchiveOf(const std::string& json, const std::string& platform, const std::string& id,
                                 std::string* why) {
    VArchiveModule probe;
    return CheckArchiveOf(probe, json, &platform, &id, false, why);
}

// Used before a cloud text is accepted: it reads as the same class as this archive and every
// member must read, so a restore cannot silently drop progress.
bool VArchiveModule::IsOwnKindOfArchiveOf(const std::string& json, const std::string& platform,
                                          const std::string& id, std::string* why) const {
    return CheckArchiveOf(*NewOfOwnKind(), json, &platform, &id, true, why);
}

bool VArchiveModule::ReadStoredAfterRestore(VArchiveModule& archive) {
    // This key is the marker ApplyCloudArchive leaves, and its value is the name of the key
    // holding the device's old archive. Without it, this is an ordinary load.
    const std::string backup = engine::KeyValueStore::GetString(kRestoreBackupKey);
    if (backup.empty()) return ReadStored(archive);
    // A backup keeps the kind of the row it copies, so it may not be text; that reads as empty
    // here, just like a missing key.
    const auto text = [](const std::string& key) {
        const auto* value = engine::KeyValueStore::backend()->Find(key);
        const auto* s = value ? std::get_if<std::string>(value) : nullptr;
        return s ? *s : std::string();
    };
    // Copied out now, because the backup key may be deleted below.
    const std::string kept = text(backup);
    // Read on a probe first, so a restored text that fails leaves nothing on the archive.
    const bool clean =
        CheckArchiveOf(*archive.NewOfOwnKind(), text(kArchiveKey), nullptr, nullptr, true, nullptr);
    // The marker goes whatever the outcome, so the choice between the two archives is made once
    // per restore and later loads are ordinary.
    engine::KeyValueStore::DeleteKey(kRestoreBackupKey);
    if (clean) {
        // Loaded once: the device's old archive is no longer needed.
        engine::KeyValueStore::DeleteKey(backup);
    } else if (!kept.empty()) {
        // Reached only when there is an old text to put back. If the restored text fails and there
        // is none, the stored value stays and ReadStored deals with it as damaged.
        V::LogError("恢复的存档无法读取,换回本机存档 " + backup);
        engine::KeyValueStore::SetString(kArchiveKey, kept);
        engine::KeyValueStore::DeleteKey(backup);
    }
    engine::KeyValueStore::Save();
    // Reads whichever text won, this time into the real archive.
    return ReadStored(archive);
}

// --- module ---

void VArchiveModule::Initialize() {
    VModule::Initialize();
    // Both values are filled only while empty, so a first launch already recorded is not
    // overwritten.
    if (_firstLaunchVersion.empty()) _firstLaunchVersion = engine::Application::version();
    if (_firstLaunchDateTime.empty()) _firstLaunchDateTime = engine::Clock::LocalNow().ToString();
}

void VArchiveModule::DoUpdate() {
    VModule::DoUpdate();
    // The base update may have destroyed the module; pumping after that could start a request on
    // queues DoDestroy has already emptied.
    if (isDestroyed()) return;
    PumpUpload();
    PumpDownload();
}

void VArchiveModule::DoDestroy() {
    DropTransfers();
    VModule::DoDestroy();
}

// Waiting callbacks are discarded without being called. The three download lists are cleared
// together because they are matched by index.
void VArchiveModule::DropTransfers() {
    if (_uploadRequest) _uploadRequest->Dispose();
    if (_currentDownloadRequest) _currentDownloadRequest->Dispose();
    _uploadRequest.reset();
    _currentDownloadRequest.reset();
    _archiveUploadCallBackList.clear();
    _watingPlatformList.clear();
    _watingIDList.clear();
    _waitingLoadCallBackList.clear();
}

// Returns the text it stored. That is at least "{}", so an empty result can only mean that a
// restore has taken over, and PumpUpload sends nothing then.
std::string VArchiveModule::SaveAll() {
    // Once a restored archive is stored, this one must not write over it.
    if (_replacedByRestore) return {};
    engine::Json out = engine::Json::object();
    WriteJson(out);
    std::string json = out.dump();
    engine::KeyValueStore::SetString(kArchiveKey, json);
    engine::KeyValueStore::Save();
    return json;
}

// --- binding ---

bool VArchiveModule::BindAccountInfo(const std::string& platform, const std::string& id) {
    if (platform.empty() || id.empty()) {
        V::LogError("参数无效……");
        return false;
    }
    // Binding the same account again succeeds without sending statistics or queueing another
    // upload.
    if (bind_platform_name == platform && bind_platform_id == id) return true;
    // A bound archive never changes its account here; moving to another one goes through
    // ApplyCloudArchive, which replaces the whole text.
    if (!bind_platform_name.empty() || !bind_platform_id.empty()) {
        V::LogError("需要切换存档,请调用别的接口……");
        return false;
    }
    bind_platform_name = platform;
    bind_platform_id = id;
    if (const auto statistics = V::Module<VStatisticsModule>()) {
        statistics->SendUserData(VStatisticsModule::BuiltInName(EBuiltInUserInfoKey::__bind_platform_name),
                                 platform, false);
        statistics->SendUserData(VStatisticsModule::BuiltInName(EBuiltInUserInfoKey::__bind_platform_id), id,
                                 false);
    }
    // Queued after both fields are set, since the upload reads the binding when a later update
    // starts it.
    UploadArchive2Cloud(nullptr);
    return true;
}

// The empty string means the signed-in account has this id; otherwise the text is the reason to
// log. Checked before each transfer because Authorize sends the token of whoever is signed in at
// that moment.
std::string VArchiveModule::SignedInMismatch(const std::string& id) {
    const auto& login = engine::SocialLogin::current();
    if (!login.isLoggedIn()) return "no account is signed in";
    if (login.accountId() != id) return "the signed-in account is another one";
    return {};
}

// --- upload ---

void VArchiveModule::UploadArchive2Cloud(UploadCallback callback) {
    // A null callback is queued as well: the entry itself is the request, and PumpUpload tests the
    // callback before calling it.
    _archiveUploadCallBackList.push_back(std::move(callback));
}

// Each call does one step: poll the running request, or start one for the front entry, or fail
// that entry. The front entry belongs to the running request until it is answered, and new entries
// only join at the back, so the two stay paired.
void VArchiveModule::PumpUpload() {
    if (_uploadRequest) {
        if (!_uploadRequest->isDone()) return;
        const bool ok = !Failed(*_uploadRequest);
        if (!ok) V::LogError("存档上传错误 error " + _uploadRequest->error());
        _uploadRequest->Dispose();
        _uploadRequest.reset();
        // Taken out of the queue before it runs, as the callback may queue another upload and make
        // the vector move its elements.
        auto callback = std::move(_archiveUploadCallBackList.front());
        _archiveUploadCallBackList.erase(_archiveUploadCallBackList.begin());
        if (callback) callback(ok);
        return;
    }
    if (_archiveUploadCallBackList.empty()) return;

    bool started = false;
    // An archive without a binding sends nothing, and its entry is answered with false below.
    if (!bind_platform_name.empty() && !bind_platform_id.empty()) {
        const std::string mismatch = SignedInMismatch(bind_platform_id);
        if (!mismatch.empty()) {
            V::LogError("存档上传错误 error " + mismatch);
        } else if (const std::string json = SaveAll(); !json.empty()) {
            const auto& s = settings();
            engine::WebForm form;
            form.AddField("gameName", s.gameName);
            form.AddField("accountPlatform", bind_platform_name);
            // The JSON saved just now is what goes out, so the stored and the uploaded archive are
            // the same text.
            form.AddFile("archive", json, ServerFileName(bind_platform_name, bind_platform_id),
                         "application/octet-stream");
            _uploadRequest = engine::WebRequest::Post(s.upload_full_url(), std::move(form));
            Authorize(*_uploadRequest);
            _uploadRequest->Send();
            started = true;
        }
    }
    // No request is running for this entry, so it is answered now; left at the front, it would be
    // tried again on every update.
    if (!started) {
        auto callback = std::move(_archiveUploadCallBackList.front());
        _archiveUploadCallBackList.erase(_archiveUploadCallBackList.begin());
        if (callback) callback(false);
    }
}

// --- download ---

void VArchiveModule::DownloadSpecifyArchive(const std::string& platform, const std::string& id,
                                            DownloadCallback callBack) {
    // Only the platform is checked for "." and "..", because it becomes a path segment of its own;
    // the id reaches the URL only inside the hashed file name.
    if (IsBadSegment(platform) || id.empty()) {
        V::LogError("参数无效");
        return;
    }
    // The three lists are parallel: one index is one request, so they must be extended and erased
    // together.
    _watingPlatformList.push_back(platform);
    _watingIDList.push_back(id);
    _waitingLoadCallBackList.push_back(std::move(callBack));
}

// Serves the account at the front of the queue. One call sends the request and returns, later
// calls poll it, and the call that finds it done answers every entry for that account.
void VArchiveModule::PumpDownload() {
    if (_waitingLoadCallBackList.empty()) return;
    // Copies, because the front entry is erased below while both values are still compared and
    // then handed to the callbacks.
    const std::string platform = _watingPlatformList.front();
    const std::string id = _watingIDList.front();

    bool finished = false;
    bool ok = false;
    std::string json;
    if (_currentDownloadRequest) {
        if (!_currentDownloadRequest->isDone()) return;
        const auto& request = *_currentDownloadRequest;
        finished = true;
        if (request.isNetworkError()) {
            V::LogError("存档下载错误 error " + request.error());
        } else if (request.isHttpError()) {
            // Only a missing file means the account has no cloud archive; any other status is a
            // failure, so the caller does not mistake a broken service for a fresh account.
            ok = request.responseCode() == 404;
            if (!ok) V::LogError("存档下载错误 error " + request.error());
        } else if (std::string why; !IsOwnKindOfArchiveOf(request.text(), platform, id, &why)) {
            V::LogError("云端存档不可用 error " + why);
        } else {
            ok = true;
            json = request.text();
        }
        _currentDownloadRequest->Dispose();
        _currentDownloadRequest.reset();
    } else {
        const std::string mismatch = SignedInMismatch(id);
        if (mismatch.empty()) {
            // A later ApplyCloudArchive backs up the stored text, not the live members, so they
            // are written out before the fetch.
            SaveAll();
            _currentDownloadRequest = engine::WebRequest::Get(DownloadUrl(platform, id));
            Authorize(*_currentDownloadRequest);
            _currentDownloadRequest->Send();
            // The entry stays queued, and the next updates find its request in
            // _currentDownloadRequest.
            return;
        }
        V::LogError("存档下载错误 error " + mismatch);
        // Nothing was sent, yet the entries for this account are still answered, with ok false and
        // an empty json.
        finished = true;
    }
    if (!finished) return;

    // Every entry for this account is answered by the one fetch; others keep their order. The
    // queue is settled before any callback runs, since a callback may queue again.
    std::vector<DownloadCallback> answered;
    // The index advances only when nothing was erased, since erasing moves the next entry into
    // place i. A queue of A, B, A served for A answers two entries and leaves B.
    for (size_t i = 0; i < _waitingLoadCallBackList.size();) {
        if (_watingPlatformList[i] == platform && _watingIDList[i] == id) {
            answered.push_back(std::move(_waitingLoadCallBackList[i]));
            _watingPlatformList.erase(_watingPlatformList.begin() + static_cast<ptrdiff_t>(i));
            _watingIDList.erase(_watingIDList.begin() + static_cast<ptrdiff_t>(i));
            _waitingLoadCallBackList.erase(_waitingLoadCallBackList.begin() + static_cast<ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (const auto& callback : answered) {
        if (callback) callback(platform, id, ok, json);
    }
}

// --- cloud restore ---

void VArchiveModule::ApplyCloudArchive(const std::string& platform, const std::string& id,
                                       const std::string& json) {
    // Checked before anything is written: the new text takes effect only through the restart, so
    // without a launcher the stored archive must stay as it is.
    VLaunchManager* launcher = VLaunchManager::instance();
    if (launcher == nullptr) {
        V::LogError("无法重启游戏，不能更换存档……");
        return;
    }
    if (platform.empty() || id.empty()) {
        V::LogError("参数无效……");
        return;
    }
    std::string text = json;
    // An empty json stands for an account without a cloud archive. The text then holds only the
    // binding.
    if (text.empty()) {
        engine::Json bound = engine::Json::object();
        bound["bind_platform_name"] = platform;
        bound["bind_platform_id"] = id;
        text = bound.dump();
    } else if (std::string why; !IsOwnKindOfArchiveOf(text, platform, id, &why)) {
        V::LogError("云端存档不可用,不更换存档 error " + why);
        return;
    }
    // The device's own archive is kept aside first: a restore must never be the end of it.
    const std::string backup = BackupStoredArchive("before_cloud");
    // With no earlier archive there is nothing to fall back on, so no marker is written and the
    // next start loads the new text as an ordinary one.
    if (!backup.empty()) {
        V::LogError("本机存档已备份到键 " + backup);
        // Written before the new text and saved together with it below, so the next load can find
        // the old archive if the new one does not read.
        engine::KeyValueStore::SetString(kRestoreBackupKey, backup);
    }
    engine::KeyValueStore::SetString(kArchiveKey, text);
    engine::KeyValueStore::Save();
    // This entry may run another frame before the restart: its transfers would save over the text.
    DropTransfers();
    // From here SaveAll does nothing, so neither a save nor an upload can put the old members back
    // over the restored text.
    _replacedByRestore = true;
    V::LogWarning("使用云端存档重启游戏,Json=" + engine::DataSummary(text));
    launcher->ReStart(false);
}

// --- launch and batch values ---

int VArchiveModule::currentVersionCompleteLaunchTimes() const {
    return engine::KeyValueStore::GetInt(_currentVersionCompleteLaunchTimesKey, 0);
}

void VArchiveModule::setCurrentVersionCompleteLaunchTimes(int value) {
    engine::KeyValueStore::SetInt(_currentVersionCompleteLaunchTimesKey, value);
}

void VArchiveModule::set_request_asset_batch_index(int value) {
    // The index only grows: setting 3 after 5 leaves 5.
    if (value > _request_asset_batch_index) _request_asset_batch_index = value;
}

int VArchiveModule::valid_asset_batch_index() const {
    // Without hot fix the stored index is not consulted. A missing configuration does not count as
    // hot fix being off, so the stored value is read, or -1 when there is none.
    const auto config = V::GameConfig();
    if (config && !config->hotFixEnable()) return 9999;
    return engine::KeyValueStore::GetInt(ToString(EPlayerPrefs::Valid_asset_batch_index), -1);
}

bool VArchiveModule::valid_asset_batch_from_server() const {
    // The flag is stored as an integer; a missing key reads as 0 and so as false.
    return engine::KeyValueStore::GetInt(ToString(EPlayerPrefs::Valid_asset_batch_from_server), 0) > 0;
}

}  // namespace Lurix
