// A component templates may carry to list what a pool loaded; nothing fills or reads it yet.
#pragma once

#include <string>
#include <vector>

#include "engine/object/Objects.h"

namespace Lurix {

class VPoolInfo : public engine::Component {
    ENGINE_TYPE(VPoolInfo, engine::Component)
    VPoolInfo() = default;

    std::vector<std::string> loadedPaths;
    std::vector<engine::Handle<engine::Object>> loadedAssets;
    std::vector<std::string> loadingPaths;

  protected:
    void CloneInto(engine::Component& copy, const engine::CloneMap& map) const override;
};

}  // namespace Lurix
