// The social-login module and the cloud-save binding.
#include "game/monetisation/MFBModule.h"

#include <algorithm>

#include "engine/device/SocialLogin.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/monetisation/panels/MFacebookConnectedLossPanel.h"
#include "game/monetisation/panels/MFacebookConnectedSuccessPanel.h"
#include "game/shell/panels/MRestoreProgressPanel.h"

namespace Lurix {

// Logs the player into the social account and binds the cloud save to it. Init, Login and
// GetAccountInfo queue their callbacks; the service's answers set flags, and DoUpdate runs the
// queued callbacks on a later frame step. The connect flow chains upload, login, account name and
// download, then binds the account, replaces the save or offers a restore. Each flow has a number
// and a waiting time, so late answers of an earlier flow are ignored and a silent service ends in
// the failure panel. DoUpdate must keep running for any of this to finish.
ENGINE_TYPE_DEFINE(MFBModule, "Lurix.MFBModule")

namespace {

engine::SocialLogin& Sdk() {
    return engine::SocialLogin::current();
}

// Name and id are sent as a pair, so the two recorded values stay in step; without a statistics
// module nothing is sent.
void ReportBinding(const std::string& name, const std::string& id) {
    const auto statistics = V::Module<MStatisticsModule>();
    if (!statistics) return;
    statistics->SendUserEvent("__bind_platform_name", name);
    statistics->SendUserEvent("__bind_platform_id", id);
}

}  // namespace

// Service and archive answers can arrive after the module is gone, so their lambdas hold this weak
// pointer. The module must be owned by a shared_ptr, or shared_from_this throws.
std::weak_ptr<MFBModule> MFBModule::Weak() {
    return std::static_pointer_cast<MFBModule>(shared_from_this());
}

// An empty callback is ignored, which lets callers pass nullptr to start a request without waiting
// on it. One already in the list is not added again.
void MFBModule::AddCallback(std::vector<Callback>& list, Callback callback) {
    if (!callback) return;
    if (std::find(list.begin(), list.end(), callback) != list.end()) return;
    list.push_back(std::move(callback));
}

bool MFBModule::RunCallbacks(std::vector<Callback>& list, bool value) {
    // Those added while these run wait for the next frame.
    const size_t count = list.size();
    // The due callbacks leave the list before they run, since one of them may add to it and so
    // invalidate iterators. If three are due and one adds another, the list ends with one entry
    // and true is returned, which keeps the caller's flag set for the next frame.
    std::vector<Callback> due(list.begin(), list.begin() + static_cast<ptrdiff_t>(count));
    list.erase(list.begin(), list.begin() + static_cast<ptrdiff_t>(count));
    for (const auto& callback : due) callback(value);
    return !list.empty();
}

// --- requests ---

void MFBModule::Init(Callback callback) {
    AddCallback(_initCallbackList, std::move(callback));
    if (_inInit) return;
    if (Sdk().isInitialized()) {
        // Even when the service is ready the callback waits for DoUpdate, so it does not run
        // inside the caller's own Init call.
        _doInitCallback = true;
        return;
    }
    _inInit = true;
    const auto weak = Weak();
    Sdk().InitThen([weak] {
        const auto self = weak.lock();
        if (!self || self->isDestroyed()) return;
        self->_inInit = false;
        self->_doInitCallback = true;
    });
}

// A call made while a login runs just joins the list and shares its answer. With needChange and a
// user logged in, the callback stays queued through the logout and is answered by the login that
// follows.
void MFBModule::Login(Callback callback, bool needChange) {
    AddCallback(_loginCallbackList, std::move(callback));
    if (_inLogin) return;
    if (Sdk().isLoggedIn() && needChange) {
        // The fresh login follows once the service reports the user gone (the frame step).
        _inLogout = true;
        Sdk().Logout();
        ReportBinding("", "");
        return;
    }
    // The user is already gone but the frame step has not yet seen it; that step starts the login,
    // so starting one here would make two.
    if (_inLogout) return;
    _inLogin = true;
    const auto weak = Weak();
    Sdk().LoginWithReadPermissions({"public_profile", "email"},
                                   [weak](const engine::SocialLogin::Answer& answer) {
                                       const auto self = weak.lock();
                                       if (!self || self->isDestroyed()) return;
                                       if (answer.succeeded()) {
                                           self->_userID = answer.Entry("user_id");
                                           // The old name is cleared because a non-empty name is
                                           // what GetAccountInfo's callbacks are told as success;
                                           // a previous account's name would pass for the new
                                           // one's.
                                           self->_userName.clear();
                                           self->GetAccountInfo(nullptr);
                                           ReportBinding(MFBModule::kPlatform, self->_userID);
                                       }
                                       // Set on failure and cancellation too, so waiting callers
                                       // get an answer; the value they receive is isLoggedIn at
                                       // the time they run.
                                       self->_doLoginCallback = true;
                                       self->_inLogin = false;
                                   });
}

void MFBModule::GetAccountInfo(Callback callback) {
    AddCallback(_getAccountInfoCallbackList, std::move(callback));
    // While a request is running, a further caller only joins the list. This is how the connect
    // flow can share the request started by the login answer.
    if (!Sdk().isLoggedIn() || _inGetAccountInfo) return;
    _inGetAccountInfo = true;
    const auto weak = Weak();
    Sdk().GraphGet(kGraphPath, [weak](const engine::SocialLogin::Answer& answer) {
        const auto self = weak.lock();
        if (!self || self->isDestroyed()) return;
        // An error or a cancellation leaves _userName as it was, and the callbacks are still run.
        if (answer.error.empty() && !answer.cancelled) {
            if (answer.raw.empty()) {
                V::LogError("Facebook 异常");
            } else {
                self->_userName = answer.Entry("name");
            }
        }
        self->_inGetAccountInfo = false;
        self->_doGetAccountInfoCallback = true;
    });
}

// --- frame ---

void MFBModule::DoUpdate() {
    VModule::DoUpdate();
    // The base step may have destroyed the module, in which case no callback may run.
    if (isDestroyed()) return;
    if (_doInitCallback) _doInitCallback = RunCallbacks(_initCallbackList, Sdk().isInitialized());
    if (_doLoginCallback) _doLoginCallback = RunCallbacks(_loginCallbackList, Sdk().isLoggedIn());
    // Asks the service on every tenth frame whether the logout is done. _inLogout must be cleared
    // before Login, which would otherwise return early, and the null callback leaves the original
    // callers in the list.
    if (_inLogout && engine::Time::frameCount() % 10 == 0 && !Sdk().isLoggedIn()) {
        _inLogout = false;
        Login(nullptr, true);
    }
    if (_doGetAccountInfoCallback) {
        _doGetAccountInfoCallback = RunCallbacks(_getAccountInfoCallbackList, !_userName.empty());
    }
    if (_timerIsOpen) {
        // Unscaled time keeps the wait running while the game's time scale is zero. With a wait of
        // 10 seconds, the first frame whose sum reaches 10 fails the flow.
        _currentWaitTime += engine::Time::unscaledDeltaTime();
        if (_currentWaitTime >= _maskWaitTime) Fail();
    }
}

// --- connect flow ---

void MFBModule::OpenTimer() {
    _timerIsOpen = true;
    _currentWaitTime = 0;
    if (engine::SceneObject* mask = _maskObj.get()) mask->SetActive(true);
}

void MFBModule::CloseTimer() {
    _timerIsOpen = false;
    if (engine::SceneObject* mask = _maskObj.get()) mask->SetActive(false);
}

void MFBModule::Fail() {
    // Closing first stops the timer, so the next frame does not fail again and open a second
    // panel.
    CloseTimer();
    if (const auto ui = V::UIModule()) ui->OpenPanel<MFacebookConnectedLossPanel>();
}

// Starts a new flow. An account counts as bound only when both platform name and id are set; an
// unbound archive goes straight to the login.
void MFBModule::MConnectFacebook(float maskWaitTime, engine::SceneObject* mask) {
    // A mask of an earlier flow that stays on screen would block it.
    if (_timerIsOpen && _maskObj.get() != mask) CloseTimer();
    _maskObj = mask;
    _maskWaitTime = maskWaitTime;
    // Later steps carry this number and stop when InFlow no longer accepts it, so an answer to an
    // earlier attempt cannot act on this one.
    const int flow = ++_flow;
    OpenTimer();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive || archive->bind_platform_name.empty() || archive->bind_platform_id.empty()) {
        ConnectLogin(flow);
        return;
    }
    const auto weak = Weak();
    // The bound account's progress goes to the cloud before the login, because logging into
    // another account may replace the local save. If the upload fails, the flow stops with nothing
    // changed locally.
    archive->UploadArchive2Cloud([weak, flow](bool ok) {
        const auto self = weak.lock();
        if (!self || self->isDestroyed() || !self->InFlow(flow)) return;
        if (ok) {
            self->ConnectLogin(flow);
        } else {
            self->Fail();
        }
    });
}

