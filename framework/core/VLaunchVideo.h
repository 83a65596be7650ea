// The launch video on the entry object: the boot waits until it has finished.
// Playing the clip comes with the launch manager; until then a video is finished once told so.
#pragma once

#include "engine/object/Objects.h"

namespace Lurix {

class VLaunchVideo : public engine::Component {
    ENGINE_TYPE(VLaunchVideo, engine::Component)

    bool isFinished() const { return _finished; }
    void Finish() { _finished = true; }

  private:
    bool _finished = false;
};

}  // namespace Lurix
