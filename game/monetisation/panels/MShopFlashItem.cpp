// The shop items' flash wave.
#include "game/monetisation/panels/MShopFlashItem.h"

#include "engine/anim/Tweens.h"
#include "engine/assets/AssetTypes.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/resources/VAudioModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/SoundKey.h"
#include "game/monetisation/HalcySdk.h"
#include "game/monetisation/panels/MShopPanel.h"

namespace Lurix {

// Runs a flash that travels down the shop page row by row and starts over, and holds the buying
// and sprite helpers that the items share. A timer does no drawing itself: it sets
// _playFlashEffect, and DoUpdate sees the flag, replays the effect and sets the next timer. The
// shop panel's two page events start and stop this cycle once BindFlash has connected them.
ENGINE_TYPE_DEFINE(MShopFlashItem, "Lurix.MShopFlashItem")

namespace {

using Notify = engine::Delegate<void()>;

std::shared_ptr<MShopPanel> Shop() {
    const auto ui = V::UIModule();
    return ui ? ui->GetPanel<MShopPanel>() : nullptr;
}

}  // namespace

MShopFlashItem::MShopFlashItem(const std::string& templateName, engine::SceneObject* parent, int32_t total,
                               int32_t current)
    : MPoolUIComponent(templateName, parent), totalColNum(total), currentColNum(current) {}

void MShopFlashItem::BuyProduct(int32_t productKey) {
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kButtonClick);
    HalcySingleton<HalcySdk>::Instance().pay(productKey);
    // The tap is counted whatever becomes of the purchase, since no outcome of pay is looked at
    // here.
    if (const auto archive = V::ArchiveModule<MArchiveModule>()) {
        archive->setClickPurchaseButton(archive->ClickPurchaseButton() + 1);
    }
}

void MShopFlashItem::SetShopSprite(engine::Image* image, const std::string& name, bool nativeSize) {
    engine::Sprite* sprite = MShopPanel::ShopSprite(name);
    if (image == nullptr || sprite == nullptr) return;
    image->setSprite(sprite->uiSprite());
    if (nativeSize) image->SetNativeSize();
}

void MShopFlashItem::BindFlash(engine::SceneObject* flash) {
    _flash = flash;
    if (flash) flash->SetActive(false);
    // The empty check keeps a second call from subscribing twice, which would run both handlers
    // twice per event.
    if (const auto shop = Shop(); shop && _pageEvents.empty()) {
        _pageEvents.emplace_back(shop, shop->OnShopItemLoadOver,
                                 Notify::Bind(this, &MShopFlashItem::FlashEffectStart));
        _pageEvents.emplace_back(shop, shop->OnLoadMoreShopItem,
                                 Notify::Bind(this, &MShopFlashItem::FlashEffectEnd));
    }
}

// A pending delay is killed first, so an item has one timer at most. The callback uses this
// without a check, so the delay must be gone before the item is; DoDestroy sees to that through
// FlashEffectEnd.
void MShopFlashItem::MarkAfter(float seconds) {
    if (_flashDelay) _flashDelay->Kill();
    _flashDelay = engine::Tweens::DelayedCall(
        seconds, [this] { _playFlashEffect = true; }, true);
}

void MShopFlashItem::FlashEffectStart() {
    MarkAfter(static_cast<float>(currentColNum - 1) * 0.5f);
}

void MShopFlashItem::FlashEffectEnd() {
    if (_flashDelay) _flashDelay->Kill();
    _flashDelay.reset();
    _playFlashEffect = false;
}

void MShopFlashItem::DoUpdate() {
    MPoolUIComponent::DoUpdate();
    if (!_playFlashEffect) return;
    // Restarts the effect: off and on again.
    if (engine::SceneObject* flash = _flash.get()) {
        flash->SetActive(false);
        flash->SetActive(true);
        // A stripe picture flashes: bright at once, gone in half a second.
        if (auto* stripe = flash->GetComponent<engine::Image>()) {
            stripe->setAlpha(0.8f);
            engine::UiTweens::Fade(stripe, 0.0f, 0.5f)->SetUnscaled();
        }
    }
    _playFlashEffect = false;
    // The wait is the length of a whole wave: with 4 rows, row 3 first flashes after 1.0 s and
    // then about every 2.0 s, so the rows stay half a second apart.
    MarkAfter(static_cast<float>(totalColNum) * 0.5f);
}

void MShopFlashItem::DoDestroy() {
    FlashEffectEnd();
    if (engine::SceneObject* flash = _flash.get()) flash->SetActive(false);
    _pageEvents.clear();
    MPoolUIComponent::DoDestroy();
}

}  // namespace Lurix
