// The background behind a level's board.
#include "game/levels/panels/MGameBgPanel.h"

#include <string>

#include "engine/assets/BundleNames.h"
#include "engine/object/SceneObject.h"
#include "framework/core/V.h"
#include "framework/resources/VPools.h"
#include "game/base/MLevelModule.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/base/records/EventRecords.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/base/tables/SceneSheetData.h"
#include "game/events/MActivityModule.h"
#include "game/levels/panels/LevelPanelTools.h"

namespace Lurix {

// Picks the scene row for the level or event being played and puts that scene's texture on the
// full-screen image. PreLoadTextures and Open both run GetSceneData, so _sceneData belongs to the
// latest request. Open resets the image to its plain colour and asks the pool for the texture,
// which a callback applies on arrival. _heldTexture keeps the path taken from the pool until
// ReleaseTexture hands it back.
ENGINE_TYPE_DEFINE(GameBgView, "Lurix.GameBgView")
ENGINE_TYPE_DEFINE(MGameBgPanel, "Lurix.MGameBgPanel")

void GameBgView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(background, snow_effect);
}

std::string MGameBgPanel::TextureName(const SceneRowData& scene) {
    return engine::BundleAssetName(TexturePath(scene));
}

std::string MGameBgPanel::TexturePath(const SceneRowData& scene) {
    return MUIModule::GetUIAssetShortPath(scene.path, EUIAsset::Texture);
}

// The local static empty string gives the reference something lasting to point at while there is
// no view or image.
const std::string& MGameBgPanel::shownTexture() const {
    static const std::string none;
    return _view && _view->background ? _view->background->texture() : none;
}

std::vector<std::string> MGameBgPanel::PreLoadTextures(const VArgs& args) {
    std::vector<std::string> list = MPanel::PreLoadTextures(args);
    GetSceneData();
    if (_sceneData) list.push_back(TexturePath(*_sceneData));
    return list;
}

void MGameBgPanel::GetSceneData() {
    // Cleared first, so the early returns below leave no scene rather than the one from the
    // previous level.
    _sceneData.reset();
    const auto levels = V::Module<MLevelModule>();
    const auto scenes = V::SheetData<SceneSheetData>();
    if (!levels || !scenes) return;
    if (levels->e_level == ELevel::ActivityLevels) {
        const auto activity = V::Module<MActivityModule>();
        if (activity) _sceneData = scenes->GetRowData(activity->activitySceneId(), true);
        if (!_sceneData)
            V::LogError("活动场景不存在: " + std::to_string(activity ? activity->activitySceneId() : 0));
        return;
    }
    const int32_t index = levels->correspondLevel();
    auto row = MTools::GetLevelRowByIndex(index);
    // One step back covers a position just past the last row: with 120 rows, index 121 finds
    // nothing and level 120's scene is used, while index 122 tries 121 and ends up empty.
    if (!row) row = MTools::GetLevelRowByIndex(index - 1);
    if (!row) {
        // Nothing to show a level over; the background stays empty.
        V::LogError("关卡 " + std::to_string(index) + " 及其前一关都没有数据,背景为空");
        return;
    }
    _sceneData = scenes->GetRowData(row->sceneID, true);
    if (!_sceneData) V::LogError("关卡场景不存在: " + std::to_string(row->sceneID));
}

void MGameBgPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    GameBgView* built = GetView<GameBgView>();
    if (built != nullptr) _view = built;
    // Chosen again at each opening: the next level and retry reopen it for the new level.
    GetSceneData();
    if (!_view || !_view->background) return;
    engine::RawImage* image = _view->background.get();
    // Read once, before a texture has turned the image white; reading it at a later opening could
    // pick up that white instead.
    if (!_plainColour) _plainColour = image->color();
    image->setTexture({});
    image->setColor(*_plainColour);
    // Called after the image has dropped the texture, so the pool does not get back one the image
    // still names.
    ReleaseTexture();
    const auto textures = V::Pool<VTexturePool>();
    if (!_sceneData || !textures) return;
    // The texture is named only once it is there: a name drawn before its texture exists stays
    // plain colour.
    _heldTexture = TexturePath(*_sceneData);
    std::weak_ptr<VLogic> alive = weak_from_this();
    const std::string name = TextureName(*_sceneData);
    // _heldTexture is set before this call because the callback compares against it, even if the
    // pool answers at once.
    textures->GetAsset(_heldTexture,
                       [this, alive, name](const std::string& path, engine::Object* asset, const VArgs&) {
                           // The weak pointer is tested first, since the members may be gone by
                           // then. An answer for a path that is no longer wanted goes back to the
                           // pool.
                           if (alive.expired() || isDestroyed() || path != _heldTexture) {
                               if (const auto pool = V::Pool<VTexturePool>()) pool->RetrieveAsset(path);
                               return;
                           }
                           if (asset == nullptr || !_view || !_view->background) return;
                           _view->background->setTexture(name);
                           _view->background->setColor(engine::Color(1, 1, 1, 1));
                       });
}

void MGameBgPanel::ReleaseTexture() {
    if (_heldTexture.empty()) return;
    if (const auto textures = V::Pool<VTexturePool>()) textures->RetrieveAsset(_heldTexture);
    _heldTexture.clear();
}

void MGameBgPanel::DoDestroy() {
    ReleaseTexture();
    MPanel::DoDestroy();
}

void MGameBgPanel::showBackgroud() {
    if (!_view) return;
    const auto activity = V::Module<MActivityModule>();
    LevelPanelTools::Show(_view->snow_effect,
                          activity && activity->activityType() == EActivityType::Christmas);
    // Depends on the scene row, not on the texture: until that arrives the image shows in its
    // plain colour.
    LevelPanelTools::Show(_view->background, _sceneData != nullptr);
}

// Hides both widgets but keeps _heldTexture; the next Open or DoDestroy gives it back.
void MGameBgPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    if (_view) {
        LevelPanelTools::Show(_view->snow_effect, false);
        LevelPanelTools::Show(_view->background, false);
    }
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

}  // namespace Lurix
