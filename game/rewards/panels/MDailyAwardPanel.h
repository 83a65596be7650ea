// The daily bonus: the golden word DAILY BONUS spelled letter by letter, a box that bounces in,
// the amount, and a collect button that pays it. Opened with [int coins]; no flow of the game
// opens it yet.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"
#include "game/base/EItem.h"
#include "game/base/MPanel.h"

namespace Lurix {

class MArchiveModule;
class MSaleModule;

class DailyAwardView : public VView {
    ENGINE_TYPE(DailyAwardView, VView)

    engine::Handle<engine::Image> bg_image;
    // The dim's layer, on while the dialog is open.
    engine::Handle<engine::RectTransform> bg_canvas;
    engine::Handle<engine::RectTransform> coin_bg_rect;
    engine::Handle<engine::Text> coin_text;
    engine::Handle<engine::RectTransform> coin_rect;
    engine::Handle<engine::SizeFitter> coin_contentsizefitter;
    engine::Handle<engine::RectTransform> title_parent_rect;
    engine::Handle<engine::Text> a_label, b_label, c_label, d_label, e_label, f_label, g_label, h_label,
        i_label, j_label;
    engine::Handle<engine::Image> coin_image;
    engine::Handle<engine::Text> coin_text_label;
    engine::Handle<engine::Button> collect_button;
    engine::Handle<engine::RectTransform> collect_rect;
    engine::Handle<engine::Text> collect_label;
    engine::Handle<engine::RectTransform> effect_box_rect;
    engine::Handle<engine::Animator> effect_box_animator;
    engine::Handle<engine::Transform> effect_twinkling_star_transform;
    engine::Handle<engine::Transform> effect_flash_transform;
    engine::Handle<engine::RectTransform> effect_light_rect;

  protected:
    void BindFields() override;
};

class MDailyAwardPanel : public MPanel {
    ENGINE_TYPE(MDailyAwardPanel, MPanel)

    static constexpr int32_t kDepth = 10;
    static constexpr int32_t kCollectText = 100406;
    // From the press: the coins are paid after kPaySeconds, the panel closes kCloseSeconds later.
    static constexpr float kPaySeconds = 0.5f;
    static constexpr float kCloseSeconds = 1.5f;

    MDailyAwardPanel() : MPanel("daily_award_panel", kDepth) {}

    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;
    void Closed() override;
    // Above the dynamic panels the back key does not reach it by itself: it closes the dialog
    // (before the press, without paying).
    void DoUpdate() override;
    void DoDestroy() override;

    // The staged entrance: letters, title, box, collect button, coin bar.
    void OpenAnim();
    // The collect button: pays the award once per opening.
    void OnClickBgButton();
    // The coin bar does not follow the payout: the dialog closes soon after it.
    void OnGoldChange(EItem, int32_t, int32_t) {}

    DailyAwardView* view() const { return _view.get(); }
    int32_t awardNum = 0;

  private:
    void Listen(bool on);

    engine::Handle<DailyAwardView> _view;
    std::array<engine::Text*, 10> title_text_array{};
    std::shared_ptr<MSaleModule> _saleModule;
    std::shared_ptr<MArchiveModule> _archive;
    bool _listening = false;
    engine::Subscription _goldSubscription;
};

}  // namespace Lurix
