// The settings dialog: the account id and version, music, sound and notification switches, and
// the way to the language dialog, the card backs, the store page and the support mail.
#pragma once

#include <memory>

#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "game/base/MPanel.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Lurix {

class MArchiveModule;
class MSocialLogin;
class SettingView;

class MSettingPanel : public MPanel {
    ENGINE_TYPE(MSettingPanel, MPanel)

    static constexpr int32_t kTitleText = 100201;
    static constexpr int32_t kUniqueIdText = 100202;
    static constexpr int32_t kSocialText = 100203;
    static constexpr int32_t kMusicText = 100205;
    static constexpr int32_t kSoundText = 100206;
    static constexpr int32_t kNotificationText = 100207;
    static constexpr int32_t kRestoreText = 100208;
    static constexpr int32_t kLanguageText = 100209;
    static constexpr int32_t kRateText = 100211;
    static constexpr int32_t kContactText = 100212;
    static constexpr int32_t kVersionText = 100218;
    static constexpr int32_t kConnectedText = 100227;
    static constexpr int32_t kCardBackText = 100231;
    // Where the switch's handle stands when on; 0 when off.
    static constexpr float kHandleOnX = 90;
    // The content's height that brings the card-back entry into view for the tutorial.
    static constexpr float kGuideContentY = 566;

    MSettingPanel() : MPanel("setting_panel") {}

    void DoStart() override;
    // args may hold one bool: true hides the home panel while the dialog is open.
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Opened() override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;

    void OnClickCloseButton();
    void OnClickContactButton();
    void OnClickLanguageButton();
    void OnClickPokerBackStyleButton();
    void OnClickRateButton();
    void OnClickRestoreButton();
    void OnMusicToggleChange(bool on);
    void OnSoundToggleChange(bool on);
    void OnNotificationToggleChange(bool on);
    // Offered for the account row, which is hidden: nothing binds them.
    void OnClickConnectButton();
    void OnFacebookConnectedSuccess();

  private:
    // The switch shows value (its filled part) and on (the handle's place), at once or animated.
    static void ShowSwitch(engine::Image* green, engine::RectTransform* handle, float value, bool on,
                           bool animate);
    void ShowAccountId();

    engine::Handle<SettingView> view;
    std::weak_ptr<MArchiveModule> _archive;
    std::weak_ptr<MSocialLogin> _fbModule;
    engine::Subscription _connectedSubscription;
};

}  // namespace Lurix
