// The check of an installed package against its manifests, run once at start-up: a bundle file
// that is missing or whose content is not the version its manifest names would otherwise show
// as a screen that never loads.
#pragma once

#include <string>

#include "engine/assets/Hash128.h"
#include "engine/assets/ZipArchive.h"

namespace engine {

// The version of a bundle's content, as its manifest lists it: the digest of its entries' names
// and bytes in name order (not of the zip file, so it does not depend on compression).
Hash128 BundleContentHash(const ZipArchive::Entries& entries);
// The bytes a bundle's entries hold, unpacked: its manifest's size.
uint64_t BundleContentBytes(const ZipArchive::Entries& entries);

// Every project folder under root (each holds its manifest bundle under the folder's own name)
// is checked: each bundle its manifest lists is read, within the zip limits, and its content hashed.
// Empty when all is whole; otherwise the first fault, naming the file.
std::string CheckInstalledBundles(const std::string& root);

}  // namespace engine
