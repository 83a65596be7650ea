// The seven-day login panel.
#include "game/rewards/panels/MSevenDayLoginPanel.h"

#include "engine/time/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/core/V.h"
#include "framework/core/VGameMachine.h"
#include "framework/core/VRequiredModule.h"
#include "framework/core/VTools.h"
#include "framework/resources/VAudioModule.h"
#include "framework/resources/VLoadingState.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/base/SoundKey.h"
#include "game/rewards/MSevenDayLoginModule.h"
#include "game/rewards/panels/MSevenDayLoginPageItem.h"
#include "game/rewards/panels/MSevenDayLoginRewardItem.h"
#include "game/rewards/panels/SevenDayLoginViews.h"

namespace Lurix {

// Runs the seven-day screen: it shows the page of the current cycle, keeps the refresh tip up to
// date and changes pages when a cycle has ended. Open builds the current page, and Opened starts
// the next cycle if the module's day interval has reached the full count. During that change two
// pages exist, the leaving one above the new one, and Close destroys both. The tip, the countdown
// and the page change all go by the same day interval.
ENGINE_TYPE_DEFINE(MSevenDayLoginPanel, "Lurix.MSevenDayLoginPanel")

SevenDayLoginView* MSevenDayLoginPanel::view() const {
    return _view.get();
}

namespace {

using Click = engine::Delegate<void()>;
constexpr int32_t kTitleText = 102101;
constexpr int32_t kTipHeadText = 102103;
constexpr int32_t kTipTailText = 102104;
constexpr int64_t kDaySeconds = 86400;

// Pads to two digits: 7 gives "07", 12 stays "12".
std::string Two(int32_t value) {
    const std::string digits = std::to_string(value);
    return digits.size() < 2 ? "0" + digits : digits;
}

}  // namespace

std::string MSevenDayLoginPanel::DaysTip(int32_t daysLeft) {
    return VTools::GetLanguageText(kTipHeadText) + "<font=\"english\">" + std::to_string(daysLeft) +
           "</font>" + VTools::GetLanguageText(kTipTailText);
}

// The three parts are padded and joined in order, so 9, 5 and 0 read 09:05:00.
std::string MSevenDayLoginPanel::ClockTip(int64_t secondsLeft) {
    const auto hms = MTools::TimeFormatToHMS(static_cast<int32_t>(secondsLeft));
    return VTools::GetLanguageText(kTipHeadText) + "<font=\"english\">" + Two(hms[0]) + ":" + Two(hms[1]) +
           ":" + Two(hms[2]) + "</font>";
}

void MSevenDayLoginPanel::DoStart() {
    MPanel::DoStart();
    _archive = V::ArchiveModule<MArchiveModule>();
    _module = RequiredModule<MSevenDayLoginModule>();
    // A start after a preload and again after a load finds the view it already bound.
    SevenDayLoginView* built = GetView<SevenDayLoginView>();
    // Returning for a view already bound keeps the close handler from being added to the same
    // button twice.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    if (_view->close_button)
        _view->close_button->onClick += Click::Bind(this, &MSevenDayLoginPanel::OnClickCloseButton);
    if (_view->title_label) _view->title_label->setText(VTools::GetLanguageText(kTitleText));
    // The interval counts from 0: the first day shows 7 days left, and interval 6 shows 1.
    if (_view->refresh_tip_label && _module)
        _view->refresh_tip_label->setText(DaysTip(7 - _module->GetDayInterval()));
}

std::vector<std::string> MSevenDayLoginPanel::PreLoadComponents(const VArgs& args) {
    std::vector<std::string> list = MPanel::PreLoadComponents(args);
    // Pages and day boxes are made in code from these two templates, so their assets join the list
    // the base class asks for.
    list.push_back(
        MUIModule::GetUIAssetShortPath(MSevenDayLoginPageItem::kTemplateName, EUIAsset::Component));
    list.push_back(
        MUIModule::GetUIAssetShortPath(MSevenDayLoginRewardItem::kTemplateName, EUIAsset::Component));
    return list;
}

void MSevenDayLoginPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    // The home screen gives way to this panel; Close opens it again.
    if (const auto ui = V::UIModule()) ui->ClosePanel(MHomeScreen::PanelType());
    InitPageItem();
}

