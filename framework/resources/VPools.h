// The pools that add nothing to their base but the name of their object: plain shared-asset
// pools (assets, textures, audio clips) and instance pools (UI components, panels, scene
// templates, effects, UI effects).
#pragma once

#include "framework/resources/VMultInstancePool.h"
#include "framework/resources/VNoneInstancePool.h"

namespace Lurix {

class VAssetPool : public VNoneInstancePool {
    ENGINE_TYPE(VAssetPool, VNoneInstancePool)
    VAssetPool() : VNoneInstancePool("Asset") {}
};

class VTexturePool : public VNoneInstancePool {
    ENGINE_TYPE(VTexturePool, VNoneInstancePool)
    VTexturePool() : VNoneInstancePool("Texture") {}
};

class VAudioPool : public VNoneInstancePool {
    ENGINE_TYPE(VAudioPool, VNoneInstancePool)
    VAudioPool() : VNoneInstancePool("Audio") {}
};

class VComponentPool : public VMultInstancePool {
    ENGINE_TYPE(VComponentPool, VMultInstancePool)
    VComponentPool() : VMultInstancePool("Component") {}
};

class VPanelPool : public VMultInstancePool {
    ENGINE_TYPE(VPanelPool, VMultInstancePool)
    VPanelPool() : VMultInstancePool("Panel") {}
};

class VTemplatePool : public VMultInstancePool {
    ENGINE_TYPE(VTemplatePool, VMultInstancePool)
    VTemplatePool() : VMultInstancePool("Template") {}
};

class VEffectPool : public VMultInstancePool {
    ENGINE_TYPE(VEffectPool, VMultInstancePool)
    VEffectPool() : VMultInstancePool("Effect") {}
};

class VUIEffectPool : public VMultInstancePool {
    ENGINE_TYPE(VUIEffectPool, VMultInstancePool)
    VUIEffectPool() : VMultInstancePool("UIEffect") {}
};

}  // namespace Lurix
