// The shader pool: shaders filed by their bundle's file name and by their own name; a name the
// pool does not have is looked up among all live shaders.
#pragma once

#include <map>
#include <string>

#include "engine/assets/AssetTypes.h"
#include "framework/resources/VNoneInstancePool.h"

namespace Lurix {

class VShaderPool : public VNoneInstancePool {
    ENGINE_TYPE(VShaderPool, VNoneInstancePool)
    VShaderPool() : VNoneInstancePool("Shader") {}

    engine::Shader* GetShaderByName(const std::string& shaderName);
    bool isShaderLoaded(const std::string& shortPath) const;

  protected:
    void OnAssetLoadBack(VBundle* bundle) override;

  private:
    std::map<std::string, engine::Handle<engine::Shader>> _fileName2ShaderDict;
    std::map<std::string, engine::Handle<engine::Shader>> _name2ShaderDict;
};

}  // namespace Lurix
