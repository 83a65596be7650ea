// The tool basket's information panel.
#include "game/rewards/panels/MToolBasketPanel.h"

#include <algorithm>
#include <memory>

#include "engine/anim/Tweens.h"
#include "engine/device/Analytics.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/core/VRequiredModule.h"
#include "framework/core/VTools.h"
#include "framework/resources/VAudioModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MPanelSlots.h"
#include "game/base/MTools.h"
#include "game/base/SoundKey.h"
#include "game/rewards/MToolBasketModule.h"
#include "game/rewards/panels/MToolBasketHelpPanel.h"
#include "game/rewards/tables/Tool_basketSheetData.h"
#include "game/shell/panels/PanelTools.h"

namespace Lurix {

// Shows the basket's level on a bar with an arrow, the rewards of levels 2 to 4 and the time left.
// Open fills the view from the basket module and the archive, which holds both the current level
// and the one the bar last showed, so a level gained since then is animated once. While the panel
// is open DoUpdate refreshes the time and closes the panel when the basket is no longer open. The
// buttons lead to the home screen, the game entry panel or the help page.
ENGINE_TYPE_DEFINE(ToolBasketView, "Lurix.ToolBasketView")
ENGINE_TYPE_DEFINE(MToolBasketPanel, "Lurix.MToolBasketPanel")

void ToolBasketView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, bg_button, back_rect, title_label, cur_level_1_rect, item_one_image,
                tool_basket_one_image, cur_level_2_rect, item_two_image, tool_basket_two_image,
                cur_level_3_rect, item_three_1_image, item_three_2_image, tool_basket_three_image,
                progress_slider, progress_img_rect, progress_line_parent_rect, level_arrow_rect,
                time_progress_slider, progress_img_time_rect, time_label, description_label, ok_button,
                ok_text_label, close_button, help_button);
}

namespace {

using Click = engine::Delegate<void()>;

void PlayClick() {
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kButtonClick);
}

using PanelTools::Show;

}  // namespace

void MToolBasketPanel::DoStart() {
    MPanel::DoStart();
    ToolBasketView* built = GetView<ToolBasketView>();
    // Handlers are added with +=, so a view seen before must stop here: Open calls this each time,
    // and a second binding would run each click twice.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    if (_view->close_button)
        _view->close_button->onClick += Click::Bind(this, &MToolBasketPanel::OnClickCloseButton);
    if (_view->ok_button) _view->ok_button->onClick += Click::Bind(this, &MToolBasketPanel::OnOkButton);
    if (_view->help_button) _view->help_button->onClick += Click::Bind(this, &MToolBasketPanel::OnHelpButton);
    if (_view->title_label) _view->title_label->setText(VTools::GetLanguageText(kTitleText));
    if (_view->description_label)
        _view->description_label->setText(VTools::GetLanguageText(kDescriptionText));
    if (_view->ok_text_label) _view->ok_text_label->setText(VTools::GetLanguageText(kOkText));
}

void MToolBasketPanel::SetPicture(engine::Image* image, const std::string& name) const {
    if (image == nullptr || name.empty()) return;
    // Picture names are keys of this panel's atlas; a name it lacks leaves the picture as it is.
    if (engine::Sprite* sprite = GetSprite(name)) image->setSprite(sprite->uiSprite());
}

void MToolBasketPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    DoStart();
    if (const auto ui = V::UIModule()) ui->ClosePanel(MHomeScreen::PanelType());
    const auto basket = RequiredModule<MToolBasketModule>();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!_view || !basket || !archive) return;
    // A missing row or a list too short for the index gives an empty name, which SetPicture skips,
    // leaving the picture as it was.
    const auto first = [](const std::shared_ptr<Tool_basketRowData>& row, size_t at) {
        return row && at < row->rewardImage.size() ? row->rewardImage[at] : std::string{};
    };
    // Level 1 has no picture of its own: the rows of levels 2, 3 and 4 fill the first, second and
    // third places, and only level 4 shows two rewards.
    const auto two = basket->GetToolBasketDataWithLevel(2);
    const auto three = basket->GetToolBasketDataWithLevel(3);
    const auto four = basket->GetToolBasketDataWithLevel(4);
    SetPicture(_view->item_one_image.get(), first(two, 0));
    SetPicture(_view->tool_basket_one_image.get(), two ? two->image : std::string{});
    SetPicture(_view->item_two_image.get(), first(three, 0));
    SetPicture(_view->tool_basket_two_image.get(), three ? three->image : std::string{});
    SetPicture(_view->item_three_1_image.get(), first(four, 0));
    SetPicture(_view->item_three_2_image.get(), first(four, 1));
    SetPicture(_view->tool_basket_three_image.get(), four ? four->image : std::string{});

    // Four levels make three equal steps: with a maximum of 300 the step is 100 and levels 1 to 4
    // stand at 0, 100, 200 and 300. The fraction is dropped, and without a slider the step is 0.
    const int32_t step =
        _view->progress_slider ? static_cast<int32_t>(_view->progress_slider->maxValue() / 3) : 0;
    // The bar starts at the level it last showed, not at the current one, so that the tween below
    // has a distance to cover.
    _originalSliderValue = (archive->toolBasketOriginalLevel() - 1) * step;
    if (_view->progress_slider) _view->progress_slider->setValue(static_cast<float>(_originalSliderValue));
    const int32_t level = archive->toolBasketLevel();
    // Level 1 lies before the first reward, so there is nothing for the arrow to point at; the
    // level marks are left as Close hid them.
    if (level == 1) {
        Show(_view->level_arrow_rect, false);
    } else if (_view->level_arrow_rect) {
        Show(_view->level_arrow_rect, true);
        engine::Vector3 at = _view->level_arrow_rect->localPosition();
        // Counted from the fixed starting position and not from the arrow's present one, so
        // repeated opens do not add up: level 2 gives an offset of 0, level 3 of 300 and level 4
        // of 600.
        at.x = static_cast<float>(_levelArrowOriginalPos + 300 * (level - 2));
        _view->level_arrow_rect->setLocalPosition(at);
        Show(_view->cur_level_1_rect, level == 2);
        Show(_view->cur_level_2_rect, level == 3);
        Show(_view->cur_level_3_rect, level == 4);
    }
    const int32_t target = (level - 1) * step;
    if (target != _originalSliderValue) {
        // Stored before the tween runs, so closing the panel halfway still counts as shown and the
        // next open starts the bar at the new level. With a step of 0 both positions are equal and
        // the archive is not touched.
        archive->setToolBasketOriginalLevel(level);
        if (engine::Slider* bar = _view->progress_slider.get()) {
            engine::UiTweens::SliderValue(bar, static_cast<float>(target), kBarSeconds)->SetDelay(kBarDelay);
        }
    }
    ShowTime();
}

