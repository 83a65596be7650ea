// The social-login module: the sign-in requests with their answers handed out on the module's
// frame, and the connect flow that binds the player archive to the account, restores its cloud
// save or switches to another account's, under a time-out.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/object/Handle.h"
#include "game/base/MFeatureModules.h"

namespace engine {
class SceneObject;
}

namespace Lurix {

class MFBModule : public MSocialLogin {
    ENGINE_TYPE(MFBModule, MSocialLogin)

    using Callback = engine::Delegate<void(bool)>;

    static constexpr const char* kPlatform = "Facebook";
    static constexpr const char* kGraphPath = "me?fields=id,name,picture";

    // Each callback (may be empty) is called once with the result on a later frame; one already
    // waiting is not added again.
    void Init(Callback callback);
    void Login(Callback callback, bool needChange);
    void GetAccountInfo(Callback callback);

    void MConnectFacebook(float maskWaitTime, engine::SceneObject* mask) override;

    void DoUpdate() override;

    std::string UserID() const override { return _userID; }
    std::string UserName() const override { return _userName; }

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
