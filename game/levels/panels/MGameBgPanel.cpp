// The background behind a level's board.
#include "game/levels/panels/MGameBgPanel.h"

#include <string>

#include "engine/object/SceneObject.h"
#include "framework/core/V.h"
#include "game/events/EventRecords.h"
#include "game/events/MActivityModule.h"
#include "game/home/tables/SceneSheetData.h"
#include "game/levels/MLevelModule.h"
#include "game/levels/panels/LevelPanelTools.h"
#include "game/levels/tables/LevelSheetData.h"
#include "game/shell/MTools.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(GameBgView, "Lurix.GameBgView")
ENGINE_TYPE_DEFINE(MGameBgPanel, "Lurix.MGameBgPanel")

void GameBgView::BindFields() {
    VView::BindFields();
    Bind("background", background);
    Bind("snow_effect", snow_effect);
}

std::string MGameBgPanel::TextureName(const SceneRowData& scene) {
    std::string name = scene.path.substr(scene.path.find_last_of('/') + 1);
    if (const size_t dot = name.find_last_of('.'); dot != std::string::npos) name.resize(dot);
    return name;
}

void MGameBgPanel::GetSceneData() {
    _sceneData.reset();
    const auto levels = V::Module<MLevelModule>();
    const auto scenes = V::SheetData<SceneSheetData>();
    if (!levels || !scenes) return;
    if (levels->e_level == ELevel::ActivityLevels) {
        const auto activity = V::Module<MActivityModule>();
        if (activity) _sceneData = scenes->GetRowData(activity->activitySceneId, true);
        if (!_sceneData)
            V::LogError("活动场景不存在: " + std::to_string(activity ? activity->activitySceneId : 0));
        return;
    }
    const int32_t index = levels->correspondLevel();
    auto row = MTools::GetLevelRowByIndex(index);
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
    GetSceneData();
    if (_view && _view->background)
        _view->background->setTexture(_sceneData ? TextureName(*_sceneData) : std::string());
}

void MGameBgPanel::showBackgroud() {
    if (!_view) return;
    const auto activity = V::Module<MActivityModule>();
    LevelPanelTools::Show(_view->snow_effect, activity && activity->activityType ==
                                                              static_cast<int32_t>(EActivityType::Christmas));
    LevelPanelTools::Show(_view->background, _sceneData != nullptr);
}

void MGameBgPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    if (_view) {
        LevelPanelTools::Show(_view->snow_effect, false);
        LevelPanelTools::Show(_view->background, false);
    }
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

}  // namespace Lurix
