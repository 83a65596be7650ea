// The shader pool.
#include "framework/resources/VShaderPool.h"

namespace Lurix {

// Files each loaded shader under two keys, so it can be found by file name or by its own shader
// name. The load hook fills both maps; GetShaderByName also adds to the second one when its wider
// search succeeds.
ENGINE_TYPE_DEFINE(VShaderPool, "Lurix.VShaderPool")

namespace {

std::string FileName(const std::string& path) {
    // "ui/fx/Glow.shader" gives "Glow.shader"; a path without a slash is returned whole.
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void VShaderPool::OnAssetLoadBack(VBundle* bundle) {
    VNoneInstancePool::OnAssetLoadBack(bundle);
    if (bundle == nullptr) return;
    auto* shader = bundle->GetAsset<engine::Shader>();
    if (shader == nullptr) return;
    const std::string file = FileName(bundle->configPath());
    // The first shader under a key keeps it as long as its handle holds; an emptied entry is
    // filled again.
    if (!_fileName2ShaderDict[file]) _fileName2ShaderDict[file] = shader;
    if (!_name2ShaderDict[shader->shaderName()]) _name2ShaderDict[shader->shaderName()] = shader;
}

engine::Shader* VShaderPool::GetShaderByName(const std::string& shaderName) {
    const auto it = _name2ShaderDict.find(shaderName);
    if (it != _name2ShaderDict.end() && it->second) return it->second.get();
    engine::Shader* found = engine::Shader::Find(shaderName);
    // A miss is not stored, so a shader that appears later is still found.
    if (found != nullptr) _name2ShaderDict[shaderName] = found;
    return found;
}

bool VShaderPool::isShaderLoaded(const std::string& shortPath) const {
    if (shortPath.find(".shader") == std::string::npos) return false;
    // Folders do not count: only the file name is compared.
    const auto it = _fileName2ShaderDict.find(FileName(shortPath));
    return it != _fileName2ShaderDict.end() && it->second;
}

}  // namespace Lurix
