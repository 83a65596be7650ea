// The social-login module: the sign-in requests with their answers handed out on the module's
// frame, and the connect flow that binds the player archive to the account, restores its cloud
// save or switches to another account's, under a time-out.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/object/Handle.h"
#include "framework/core/VModule.h"

namespace engine {
class SceneObject;
}

namespace Lurix {

class MArchiveModule;

class MFBModule : public VModule {
    ENGINE_TYPE(MFBModule, VModule)

    using Callback = engine::Delegate<void(bool)>;

    static constexpr const char* kPlatform = "Facebook";
    static constexpr const char* kGraphPath = "me?fields=id,name,picture";

    // Raised when an account has been connected and bound; the social icons update on it.
    engine::Event<> onFacebookConnectedSuccess;

    // Whether a screen offers its connect button: off unless ZUVU_SOCIAL_LOGIN=1 is set (the game
    // ships without a reachable sign-in; a tester turns it on).
    static bool ConnectOffered();

    // Each callback (may be empty) is called once with the result on a later frame; one already
    // waiting is not added again.
    void Init(Callback callback);
    void Login(Callback callback, bool needChange);
    void GetAccountInfo(Callback callback);

    // Signs in and binds, showing mask over the screen; after maskWaitTime seconds without an end
    // the failure panel opens and later answers change nothing.
    virtual void MConnectFacebook(float maskWaitTime, engine::SceneObject* mask);
    void TriggleOnFacebookConnectedSuccess() {
        if (!onFacebookConnectedSuccess.empty()) onFacebookConnectedSuccess.Invoke();
    }
    // The account-bound attribution event, once per archive.
    static void SendBindEvent(MArchiveModule& archive);

    void DoUpdate() override;

    // The account of the last successful login, and its name once the account info came.
    virtual std::string UserID() const { return _userID; }
    virtual std::string UserName() const { return _userName; }

    bool timerIsOpen() const { return _timerIsOpen; }
    float currentWaitTime() const { return _currentWaitTime; }

  private:
    // Calls the first count callbacks of the list with value, then drops them; true while some remain.
    static bool RunCallbacks(std::vector<Callback>& list, bool value);
    static void AddCallback(std::vector<Callback>& list, Callback callback);
    std::weak_ptr<MFBModule> Weak();

    void OpenTimer();
    void CloseTimer();
    // The flow's step is still the running flow's.
    bool InFlow(int flow) const { return _timerIsOpen && flow == _flow; }
    // Opens the failure panel and ends the flow.
    void Fail();
    void ConnectLogin(int flow);
    void OnLoggedIn(int flow, bool ok);
    void OnAccountInfo(int flow, bool ok);
    void OnDownload(int flow, const std::string& platform, const std::string& id, bool ok,
                    const std::string& json);
    void Bind(const std::string& platform, const std::string& id);

    std::string _userID;
    std::string _userName;
    std::vector<Callback> _initCallbackList;
    bool _inInit = false;
    bool _doInitCallback = false;
    std::vector<Callback> _loginCallbackList;
    bool _inLogin = false;
    bool _inLogout = false;
    bool _doLoginCallback = false;
    std::vector<Callback> _getAccountInfoCallbackList;
    bool _inGetAccountInfo = false;
    bool _doGetAccountInfoCallback = false;
    float _maskWaitTime = 0;
    engine::Handle<engine::SceneObject> _maskObj;
    float _currentWaitTime = 0;
    bool _timerIsOpen = false;
    // Which connect flow is running: a restarted flow's older answers change nothing.
    int _flow = 0;
};

}  // namespace Lurix
