// The launch video: fitted to the screen's height, and to its width when the screen is wider.
#include "framework/core/VLaunchVideo.h"

#include "engine/ui/Screen.h"
#include "framework/core/V.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(VLaunchVideo, "Lurix.VLaunchVideo")

void VLaunchVideo::Started() {
    engine::VideoPlayer* player = _player.get();
    const engine::VideoClipInfo* clip = player != nullptr ? player->clip() : nullptr;
    if (clip == nullptr || clip->width <= 0 || clip->height <= 0) {
        V::LogError("缺少 VideoClip……");
        _isVedioComplete = true;
        engine::Object::Destroy(sceneObject());
        return;
    }
    const float w = static_cast<float>(clip->width);
    const float h = static_cast<float>(clip->height);
    // The surface is a 10 by 10 square at scale 1: H/100 units high, so half the height is H/200.
    engine::Vector3 scale(w / 1000.0f, 1.0f, h / 1000.0f);
    if (engine::Camera* camera = _camera.get()) camera->setOrthographicSize(h / 1000.0f * 0.5f * 10.0f);
    const float across = static_cast<float>(engine::Screen::width()) / w;
    const float down = static_cast<float>(engine::Screen::height()) / h;
    // A screen wider than the clip: fill the width too, cutting top and bottom.
    if (across > down) scale = scale * (across / down);
    player->sceneObject()->transform()->setLocalScale(scale);
    player->loopPointReached += engine::Delegate<void()>::Bind(this, &VLaunchVideo::OnVideoEnd);
    if (engine::Camera* camera = _camera.get()) camera->setEnabled(true);
}

void VLaunchVideo::OnVideoEnd() {
    if (_isVedioComplete) return;
    _isVedioComplete = true;
    engine::Object::Destroy(sceneObject());
    V::Log("启动视频播放完成……");
}

void VLaunchVideo::Destroyed() {
    if (engine::VideoPlayer* player = _player.get()) {
        player->loopPointReached -= engine::Delegate<void()>::Bind(this, &VLaunchVideo::OnVideoEnd);
    }
}

void VLaunchVideo::CloneInto(Component& copy, const engine::CloneMap& map) const {
    Component::CloneInto(copy, map);
    auto& video = static_cast<VLaunchVideo&>(copy);
    video._camera = map.Map(_camera);
    video._player = map.Map(_player);
}

}  // namespace Lurix