void MFBModule::ConnectLogin(int flow) {
    if (!InFlow(flow)) return;
    const auto weak = Weak();
    const auto loggedIn = [weak, flow](bool ok) {
        if (const auto self = weak.lock()) self->OnLoggedIn(flow, ok);
    };
    // Login needs an initialized service, so Init comes first when it is not ready. Both paths
    // pass needChange as true, so a user still logged in is logged out and can choose another
    // account.
    if (Sdk().isInitialized()) {
        Login(loggedIn, true);
        return;
    }
    Init([weak, flow, loggedIn](bool ok) {
        const auto self = weak.lock();
        if (!self || !self->InFlow(flow)) return;
        if (ok) {
            self->Login(loggedIn, true);
        } else {
            self->Fail();
        }
    });
}

void MFBModule::OnLoggedIn(int flow, bool ok) {
    if (!InFlow(flow)) return;
    if (!ok) {
        Fail();
        return;
    }
    const auto weak = Weak();
    // The login answer has already started this request; if it is still running the callback joins
    // it, otherwise a new one is sent.
    GetAccountInfo([weak, flow](bool named) {
        if (const auto self = weak.lock()) self->OnAccountInfo(flow, named);
    });
}

void MFBModule::OnAccountInfo(int flow, bool ok) {
    if (!InFlow(flow)) return;
    const auto archive = V::ArchiveModule<MArchiveModule>();
    // An account without a known name or id cannot be bound, so the flow fails before anything is
    // downloaded.
    if (!ok || !archive || _userID.empty()) {
        Fail();
        return;
    }
    // The archive already belongs to this account; there is nothing to download or bind, and the
    // flow ends with neither panel.
    if (archive->bind_platform_name == kPlatform && archive->bind_platform_id == _userID) {
        CloseTimer();
        return;
    }
    const auto weak = Weak();
    archive->DownloadSpecifyArchive(
        kPlatform, _userID,
        [weak, flow](const std::string& platform, const std::string& id, bool done, const std::string& json) {
            if (const auto self = weak.lock()) self->OnDownload(flow, platform, id, done, json);
        });
}