void MSevenDayLoginPanel::InitPageItem() {
    if (!_view || !_module) return;
    // DoStart returns early for a view it has bound before, so the tip is set here too, on each
    // open.
    if (_view->refresh_tip_label) _view->refresh_tip_label->setText(DaysTip(7 - _module->GetDayInterval()));
    if (_view->bg_image && _view->bg_image->sceneObject()->rectTransform())
        _view->bg_image->sceneObject()->rectTransform()->setAnchoredPosition({0, 0});
    DestroyPage(_cur_page_item);
    _cur_page_item = BuildPage();
    if (_cur_page_item) _cur_page_item->SetSortOrder(_module->cur_sort_order);
    if (_view->page_item_parent_rect) engine::LayoutGroup::RebuildNow(_view->page_item_parent_rect.get());
}

std::shared_ptr<MSevenDayLoginPageItem> MSevenDayLoginPanel::BuildPage() {
    engine::SceneObject* parent =
        _view && _view->page_item_parent_rect ? _view->page_item_parent_rect->sceneObject() : nullptr;
    if (!parent) return nullptr;
    auto page = std::make_shared<MSevenDayLoginPageItem>(parent);
    AddToDirveList(page);
    return page;
}

// Takes the member by reference so that it ends up null. A page that has already destroyed itself
// after its leave animation is only unlinked and released, and a null page is ignored.
void MSevenDayLoginPanel::DestroyPage(std::shared_ptr<MSevenDayLoginPageItem>& page) {
    if (!page) return;
    RemoveFromDirveList({page}, false, false);
    if (!page->isDestroyed()) page->DoDestroy();
    page.reset();
}

void MSevenDayLoginPanel::Opened() {
    MPanel::Opened();
    if (_module && _module->GetDayInterval() >= MSevenDayLoginModule::kDayCount) InitNextPage();
}

void MSevenDayLoginPanel::InitNextPage() {
    if (!_module) return;
    if (_cur_page_item && !_cur_page_item->isDestroyed()) _cur_page_item->PlayPageAnim();
    // Must come before BuildPage: the new page's items read their rows and statuses from the
    // module while they are constructed. The leaving page keeps the rows it was given.
    _module->BeginNextCycle();
    if (_view && _view->refresh_tip_label) _view->refresh_tip_label->setText(DaysTip(7));
    DestroyPage(_next_page_item);
    _next_page_item = BuildPage();
    if (!_next_page_item) return;
    _next_page_item->SetSortOrder(_module->cur_sort_order);
    // Beneath the leaving page in the hierarchy too, so that it draws under it until that one goes.
    if (_next_page_item->sceneobject()) _next_page_item->sceneobject()->transform()->SetAsFirstSibling();
}

void MSevenDayLoginPanel::DoUpdate() {
    MPanel::DoUpdate();
    if (!_module || !_view || !_view->refresh_tip_label) return;
    // Renews the countdown on one frame in 30, about twice a second at 60 frames per second.
    if (engine::Time::frameCount() % kCountdownFrames != 0) return;
    // Only the last day counts down by the clock; on other days the tip keeps the number of days.
    if (_module->GetDayInterval() + 1 != MSevenDayLoginModule::kDayCount) return;
    const engine::DateTime now = _archive ? _archive->currentLocalDT() : engine::Clock::LocalNow();
    // Whole seconds since local midnight. At 23:59:30 this is 86370, which leaves 30 seconds for
    // the tip.
    const int64_t sinceMidnight = (now.ticks() - now.date().ticks()) / engine::DateTime::TicksPerSecond;
    _view->refresh_tip_label->setText(ClockTip(kDaySeconds - sinceMidnight));
}

void MSevenDayLoginPanel::OnClickCloseButton() {
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kButtonClick);
    if (const auto ui = V::UIModule()) ui->ClosePanel<MSevenDayLoginPanel>();
}

void MSevenDayLoginPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    const auto machine = V::GameMachine();
    const bool loading =
        machine && std::dynamic_pointer_cast<VLoadingState>(machine->trunkState()) != nullptr;
    // While the game is in its loading state the home screen is not opened from here.
    if (!loading) {
        if (const auto ui = V::UIModule()) ui->OpenPanel(MHomeScreen::PanelType());
    }
    // Either page may be null or already gone, which DestroyPage allows for.
    DestroyPage(_cur_page_item);
    DestroyPage(_next_page_item);
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

}  // namespace Lurix
