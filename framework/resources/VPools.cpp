// Types of the plain pools.
#include "framework/resources/VPools.h"

namespace Lurix {

// Registers the runtime types of eight pools that add no behaviour of their own; each differs from
// its base class just in the name its constructor passes on.
ENGINE_TYPE_DEFINE(VAssetPool, "Lurix.VAssetPool")
ENGINE_TYPE_DEFINE(VTexturePool, "Lurix.VTexturePool")
ENGINE_TYPE_DEFINE(VAudioPool, "Lurix.VAudioPool")
ENGINE_TYPE_DEFINE(VComponentPool, "Lurix.VComponentPool")
ENGINE_TYPE_DEFINE(VPanelPool, "Lurix.VPanelPool")
ENGINE_TYPE_DEFINE(VTemplatePool, "Lurix.VTemplatePool")
ENGINE_TYPE_DEFINE(VEffectPool, "Lurix.VEffectPool")
ENGINE_TYPE_DEFINE(VUIEffectPool, "Lurix.VUIEffectPool")

}  // namespace Lurix