void MFBModule::OnDownload(int flow, const std::string& platform, const std::string& id, bool ok,
                           const std::string& json) {
    if (!InFlow(flow) || isDestroyed()) return;
    const auto archive = V::ArchiveModule<MArchiveModule>();
    // A download that failed, or a save that is not this account's player archive (the archive
    // refuses it), ends here: nothing is bound or replaced.
    if (!ok || !archive) {
        Fail();
        return;
    }
    // Three outcomes follow: a bound archive is replaced by the other account's, an unbound one
    // with no cloud save is bound as it is, and an unbound one with a cloud save leaves the choice
    // to the restore panel.
    const bool bound = !archive->bind_platform_name.empty() && !archive->bind_platform_id.empty();
    if (bound) {
        // Another account: its save (or a fresh one bound to it) replaces this one; the game restarts.
        archive->ApplyCloudArchive(platform, id, json);
        // Whether the archive accepted the save is read from this flag after the call; a refusal
        // ends in the failure panel and sends no bind event.
        if (!archive->replacedByRestore()) {
            Fail();
            return;
        }
        CloseTimer();
        SendBindEvent(*archive);
        return;
    }
    if (json.empty()) {
        Bind(platform, id);
        return;
    }
    // The timer stops before the panel opens, so the time the player takes to decide cannot fail
    // the flow. Nothing has been bound at this point.
    CloseTimer();
    if (const auto ui = V::UIModule()) ui->OpenPanel<MRestoreProgressPanel>(false, nullptr, {json});
}

// Reached when the account has no cloud save: the local archive is kept and tied to it. The user
// name, success panel and bind event follow only after BindAccountInfo accepts, so a refusal
// leaves none of them behind.
void MFBModule::Bind(const std::string& platform, const std::string& id) {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive || !archive->BindAccountInfo(platform, id)) {
        Fail();
        return;
    }
    archive->setFacebookUserName(_userName);
    if (const auto ui = V::UIModule()) ui->OpenPanel<MFacebookConnectedSuccessPanel>();
    TriggleOnFacebookConnectedSuccess();
    CloseTimer();
    SendBindEvent(*archive);
}

}  // namespace Lurix
