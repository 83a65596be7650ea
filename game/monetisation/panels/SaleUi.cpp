// What the sale and piggy screens share.
#include "game/monetisation/panels/SaleUi.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/assets/AssetTypes.h"
#include "engine/core/LogOnce.h"
#include "framework/core/V.h"
#include "framework/core/VDefine.h"
#include "framework/core/VTools.h"
#include "framework/resources/VAudioModule.h"
#include "framework/resources/VClientSetting.h"
#include "framework/resources/VSpriteAtlasPool.h"
#include "framework/ui/VPanel.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MUIModule.h"
#include "game/base/SoundKey.h"
#include "game/monetisation/AndroidPaySDk.h"
#include "game/monetisation/panels/MAnimatorClips.h"
#include "game/shell/panels/MNormalPopupPanel.h"

namespace Lurix {

// Gives the sale and piggy screens stateless helpers for sprites, labels, sounds and purchase
// failures. Each call that needs a module fetches it from V and tests it, so a missing module
// skips that step instead of crashing. SetSprite falls back to the sheets that SaleAtlasPath
// names, PriceText wraps the output of Decimal, and ClockText joins three results of Two.
bool SaleUi::HomeIsUp() {
    const auto ui = V::UIModule();
    const auto home = ui ? ui->GetPanel(MHomeScreen::PanelType()) : nullptr;
    // A home screen that is closing does not count as up, even while the UI module still reports
    // it as opened. Without a UI module or a home panel the answer is false.
    return home && ui->IsPanelWillOpened(home.get()) && !home->isClosing();
}

void SaleUi::Restart(const engine::Handle<engine::Animator>& animator) {
    if (!animator || !animator->sceneObject()) return;
    // The object ends up active even if it was inactive before the call.
    animator->sceneObject()->SetActive(false);
    animator->sceneObject()->SetActive(true);
    // The first pose shows at once, not a frame late.
    if (auto* clips = animator->GetComponent<MAnimatorClips>()) clips->Apply();
}

std::string SaleUi::SaleAtlasPath(const std::string& sheet) {
    std::string path =
        VClientSetting::GetManifestFolderName(MUIModule::GetUIAssetShortPath("sale_panel", EUIAsset::Panel)) +
        "/" + std::string(VDefine::spriteatlas_asset_folder) + "/" + sheet +
        std::string(VDefine::SPRITE_ATLAS_SUFFIX);
    // The whole path is lowered, sheet name included. Taking the character as unsigned char
    // matters, since tolower is undefined for negative values other than EOF.
    std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return std::tolower(c); });
    return path;
}

bool SaleUi::SetSprite(const VPanel* panel, engine::Image* image, const std::string& name, bool nativeSize) {
    if (image == nullptr || name.empty()) return false;
    // The item pictures are on the shop's sheet, which the sale templates load as well: the
    // panel's own sheet is asked first, without a line when it lacks the name.
    const auto atlases = V::Pool<VSpriteAtlasPool>();
    // A null panel skips this first lookup, and the search starts at the shared sheets.
    engine::Sprite* sprite = panel && atlases ? atlases->GetSprite(panel->spriteAtlas(), name) : nullptr;
    // The sale sheet comes before the shop sheet, so a name found on both takes the sale picture.
    for (const char* sheet : {"sale", "shop"}) {
        if (sprite != nullptr || !atlases) break;
        sprite = atlases->GetSprite(SaleAtlasPath(sheet), name);
    }
    if (sprite == nullptr) {
        // The key contains the sprite name, so different missing sprites are reported separately.
        engine::LogOnce::Error("sale|" + name, "no sprite \"" + name + "\" on the sale or the shop sheet");
        return false;
    }
    // The sprite has to be set before SetNativeSize, which takes its size from the sprite in
    // place.
    image->setSprite(sprite->uiSprite());
    if (nativeSize) image->SetNativeSize();
    return true;
}

void SaleUi::PlayClick() {
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kButtonClick);
}

void SaleUi::ShowPurchaseFailure(int32_t productKey) {
    const auto ui = V::UIModule();
    if (const auto popup = ui ? ui->GetPanel<MNormalPopupPanel>() : nullptr) {
        popup->ShowMsg(NormalPopupParm(VTools::GetLanguageText(kFailTitleText),
                                       VTools::GetLanguageText(kFailMsgText),
                                       VTools::GetLanguageText(kFailButtonText), nullptr));
    }
    // Stands outside the popup test, so the failure is reported even when no box could be shown.
    AndroidPaySDk::ReportFailedPurchase(productKey);
}

std::string SaleUi::Decimal(float price) {
    char buffer[32];
    // %g keeps six significant digits and drops trailing zeros. That hides the float's rounding
    // error: 4.99f widens to about 4.98999977 and still prints as 4.99.
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(price));
    return buffer;
}

std::string SaleUi::PriceText(float price) {
    return "<font=\"english\" material=\"english-white\">$ " + Decimal(price) + "</font>";
}

// Pads by text length: 5 gives "05", 12 stays "12" and 123 stays "123".
std::string SaleUi::Two(int64_t value) {
    const std::string digits = std::to_string(value);
    return digits.size() < 2 ? "0" + digits : digits;
}

std::string SaleUi::ClockText(int64_t seconds) {
    // An end time already passed gives a negative rest, which shows as 00:00:00.
    seconds = std::max<int64_t>(0, seconds);
    // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds, so "01:02:05"; 90000 seconds
    // give "25:00:00".
    return Two(seconds / 3600) + ":" + Two(seconds / 60 % 60) + ":" + Two(seconds % 60);
}

void SaleUi::CountPurchaseClick() {
    if (const auto archive = V::ArchiveModule<MArchiveModule>())
        archive->setClickPurchaseButton(archive->ClickPurchaseButton() + 1);
}

}  // namespace Lurix