void MToolBasketPanel::Opened() {
    MPanel::Opened();
    // Repeats the close made in Open, which covers a home screen opened between the two calls.
    if (const auto ui = V::UIModule()) ui->ClosePanel(MHomeScreen::PanelType());
}

void MToolBasketPanel::ShowTime() {
    const auto basket = V::Module<MToolBasketModule>();
    if (!_view || !basket) return;
    const int32_t total = basket->GetTotalTime();
    const int32_t remaining = basket->RemainingTime();
    // The test on the total prevents a division by zero. The casts come before the division
    // because whole numbers would give 0 for any part of the total; 900 left of 3600 sets the bar
    // to 25.
    if (_view->time_progress_slider && total > 0)
        _view->time_progress_slider->setValue(static_cast<float>(remaining) / static_cast<float>(total) *
                                              100.0f);
    if (_view->time_label) _view->time_label->setText(MToolBasketModule::TimeText(remaining));
}

void MToolBasketPanel::DoUpdate() {
    MPanel::DoUpdate();
    // The check runs on one frame in 30, about twice a second at 60 frames a second, which is
    // enough for a clock.
    if (!isOpened() || engine::Time::frameCount() % 30 != 0) return;
    const auto basket = V::Module<MToolBasketModule>();
    if (basket && basket->ToolBasketIsOpen()) {
        isTimeOut = false;
        ShowTime();
        return;
    }
    // Reached also when the module itself is gone. The panel then closes without opening another
    // in its place.
    isTimeOut = true;
    if (const auto ui = V::UIModule()) ui->ClosePanel<MToolBasketPanel>();
}

// Puts the level marks and the arrow back to their neutral state, because Open at level 1 does not
// touch the marks and would otherwise leave those of an earlier level visible.
void MToolBasketPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    if (_view) {
        Show(_view->cur_level_1_rect, false);
        Show(_view->cur_level_2_rect, false);
        Show(_view->cur_level_3_rect, false);
        Show(_view->level_arrow_rect, true);
        // The bar's tween starts after a delay, so one left alive could still move the slider
        // after the next Open has set it.
        if (_view->progress_slider) engine::Tweens::Kill(_view->progress_slider.get());
    }
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

void MToolBasketPanel::OnClickCloseButton() {
    PlayClick();
    const auto ui = V::UIModule();
    if (!ui) return;
    ui->ClosePanel<MToolBasketPanel>();
    ui->OpenPanel(MHomeScreen::PanelType());
}

void MToolBasketPanel::OnOkButton() {
    PlayClick();
    const auto ui = V::UIModule();
    if (!ui) return;
    ui->ClosePanel<MToolBasketPanel>();
    // Runs after this panel is closed and before the entry panel opens. It is skipped when there
    // is no current home screen, and the entry panel opens either way.
    if (const auto home = MHomeScreen::Current()) home->CheckHomeIntestitialAd();
    if (MPanelSlots::gameEntry) ui->OpenPanel(*MPanelSlots::gameEntry);
}

void MToolBasketPanel::OnHelpButton() {
    PlayClick();
    engine::Analytics::DesignEvent("Operation_Event:ToolsKit:Main_Help");
    const auto ui = V::UIModule();
    if (!ui) return;
    // The argument must be a real bool, since the help page reads any other type as false; true
    // makes its tap come back to this panel, which is then filled afresh by Open.
    ui->OpenPanel<MToolBasketHelpPanel>(false, nullptr, VArgs{true});
    ui->ClosePanel<MToolBasketPanel>();
}

}  // namespace Lurix
