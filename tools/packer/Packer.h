// The content packer: reads <root>/<folder>/assets/vbundles/... from one or more input roots
// (merged by path), checks every file, and writes one bundle file per asset, each folder's
// batch table and manifest bundle, and config.ini into the install package's streaming-assets
// folder. With overlay roots and a version it makes a content-server copy: the overlay's files
// replace those of the roots, so their bundles change.
#pragma once

#include <string>
#include <vector>

namespace zuvu_tools {

struct PackOptions {
    std::vector<std::string> roots;
    // The streaming-assets folder; bundles go to <output>/android/<folder>/<bundle name>.
    std::string output;
    // Copied to <output>/config.ini when set (<output>/android/config.ini for a server copy).
    std::string configIni;
    // Files that replace the same paths of the roots (a server copy's changed bundles).
    std::vector<std::string> overlayRoots;
    // The content version written into each batch table; a server copy has a higher one.
    int version = 1;
    // Lays the copy out as the content server serves it.
    bool serverCopy = false;
    // Project folders that get a manifest even without content, so the game finds every
    // folder it is set up for.
    std::vector<std::string> folders;
    // Checks every reference of the templates and tables (clickable widgets, view markers,
    // sprite collectors, the Text table's languages): the game package turns it on.
    bool checkReferences = false;
};

// The batch table's bundle name inside each folder, and its main asset's name.
inline constexpr const char* kBatchTableBundle = "assets/vbundles/assetbatchinfo.asset";

struct PackResult {
    bool ok = false;
    // "file: reason" for every refused input.
    std::vector<std::string> errors;
    int bundleCount = 0;
};

PackResult Pack(const PackOptions& options);

}  // namespace zuvu_tools
