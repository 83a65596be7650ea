// The not-enough-stars dialog.
#include "game/levels/panels/MNotEnouchStarsPanel.h"

#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MHomeScreen.h"
#include "game/levels/panels/LevelPanelTools.h"
#include "game/levels/panels/MGameEntryPanel.h"

namespace Lurix {

// Shows the dialog and turns its two buttons into panel changes. DoStart fetches the view,
// subscribes the clicks and sets the texts; Open runs it again, so a rebuilt view gets wired too.
// The close button only shuts the dialog, while confirm also shuts an open task panel and then
// opens the level entry dialog.
ENGINE_TYPE_DEFINE(NotEnoughStarsView, "Lurix.NotEnoughStarsView")
ENGINE_TYPE_DEFINE(MNotEnouchStarsPanel, "Lurix.MNotEnouchStarsPanel")

void NotEnoughStarsView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(close_button, title_text, message_text, confirm_button, confirm_text);
}

void MNotEnouchStarsPanel::DoStart() {
    MPanel::DoStart();
    NotEnoughStarsView* built = GetView<NotEnoughStarsView>();
    // The same view is met again when the dialog reopens. Returning here keeps its clicks from
    // being subscribed twice, which would run a handler twice per tap.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    using Click = engine::Delegate<void()>;
    if (_view->close_button)
        _view->close_button->onClick += Click::Bind(this, &MNotEnouchStarsPanel::OnClickClose);
    if (_view->confirm_button)
        _view->confirm_button->onClick += Click::Bind(this, &MNotEnouchStarsPanel::OnClickConfirm);
    LevelPanelTools::SetLanguageText(_view->title_text, 100303);
    LevelPanelTools::SetLanguageText(_view->message_text, 100304);
    LevelPanelTools::SetLanguageText(_view->confirm_text, 100309);
}

void MNotEnouchStarsPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    DoStart();
}

void MNotEnouchStarsPanel::OnClickClose() {
    LevelPanelTools::PlayClick();
    if (const auto ui = V::UIModule()) ui->ClosePanel<MNotEnouchStarsPanel>();
}

void MNotEnouchStarsPanel::OnClickConfirm() {
    LevelPanelTools::DesignAtLevel(25, 43);
    LevelPanelTools::PlayClick();
    const auto ui = V::UIModule();
    if (!ui) return;
    ui->ClosePanel<MNotEnouchStarsPanel>();
    // The panel may exist without being on screen, hence the isOpened test.
    if (const auto task = ui->GetPanel(MHomeScreen::TaskPanelType()); task && task->isOpened())
        ui->ClosePanel(MHomeScreen::TaskPanelType());
    ui->OpenPanel<MGameEntryPanel>();
}

}  // namespace Lurix
