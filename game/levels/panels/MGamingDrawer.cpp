// The drawer of picked-up items and sales, and the in-play screen's hook into it.
#include "game/levels/panels/MGamingDrawer.h"

#include <algorithm>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/assets/AssetTypes.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/levels/panels/MPlayPanel.h"
#include "game/play/MPlayGame.h"
#include "game/play/MUIPoker.h"

namespace Lurix {

namespace {

// Runs the strip of picked-up icons and links it to the play. An icon is in one of three states:
// flying in (listed in _collectItems, child of the root), landed (child of the strip, in no list)
// or going back (listed in _removeItems, child of the root again). Collect and Remove move icons
// between these states and call Relay, so that the rest take their new slots. Land and the end of
// a flight back call CloseWhenIdle, which shuts the strip once both lists are empty. The
// MGamingPanel methods at the end supply the widgets and turn a card's place into a point in the
// root's space.
engine::RectTransform* RectOf(const engine::Image* image) {
    return image ? dynamic_cast<engine::RectTransform*>(image->transform()) : nullptr;
}

template <class List>
bool Holds(const List& list, const engine::Image* image) {
    return std::any_of(list.begin(), list.end(), [image](const auto& h) { return h.get() == image; });
}

}  // namespace

void MGamingDrawer::Bind(engine::RectTransform* root, engine::RectTransform* drawer,
                         engine::Image* itemTemplate, float uiScale) {
    _root = root;
    _drawer = drawer;
    _itemTemplate = itemTemplate;
    _uiScale = uiScale;
    // The closed position is read from the widget as it stands, so Bind has to run while the strip
    // is still where the layout put it.
    if (drawer) _closedX = drawer->anchoredPosition().x;
}

// The last slot sits at x 0 and the others run to its left. At scale 1 with n = 3 the slots are at
// -260, -130 and 0; kSlotY is not scaled.
engine::Vector2 MGamingDrawer::SlotPosition(int32_t i, int32_t n) const {
    const float s = kSlot * _uiScale;
    return {-s * static_cast<float>(n - 1) + s * static_cast<float>(i), kSlotY};
}

// Start of the row in the root's space: icon i of n flies to this point plus i slots. At scale 1
// with n = 3 the targets lie 390, 260 and 130 left of the template.
engine::Vector3 MGamingDrawer::FlightBase(int32_t n) const {
    const engine::Vector3 origin =
        _itemTemplate ? _itemTemplate->transform()->localPosition() : engine::Vector3();
    return origin - engine::Vector3(kSlot * _uiScale * static_cast<float>(n), 0, 0);
}

// Child order is strip order, and Relay turns it into slot numbers. Destroyed images still among
// the children are left out, so they take up no slot.
std::vector<engine::Image*> MGamingDrawer::landed() const {
    std::vector<engine::Image*> out;
    if (!_drawer) return out;
    for (int32_t i = 0; i < _drawer->childCount(); ++i) {
        auto* child = _drawer->GetChild(i);
        if (auto* image = child ? child->sceneObject()->GetComponent<engine::Image>() : nullptr) {
            if (!image->isDestroyed() && !image->sceneObject()->isDestroyed()) out.push_back(image);
        }
    }
    return out;
}

void MGamingDrawer::Open() {
    if (!_drawer) return;
    if (!_openDrawerTweener) {
        _openDrawerTweener = engine::Tweens::AnchorPosX(_drawer.get(), 0, kOpenSeconds);
        // The tween must outlive its own end, because CloseWhenIdle plays it backwards and the
        // next opening plays it forwards again.
        _openDrawerTweener->SetAutoKill(false);
        return;
    }
    _openDrawerTweener->PlayForward();
}

void MGamingDrawer::CloseWhenIdle() {
    if (_collectItems.empty() && _removeItems.empty() && _openDrawerTweener)
        _openDrawerTweener->PlayBackwards();
}

void MGamingDrawer::FlyIn(engine::Image* icon, const engine::Vector3& to) {
    // The callback holds a handle and not the bare pointer, so a flight whose icon is gone by then
    // lands nothing.
    engine::Handle<engine::Image> handle(icon);
    auto tween = engine::Tweens::LocalMove(icon->transform(), to, kFlySeconds);
    tween->OnComplete([this, handle] {
        if (auto* image = handle.get()) Land(image);
    });
    _image2JumpTweenerDict[icon] = tween;
}

// An icon that has already left _collectItems is ignored, so a second call for it changes nothing.
void MGamingDrawer::Land(engine::Image* icon) {
    if (!Holds(_collectItems, icon)) return;
    std::erase_if(_collectItems, [icon](const auto& h) { return h.get() == icon || !h; });
    _image2JumpTweenerDict.erase(icon);
    // From here on landed() counts the icon. It has just left _collectItems, so totals made of
    // both do not count it twice.
    icon->transform()->SetParent(_drawer.get(), true);
    CloseWhenIdle();
}

// n is the final number of icons, flying and landed together. Landed ones take the first slots and
// flying ones follow in the order of _collectItems.
void MGamingDrawer::Relay(int32_t n) {
    const auto strip = landed();
    for (size_t i = 0; i < strip.size(); ++i) {
        auto* rect = RectOf(strip[i]);
        if (!rect) continue;
        // An earlier slide is stopped first, or two tweens would pull the same icon to different
        // slots.
        engine::Tweens::Kill(rect);
        engine::Tweens::AnchorPos(rect, SlotPosition(static_cast<int32_t>(i), n), kFlySeconds);
    }
    const auto base = FlightBase(n);
    const auto child = static_cast<float>(strip.size());
    for (size_t j = 0; j < _collectItems.size(); ++j) {
        auto* icon = _collectItems[j].get();
        if (!icon) continue;
        const auto it = _image2JumpTweenerDict.find(icon);
        if (it != _image2JumpTweenerDict.end()) {
            // Kill(false) leaves the icon in mid-air without finishing the flight; FlyIn then
            // starts a new full-length one from that spot.
            it->second->Kill(false);
            _image2JumpTweenerDict.erase(it);
        }
        FlyIn(icon, base + engine::Vector3(kSlot * _uiScale * (child + static_cast<float>(j)), 0, 0));
    }
}

std::vector<engine::Handle<engine::Image>> MGamingDrawer::Collect(const engine::UiSpritePtr& sprite,
                                                                  int32_t count,
                                                                  const engine::Vector3& from) {
    std::vector<engine::Handle<engine::Image>> out;
    if (count <= 0 || !bound()) return out;
    Open();
    const auto child = static_cast<int32_t>(landed().size());
    // The new icons are counted before they exist, so the old ones make room at once. With 1
    // landed, 1 flying and count 2, n is 4.
    const int32_t n = count + static_cast<int32_t>(_collectItems.size()) + child;
    Relay(n);
    const auto base = FlightBase(n);
    for (int32_t k = 0; k < count; ++k) {
        auto* copy = engine::Object::Instantiate(_itemTemplate.get(), _root->sceneObject(), false);
        if (!copy) break;
        if (auto* rect = RectOf(copy)) {
            rect->setAnchorMin({0.5f, 0.5f});
            rect->setAnchorMax({0.5f, 0.5f});
        }
        copy->sceneObject()->SetActive(true);
        copy->setSprite(sprite);
        if (sprite) copy->SetNativeSize();
        out.emplace_back(copy);
        _collectItems.emplace_back(copy);
        copy->transform()->setLocalPosition(from);
        // The list already holds this copy, hence the -1 below. In the example above the two new
        // icons get slots 2 and 3, counted from 0.
        const auto c = static_cast<float>(_collectItems.size());
        FlyIn(copy, base + engine::Vector3(kSlot * _uiScale * (static_cast<float>(child) + c - 1), 0, 0));
    }
    return out;
}

void MGamingDrawer::Remove(const std::vector<engine::Handle<engine::Image>>& images,
                           const engine::Vector3& to) {
    if (!bound()) return;
    // The strip is opened again if it was never open or is on its way shut, so that the icons
    // leave from an open strip.
    if (!_openDrawerTweener || _openDrawerTweener->isBackwards()) Open();
    int32_t l = 0;
    for (const auto& handle : images) {
        auto* icon = handle.get();
        if (!icon) continue;
        // One still flying in lands at once.
        const auto it = _image2JumpTweenerDict.find(icon);
        if (it != _image2JumpTweenerDict.end()) it->second->Complete();
        engine::Tweens::Kill(icon->transform(), true);
        engine::Tweens::Kill(icon, true);
        if (Holds(_removeItems, icon)) continue;
        _removeItems.push_back(handle);
        // Leaving the strip at once takes the icon out of landed(), so the Relay at the end closes
        // the gap while it still waits to fly.
        icon->transform()->SetParent(_root.get(), true);
        engine::UiTweens::Fade(icon, 0, kFlySeconds)->SetDelay(kBackDelay);
        auto move = engine::Tweens::LocalMove(icon->transform(), to, kFlySeconds);
        // Fades start together after 0.4 s, while moves start 0.2 s apart: the third icon fades
        // from 0.4 to 1.4 s and moves from 0.8 to 1.8 s. l counts icons really sent, so skipped
        // handles leave no pause.
        move->SetDelay(kBackDelay + kBackStagger * static_cast<float>(l++));
        move->OnComplete([this, handle] {
            auto* image = handle.get();
            // Once Clear has emptied the list, a late end of the flight does nothing.
            if (!image || !Holds(_removeItems, image)) return;
            std::erase_if(_removeItems, [image](const auto& h) { return h.get() == image || !h; });
            engine::Object::Destroy(image->sceneObject());
            CloseWhenIdle();
        });
    }
    Relay(static_cast<int32_t>(_collectItems.size() + landed().size()));
}

void MGamingDrawer::Clear() {
    if (_openDrawerTweener) _openDrawerTweener->Rewind();
    if (_drawer) _drawer->setAnchoredPosition({_closedX, _drawer->anchoredPosition().y});
    for (auto* list : {&_collectItems, &_removeItems}) {
        for (const auto& handle : *list) {
            if (auto* icon = handle.get()) {
                // Tweens are stopped before the icon is destroyed, so none goes on moving or
                // fading it.
                engine::Tweens::Kill(icon->transform());
                engine::Tweens::Kill(icon);
                engine::Object::Destroy(icon->sceneObject());
            }
        }
        list->clear();
    }
    for (auto* icon : landed()) engine::Object::Destroy(icon->sceneObject());
    _image2JumpTweenerDict.clear();
}

// --- the in-play screen's hook ---

void MGamingPanel::BindDrawer() {
    if (!_drawer) _drawer = std::make_shared<MGamingDrawer>();
    // Binding is tried again at each call until all three widgets are found; a missing one is
    // passed as null and leaves the drawer unbound.
    if (_drawer->bound()) return;
    auto* root = sceneobject();
    auto* strip = root ? root->FindChild("drawer_image") : nullptr;
    auto* item = root ? root->FindChild("item_template") : nullptr;
    _drawer->Bind(rectTransform(), strip ? dynamic_cast<engine::RectTransform*>(strip->transform()) : nullptr,
                  item ? item->GetComponent<engine::Image>() : nullptr, uiScale());
}

namespace {

// A card's point in the in-play screen root's local space: through the play panel's camera to
// the screen, then back through this screen's camera.
engine::Vector3 CardPoint(MGamingPanel& panel, const MUIDeskPoker& card, bool layoutPlace) {
    const auto ui = V::UIModule();
    const auto play = ui ? ui->GetPanel<MPlayPanel>() : nullptr;
    auto* root = panel.rectTransform();
    if (!play || !root || !play->sceneobject()) return {};
    const auto& row = *card.layoutRowData();
    const auto game = MPlayGame::current();
    // Collecting starts from the card's current target place. Undoing aims at the place its layout
    // row gives, converted by the play if there is one.
    const engine::Vector3 local = !layoutPlace ? card.targetLocalPos()
                                  : game       ? game->DeskLocalPos(row)
                                               : engine::Vector3(row.x(), row.y(), row.z());
    const engine::Vector3 world = play->sceneobject()->transform()->TransformPoint(local);
    const auto screen = engine::RectUtility::WorldToScreen(play->camera(), world);
    engine::Vector2 out;
    if (!engine::RectUtility::ScreenToLocal(*root, screen, panel.camera(), out)) return {};
    return {out.x, out.y, 0};
}

}  // namespace

std::vector<engine::Handle<engine::Image>> MGamingPanel::GetItemOrSalesToDrawer(MUIDeskPoker* origin) {
    if (!origin) return {};
    BindDrawer();
    const auto reward = origin->drawerReward();
    if (!reward) return {};
    // The key counter shows the keys picked up at once; they are granted with the win.
    if (reward->item == static_cast<int32_t>(EItem::LEVEL_REWARD_KEY) && view && view->key_text) {
        const auto archive = _archiveModule.lock();
        // Display only: with 4 keys in the archive and a card worth 2 the counter reads 6, and the
        // archive is not touched.
        view->key_text->setText(
            std::to_string((archive ? archive->GetItemNum(EItem::LEVEL_REWARD_KEY) : 0) + reward->count));
    }
    if (reward->count <= 0 || !_drawer->bound()) return {};
    engine::Sprite* sprite = reward->sprite.empty() ? nullptr : GetSprite(reward->sprite);
    return _drawer->Collect(sprite ? sprite->uiSprite() : nullptr, reward->count,
                            CardPoint(*this, *origin, false));
}

void MGamingPanel::RemoveItemOrSalesFromDrawer(const std::vector<engine::Handle<engine::Image>>& images,
                                               MUIDeskPoker* origin) {
    if (!origin || images.empty() || !_drawer) return;
    _drawer->Remove(images, CardPoint(*this, *origin, true));
}

void MGamingPanel::DrawerForPlay(const std::shared_ptr<MPlayGame>& game) {
    BindDrawer();
    // Reopening the screen over the same play, as after the leave dialog, keeps the collected
    // icons; another play starts with an empty strip.
    if (_drawerPlay.lock() == game) return;
    _drawer->Clear();
    _drawerPlay = game;
}

MGamingDrawer& MGamingPanel::drawer() {
    BindDrawer();
    return *_drawer;
}

void MGamingPanel::ClearDrawer() {
    if (_drawer) _drawer->Clear();
}

}  // namespace Lurix
