// The optional launch video, on a child of the entry's template: plays one clip fitted to the
// screen before the boot starts; the entry waits until it is complete.
#pragma once

#include "engine/device/VideoPlayer.h"
#include "engine/object/Handle.h"
#include "engine/object/Objects.h"
#include "engine/ui/Camera.h"

namespace Lurix {

class VLaunchVideo : public engine::Component {
    ENGINE_TYPE(VLaunchVideo, engine::Component)

    // The clip has ended, or there was none to play.
    bool isVedioComplete() const { return _isVedioComplete; }

    // What the template sets: the camera that shows the video and the player with its clip.
    void setCamera(engine::Camera* camera) { _camera = camera; }
    engine::Camera* camera() const { return _camera.get(); }
    void setPlayer(engine::VideoPlayer* player) { _player = player; }
    engine::VideoPlayer* player() const { return _player.get(); }

    // The clip has ended: complete, and the video's object goes.
    void OnVideoEnd();

  protected:
    void Started() override;
    void Destroyed() override;
    void CloneInto(Component& copy, const engine::CloneMap& map) const override;

  private:
    bool _isVedioComplete = false;
    engine::Handle<engine::Camera> _camera;
    engine::Handle<engine::VideoPlayer> _player;
};

}  // namespace Lurix
