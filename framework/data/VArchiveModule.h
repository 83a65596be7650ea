// The save archive: one JSON object in the key-value store. This holds the framework's own saved
// members, the save itself, the binding to a social account, the queued cloud upload and download
// on the data service, applying a fetched archive, and the launch and bundle-batch values.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "framework/core/VModule.h"
#include "framework/data/EPlayerPrefs.h"

namespace engine {
class WebRequest;
}

namespace Lurix {

// Where the data service lives and what the game calls itself there. Settings rather than
// constants: a build, a test or a staging run points them elsewhere. They survive restarts.
struct VArchiveSettings {
    // The data service's root address.
    std::string cloud_url = "https://data.zuvu.example";
    // The product name the service files archives under.
    std::string gameName = "Zuvu";
    // The ending of an archive file on the service.
    std::string server_file_suffix = ".es3";

    // cloud_url + "/upload_data_file.php".
    std::string upload_full_url() const;
};

class VArchiveModule : public VModule {
    ENGINE_TYPE(VArchiveModule, VModule)

    static constexpr const char* kArchiveKey =
        ToString(EPlayerPrefs::Hviynrc_Gizq_w0v83w4gef0p82x1491vvq7812ju5);

    using UploadCallback = std::function<void(bool ok)>;
    using DownloadCallback = std::function<void(const std::string& platform, const std::string& id, bool ok,
                                                const std::string& json)>;

    VArchiveModule();
    ~VArchiveModule() override;

    static VArchiveSettings& settings();
    static void ResetSettings();

    // Reads an archive from its JSON text onto the defaults of T; throws on text that is no JSON
    // object. Null for a text that holds nothing (JSON null).
    template <class T = VArchiveModule>
    static std::shared_ptr<T> FromJson(const std::string& json) {
        auto archive = std::make_shared<T>();
        return ReadInto(*archive, json, nullptr) ? archive : nullptr;
    }
    // The stored archive, or a new one (of T) when none is stored or the stored text does not
    // read as an archive. A text that does not read cleanly is copied to a backup key first, and
    // the log names that key, so the next save cannot destroy the only copy; when it is a JSON
    // object, every member that did read is kept (and readDamaged() is true).
    template <class T = VArchiveModule>
    static std::shared_ptr<T> LoadStoredOrNew() {
        auto archive = std::make_shared<T>();
        if (!ReadStoredAfterRestore(*archive)) archive = std::make_shared<T>();
        return archive;
    }
    // Copies the stored archive text to a new key (the archive key + "_" + tag + "_" + local time)
    // and saves the store. Returns that key; empty when nothing is stored.
    static std::string BackupStoredArchive(const std::string& tag);

    // Reads the members the object names onto this archive; the others keep their values (for
    // scripted runs and tools that set up a player). False when one did not read (it kept its value).
    bool ReadMembers(const engine::Json& members) { return ReadJson(members, nullptr); }
    // The archive as its save writes it.
    std::string ToJsonText() const {
        engine::Json out = engine::Json::object();
        WriteJson(out);
        return out.dump();
    }
    // Whether this archive came from a stored text with members that did not read.
    bool readDamaged() const { return _readDamaged; }

    // MD5 of the UTF-8 text as 32 upper-case hex digits.
    static std::string CalculateMD5Hash(const std::string& input);
    // The name of an account's archive file on the data service.
    static std::string ServerFileName(const std::string& platform, const std::string& id);
    // The download address of an account's archive.
    static std::string DownloadUrl(const std::string& platform, const std::string& id);
    // Whether the text reads as an archive that is unbound or bound to this account; why not, if not.
    static bool IsArchiveOf(const std::string& json, const std::string& platform, const std::string& id,
                            std::string* why = nullptr);
    // The same, read as an archive of this one's own kind (the game's player archive): every member
    // must read.
    bool IsOwnKindOfArchiveOf(const std::string& json, const std::string& platform, const std::string& id,
                              std::string* why = nullptr) const;
    // The key that names the device's archive backed up by the last cloud restore, kept until the
    // restored archive has loaded once.
    static constexpr const char* kRestoreBackupKey = "archive_restore_backup";

    void Initialize() override;
    // The child logics, then the upload pump, then the download pump.
    void DoUpdate() override;
    // Drops the transfers in flight and the queues, without callbacks.
    void DoDestroy() override;

