// A timed effect by Effect row: a copy of the row's template, shown delayTime seconds after Play
// and for lastTime seconds of scaled time (-1: until stopped), then hidden, or destroyed (its
// copy back in its pool) when made to destroy itself.
#pragma once

#include <memory>
#include <optional>

#include "framework/core/VTimer.h"
#include "framework/data/EffectSheetData.h"
#include "framework/resources/VAsyncSceneObject.h"

namespace Lurix {

class VEffect : public VAsyncSceneObject {
    ENGINE_TYPE(VEffect, VAsyncSceneObject)

  public:
    // Made with VSceneObject::New<VEffect>(...); without a pool the template pool serves.
    VEffect(int32_t key_, bool autoDestroy_, engine::SceneObject* parent = nullptr,
            std::shared_ptr<VMultInstancePool> pool_ = nullptr);

    const std::shared_ptr<EffectRowData>& rowData() const { return _rowData; }
    float playingTime() const { return _playingTime; }

    void Play();
    void Stop();
    void DoUpdate() override;
    void DoDestroy() override;

  protected:
    void InitSceneObject() override;

  private:
    std::shared_ptr<EffectRowData> _rowData;
    std::optional<VTimer> _delayTimer;
    float _playingTime = 0;
    bool _needPlay = true;
    bool _autoDestroy = true;
};

}  // namespace Lurix
