// The scene-change arrow.
#include "game/home/panels/MSceneChangeItem.h"

#include "engine/anim/Tweens.h"
#include "engine/assets/AssetTypes.h"
#include "engine/math/Quaternion.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/V.h"
#include "framework/resources/VSpriteAtlasPool.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/home/MHomeLoader.h"
#include "game/home/MHomeScene.h"
#include "game/home/panels/MSceneTipsPanel.h"
#include "game/home/panels/MSceneTitlePanel.h"

namespace Lurix {

// Builds a pooled arrow that floats over a named point of the home scene and leads to another
// scene. The constructor turns and dresses the pooled copy and subscribes to its button;
// DoLateUpdate keeps it over its point through MSceneTipsPanel. A click shows the title panel
// first and starts the scene switch after a delay, in a callback that no longer depends on the
// arrow. DoDestroy ends the subscription before the copy is returned.
ENGINE_TYPE_DEFINE(MSceneChangeItem, "Lurix.MSceneChangeItem")

namespace {

// Accepts null, so the constructor can pass FindChild results straight in.
void Turn(engine::SceneObject* object, const engine::Vector3& angles) {
    if (object != nullptr)
        object->transform()->setLocalRotation(engine::Quaternion::Euler(angles.x, angles.y, angles.z));
}

}  // namespace

MSceneChangeItem::MSceneChangeItem(engine::SceneObject* parent, int32_t key, const engine::Vector3& rootAngle,
                                   const engine::Vector3& imgAngle, const engine::Vector3& textAngle,
                                   const std::string& imgName)
    : MPoolUIComponent(kTemplateName, parent), _key(key) {
    // The point is found by name: key 2 looks for "MapChangePoint2". Without such an object the
    // arrow is still built, but DoLateUpdate never places it.
    _targetObj = engine::SceneObject::Find("MapChangePoint" + std::to_string(key));
    // Held weakly, so the arrow does not keep a scene alive that is being replaced; each use has
    // to lock it and test the result.
    if (MHomeScene* scene = MScene::Current<MHomeScene>()) _homeScene = scene->SharedAs<MHomeScene>();
    engine::SceneObject* root = sceneobject();
    if (root == nullptr) return;
    // These are local rotations, so the icon and the message turn on top of the root's angle. The
    // text angle can thus undo the root's turn and keep the words upright.
    Turn(root, rootAngle);
    Turn(root->FindChild("icon_rect"), imgAngle);
    Turn(root->FindChild("msg_rect"), textAngle);
    if (engine::SceneObject* icon = root->FindChild("icon_rect/icon_button")) {
        // The arrows are drawn on the farm scene's sheet.
        const auto atlases = V::Pool<VSpriteAtlasPool>();
        const auto scene = _homeScene.lock();
        engine::Sprite* sprite = atlases && scene && scene->cropAtlas()
                                     ? atlases->GetSprite(scene->cropAtlas(), imgName)
                                     : nullptr;
        // Without an atlas or sprite the copy keeps the image it came with.
        if (auto* image = icon->GetComponent<engine::Image>(); image && sprite)
            image->setSprite(sprite->uiSprite());
        // The handler captures this, so the subscription must not outlive the arrow; DoDestroy
        // relies on the handle stored here.
        if (auto* button = icon->GetComponent<engine::Button>())
            _clickSubscription = engine::Subscription(button->weak_from_this().lock(), button->onClick,
                                                      [this] { OnIconButtonClick(); });
    }
    if (engine::SceneObject* msg = root->FindChild("msg_rect/msg_text")) {
        if (auto* text = msg->GetComponent<engine::Text>()) text->setText("GO TO");
    }
}

void MSceneChangeItem::DoDestroy() {
    // The copy goes back to the pool for the next arrow: its button must not call this one.
    _clickSubscription.Reset();
    MPoolUIComponent::DoDestroy();
}

void MSceneChangeItem::OnIconButtonClick() {
    const auto ui = V::UIModule();
    if (!ui) return;
    // Copied to a local because the delayed callback can run after this arrow is destroyed, so it
    // must not reach for _key through this.
    const int32_t key = _key;
    ui->OpenPanel<MSceneTitlePanel>(true, nullptr, VArgs{key, SceneTitlePanelOpenType::OtherLoadingPanel});
    engine::Tweens::DelayedCall(
        kSwitchDelay,
        [key] {
            const auto row = V::SheetData<SceneSheetData>()->GetRowData(key);
            // An unknown key ends here: the title has been shown, but no scene is loaded.
            if (!row) return;
            auto loader = std::make_shared<MHomeLoader>(row.get());
            auto scene = std::make_shared<MHomeScene>(loader, row.get());
            // The callback holds the loader and the scene, which keeps both alive at least until
            // it is released. The scene is recorded as the previous one only when the callback
            // runs, not at the click; MHomePanel::ShowSceneTitle reads that value after a launch.
            V::Loading2Scene(loader, scene, [loader, scene, key](bool) {
                if (const auto archive = V::ArchiveModule<MArchiveModule>())
                    archive->setPreviousMainScene(key);
            });
        },
        true);
}

void MSceneChangeItem::DoLateUpdate() {
    MPoolUIComponent::DoLateUpdate();
    const auto scene = _homeScene.lock();
    engine::SceneObject* target = _targetObj.get();
    engine::RectTransform* rect = recttransform();
    // If one of the parts is missing, for instance while scenes are being swapped, the arrow
    // simply stays where it was for this frame.
    if (!scene || target == nullptr || rect == nullptr || scene->camera() == nullptr) return;
    const auto ui = V::UIModule();
    // Repeated each frame, so the arrow follows its point when the camera moves; the tips panel
    // turns the world position into a place for the rect.
    if (const auto panel = ui ? ui->GetPanel<MSceneTipsPanel>() : nullptr)
        panel->PlaceOver(rect, *scene->camera(), target->transform()->position());
}

}  // namespace Lurix
