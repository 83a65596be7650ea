// A material as a bag of named properties.
#include "engine/assets/Material.h"

namespace engine {

float Material::GetFloat(std::string_view name) const {
    const auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::DisableKeyword(std::string_view keyword) {
    const auto it = keywords_.find(keyword);
    if (it != keywords_.end()) keywords_.erase(it);
}

}  // namespace engine
