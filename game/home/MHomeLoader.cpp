// Farm area loader.
#include "game/home/MHomeLoader.h"

#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/home/panels/MHomePanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MHomeLoader, "Lurix.MHomeLoader")

MHomeLoader::MHomeLoader(const SceneRowData* row)
    : VSceneLoader(row ? row->path : std::string()), _row(row) {}

void MHomeLoader::PostLoad() {
    VSceneLoader::PostLoad();
    const auto ui = V::UIModule();
    const auto home = ui ? ui->GetPanel<MHomePanel>() : nullptr;
    if (home && !home->sceneobject() && !home->inPreLoading() && !home->inLoading()) home->PreLoad();
}

}  // namespace Lurix