    // Stores the whole archive under its key, saves the store, and returns the JSON. Writes
    // nothing and returns an empty text once a cloud archive has been applied over this one.
    std::string SaveAll();
    bool BindAccountInfo(const std::string& platform, const std::string& id);
    // Queues one upload of the archive; the callback (may be empty) receives the result.
    void UploadArchive2Cloud(UploadCallback callback);
    // Queues the fetch of an account's archive. The callback gets ok true with the archive's JSON,
    // ok true with an empty JSON when the account has no cloud archive (404 only), and ok false
    // with an empty JSON on any other failure.
    void DownloadSpecifyArchive(const std::string& platform, const std::string& id,
                                DownloadCallback callBack);
    // Makes the JSON (empty: a new archive bound to the account) the stored archive and restarts
    // the game logic without saving over it: this archive drops its queued transfers and refuses
    // further saves. A text that is no archive of that account is refused.
    void ApplyCloudArchive(const std::string& platform, const std::string& id, const std::string& json);

    // A cloud archive has been applied over this one, which no longer saves.
    bool replacedByRestore() const { return _replacedByRestore; }
    size_t queuedUploadCount() const { return _archiveUploadCallBackList.size(); }
    size_t queuedDownloadCount() const { return _waitingLoadCallBackList.size(); }

    int currentVersionCompleteLaunchTimes() const;
    void setCurrentVersionCompleteLaunchTimes(int value);
    const std::string& currentVersionCompleteLaunchTimesKey() const {
        return _currentVersionCompleteLaunchTimesKey;
    }
    const std::string& firstLaunchVersion() const { return _firstLaunchVersion; }
    const std::string& firstLaunchDateTime() const { return _firstLaunchDateTime; }
    int request_asset_batch_index() const { return _request_asset_batch_index; }
    // Only ever raises the index.
    void set_request_asset_batch_index(int value);
    int valid_asset_batch_index() const;
    bool valid_asset_batch_from_server() const;
    const std::vector<std::string>& userPropertiesKeyList() const { return _userPropertiesKeyList; }
    const std::vector<std::string>& userPropertiesValueList() const { return _userPropertiesValueList; }
    const std::vector<std::string>& logCacheList() const { return _logCacheList; }

    std::string bind_platform_name;
    std::string bind_platform_id;

    // The saved members in their order; a subclass lists its own after the base's
    // (ENGINE_FIELDS_DERIVED) and overrides WriteJson and ReadJson with its list.
    ENGINE_FIELDS(VArchiveModule, bind_platform_name, bind_platform_id, _request_asset_batch_index,
                  _firstLaunchVersion, _firstLaunchDateTime, _userPropertiesKeyList, _userPropertiesValueList,
                  _logCacheList)

  protected:
    virtual void WriteJson(engine::Json& out) const { Fields().Write(*this, out); }
    // False when a member did not read; its name goes to bad (may be null).
    virtual bool ReadJson(const engine::Json& in, std::vector<std::string>* bad) {
        return Fields().Read(*this, in, bad);
    }

  private:
    // The statistics module keeps the user properties and the record queue here, so they are
    // saved with the archive.
    friend class VStatisticsModule;

    // False for JSON null; throws on text that is no JSON object. The members that did not read
    // go to bad (may be null).
    static bool ReadInto(VArchiveModule& archive, const std::string& json, std::vector<std::string>* bad);
    // False when nothing usable is stored (a broken text is backed up and logged).
    static bool ReadStored(VArchiveModule& archive);
    // After a cloud restore: once the restored archive has read, its backup goes; when it did not,
    // the device's archive comes back from the backup.
    static bool ReadStoredAfterRestore(VArchiveModule& archive);
    // The probe's binding and members against the account; why not, if not.
    // Platform and id null: any binding.
    static bool CheckArchiveOf(VArchiveModule& probe, const std::string& json, const std::string* platform,
                               const std::string* id, bool everyMember, std::string* why);
    std::shared_ptr<VArchiveModule> NewOfOwnKind() const;

    void PumpUpload();
    void PumpDownload();
    // Ends the transfers in flight and empties both queues, without callbacks.
    void DropTransfers();
    // Why the signed-in account may not act for this one; empty when it may.
    static std::string SignedInMismatch(const std::string& id);

    int _request_asset_batch_index = 0;
    std::string _firstLaunchVersion;
    std::string _firstLaunchDateTime;
    std::vector<std::string> _userPropertiesKeyList;
    std::vector<std::string> _userPropertiesValueList;
    std::vector<std::string> _logCacheList;

    std::shared_ptr<engine::WebRequest> _uploadRequest;
    std::vector<UploadCallback> _archiveUploadCallBackList;
    std::vector<std::string> _watingPlatformList;
    std::vector<std::string> _watingIDList;
    std::vector<DownloadCallback> _waitingLoadCallBackList;
    std::shared_ptr<engine::WebRequest> _currentDownloadRequest;
    std::string _currentVersionCompleteLaunchTimesKey;
    bool _replacedByRestore = false;
    bool _readDamaged = false;
};

}  // namespace Lurix
