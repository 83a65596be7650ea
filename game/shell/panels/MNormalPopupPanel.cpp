// The game's message box.
#include "game/shell/panels/MNormalPopupPanel.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LinearLayout.h"
#include "framework/core/V.h"
#include "framework/core/VLaunchManager.h"
#include "framework/resources/VAudioModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MPanelSlots.h"
#include "game/base/MUIModule.h"
#include "game/base/SoundKey.h"
#include "game/base/tables/ItemSheetData.h"
#include "game/shell/DisplayItem.h"
#include "game/shell/panels/NormalPopupView.h"
#include "game/shell/panels/PanelTools.h"

namespace Lurix {

// Shows queued messages one at a time in a single reusable dialog. ShowMsg appends to _msgQueue,
// CheckNextMsg opens the panel a frame later, and Open moves the front message into _parm and
// fills the widgets from it. The buttons run the callbacks kept in _parm and close the panel.
// Closed then runs the close callback, drops the message with its icons and starts the check for
// the next one, so the queue drains itself.
ENGINE_TYPE_DEFINE(MNormalPopupPanel, "Lurix.MNormalPopupPanel")

namespace {

void PlayClick() {
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kButtonClick);
}

using PanelTools::Show;

void SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

}  // namespace

// While the panel is not closed the message only joins the queue, and Closed starts the check that
// picks it up later.
void MNormalPopupPanel::ShowMsg(NormalPopupParm parm) {
    _msgQueue.push_back(std::move(parm));
    if (isClosed()) BeginCheckNextMsg();
}

void MNormalPopupPanel::BeginCheckNextMsg() {
    VEntry* entry = VEntry::instance();
    // Without the entry object no check starts; the message stays queued until a later check.
    if (entry == nullptr) return;
    entry->StartRoutine(CheckNextMsg(std::static_pointer_cast<MNormalPopupPanel>(shared_from_this())));
}

// Takes a weak pointer so that the waiting routine does not keep the panel alive. It only opens
// the panel; the message leaves the queue in Open.
engine::Routine MNormalPopupPanel::CheckNextMsg(std::weak_ptr<MNormalPopupPanel> panel) {
    co_await engine::NextFrame{};
    const auto live = panel.lock();
    // Tested after the wait, since during that frame the panel may have been destroyed or another
    // opening may have taken the last message.
    if (!live || live->isDestroyed() || live->_msgQueue.empty()) co_return;
    if (const auto ui = V::UIModule()) ui->OpenPanel(live.get(), false);
}

std::vector<std::string> MNormalPopupPanel::PreLoadComponents(const VArgs& args) {
    std::vector<std::string> list = MPanel::PreLoadComponents(args);
    list.push_back(MUIModule::GetUIAssetShortPath(DisplayItem::kTemplateName, EUIAsset::Component));
    return list;
}

void MNormalPopupPanel::DoStart() {
    MPanel::DoStart();
    NormalPopupView* built = GetView<NormalPopupView>();
    // The same view is already wired. Going on would add the handlers to onClick a second time,
    // and one click would run them twice.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    using Click = engine::Delegate<void()>;
    if (_view->left_button)
        _view->left_button->onClick += Click::Bind(this, &MNormalPopupPanel::OnClickLeftButton);
    if (_view->right_button) {
        _view->right_button->onClick += Click::Bind(this, &MNormalPopupPanel::OnClickRightButton);
    }
    if (_view->close_button) {
        _view->close_button->onClick += Click::Bind(this, &MNormalPopupPanel::OnClickCloseButton);
    }
}

void MNormalPopupPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    if (_msgQueue.empty() || !_view) return;
    // Moved out of the queue and kept for the whole showing, because the button handlers and
    // Closed take their callbacks from _parm.
    _parm = std::move(_msgQueue.front());
    _msgQueue.pop_front();

    NormalPopupView& view = *_view;
    Show(view.left_button, !_parm.leftText.empty());
    SetText(view.left_text, _parm.leftText);
    Show(view.right_button, !_parm.rightText.empty());
    SetText(view.right_text, _parm.rightText);
    Show(view.title_rect, !_parm.titleText.empty());
    SetText(view.title_text, _parm.titleText);
    Show(view.msg_text, !_parm.msgText.empty());
    SetText(view.msg_text, _parm.msgText);

    // Depends on the list being present, not on its content: a list holding only zero counts still
    // shows the row, but empty.
    Show(view.icon_rect, _parm.itemKey2NumDic.has_value());
    if (_parm.itemKey2NumDic && view.icon_rect) {
        const auto items = V::SheetData<ItemSheetData>();
        for (const auto& [item, count] : *_parm.itemKey2NumDic) {
            // For example, gold 100 and star 0 give one icon labelled "100".
            if (count == 0) continue;
            auto display = std::make_shared<DisplayItem>(view.icon_rect->sceneObject());
            const auto row = items->GetRowData(static_cast<int32_t>(item));
            // An item without a table row still gets its count, with no sprite.
            display->SetData(row ? GetSprite(row->spriteNameSmall) : nullptr, std::to_string(count));
            _itemList.push_back(std::move(display));
        }
    }

    Show(view.shelter_image, !_parm.haveCloseBtn);
    // A box that may not be closed shows no close button: one drawn that did nothing would be a
    // dead button.
    if (view.close_button) {
        view.close_button->setInteractable(_parm.haveCloseBtn);
        Show(view.close_button, _parm.haveCloseBtn);
    }

    engine::LayoutGroup::RebuildNow(view.title_rect.get());
    FitIconRow();
}

// A row of more icons than its width holds (five items of a pack) is widened to them and scaled
// down into its place, so every icon and count stays inside the frame.
void MNormalPopupPanel::FitIconRow() {
    engine::RectTransform* row = _view ? _view->icon_rect.get() : nullptr;
    if (row == nullptr) return;
    // Read once, before the row is ever widened. Reading it on each opening could take an earlier
    // message's widened size for the template's.
    if (_iconRowWidth <= 0) _iconRowWidth = row->sizeDelta().x;
    // Width and scale go back to the template's before measuring, so a short row does not inherit
    // the shrinking of a longer one shown before it.
    row->setSizeDelta({_iconRowWidth, row->sizeDelta().y});
    row->setLocalScale(engine::Vector3::one());
    const auto* layout = row->sceneObject()->GetComponent<engine::LinearLayout>();
    // Without a layout the wanted width is 0, so the row keeps its template size.
    const float wanted = layout != nullptr ? layout->PreferredSize().x : 0;
    if (wanted > _iconRowWidth) {
        row->setSizeDelta({wanted, row->sizeDelta().y});
        // With a template width of 400 and a wanted width of 500 the row becomes 500 wide at scale
        // 0.8, which again covers 400. Both axes shrink alike, so the icons keep their
        // proportions.
        const float scale = _iconRowWidth / wanted;
        row->setLocalScale({scale, scale, 1});
    }
    engine::LayoutGroup::RebuildNow(row);
}

void MNormalPopupPanel::ClickAndClose(const NormalPopupParm::Callback& callback) {
    PlayClick();
    // A copy: the callback may queue further messages, which never touch the one shown.
    if (const auto run = callback) run();
    // Closing comes after the callback, so a message queued by the callback waits behind the
    // current one and is picked up from Closed.
    if (const auto ui = V::UIModule()) ui->ClosePanel<MNormalPopupPanel>(false);
}

void MNormalPopupPanel::OnClickLeftButton() {
    ClickAndClose(_parm.leftCallback);
}

void MNormalPopupPanel::OnClickRightButton() {
    ClickAndClose(_parm.rightCallback);
}

void MNormalPopupPanel::OnClickCloseButton() {
    PlayClick();
    const auto ui = V::UIModule();
    if (!ui) return;
    ui->ClosePanel<MNormalPopupPanel>(false);
    // The ad removal has just been bought from its shop panel: the game starts over without ads.
    const auto banAd = MPanelSlots::banAd ? ui->GetPanel(*MPanelSlots::banAd) : nullptr;
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (banAd && banAd->isOpened() && archive && archive->isBanAd()) {
        if (VLaunchManager* launcher = VLaunchManager::instance()) launcher->ReStart(true);
    }
}

void MNormalPopupPanel::Closed() {
    MPanel::Closed();
    // Runs before _parm is reset, since the reset drops the callback along with the rest of the
    // message.
    if (const auto onClose = _parm.closeCallback) onClose();
    _parm = NormalPopupParm();
    // The icons belong to this one message. Open only appends to _itemList, so leftovers would
    // appear beside the next message's icons.
    for (const auto& item : _itemList) item->DoDestroy();
    _itemList.clear();
    // Comes last so that messages queued by the close callback are seen as well; with an empty
    // queue the routine ends without opening anything.
    BeginCheckNextMsg();
}

}  // namespace Lurix
