// The restore dialog: the game on this device beside the cloud save of the connected account.
// Load makes the cloud save the device's and restarts; keep binds the account to this game and
// uploads it in place of the cloud save.
#pragma once

#include <memory>
#include <string>

#include "engine/object/Handle.h"
#include "game/base/MPanel.h"

namespace Lurix {

class MArchiveModule;
class RestoreProgressView;

class MRestoreProgressPanel : public MPanel {
    ENGINE_TYPE(MRestoreProgressPanel, MPanel)

    static constexpr int32_t kTitleText = 100221;
    static constexpr int32_t kLocalTitleText = 100222;
    static constexpr int32_t kCloudTitleText = 100223;
    static constexpr int32_t kUploadText = 100224;
    static constexpr int32_t kLoadText = 100225;
    static constexpr int32_t kOkText = 100226;
    static constexpr int32_t kBoundTitleText = 100228;
    static constexpr int32_t kBoundMessageText = 100230;
    static constexpr int32_t kBindFailedTitleText = 100239;
    static constexpr int32_t kBindFailedMessageText = 100240;
    // Every binding made here is to this platform.
    static constexpr const char* kPlatform = "Facebook";

    MRestoreProgressPanel() : MPanel("restore_progress_panel", 2000) {}

    void DoStart() override;
    // args: the downloaded save as a string.
    void Open(bool direct = false, const VArgs& args = {}) override;

    void OnClickCloseButton();
    void OnClickLoadButton();
    void OnClickUploadButton();

    // Whether the downloaded save read as an archive (Load is offered only then).
    bool cloudReadable() const { return _cloudReadable; }

  private:
    // The binding attribution event, once per archive.
    void SendBindEvent();
    std::string AccountId() const;
    // The service's answer to the upload of the kept game: a refusal undoes a binding made here.
    void OnUploadDone(bool ok, bool wasBound);
    // Closes the dialog and says whether the account is now bound to this game.
    void ShowResult(bool ok);

    engine::Handle<RestoreProgressView> view;
    std::weak_ptr<MArchiveModule> _archiveModule;
    std::string _achiveJson;
    bool _cloudReadable = false;
    bool _waitingUpload = false;
};

}  // namespace Lurix
