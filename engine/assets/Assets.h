// engine/assets: typed assets, bundle files and their manifests, the versioned bundle cache,
// bundle requests, the installed package's check, templates built from JSON, the component property hook and
// built-in resources.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/BundleNames.h"
#include "engine/assets/BundleRequest.h"
#include "engine/assets/ComponentProperties.h"
#include "engine/assets/Hash128.h"
#include "engine/assets/PackageCheck.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/assets/ZipArchive.h"
