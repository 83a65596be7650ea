// The content packer: reads <root>/<folder>/assets/vbundles/... from one or more input roots
// (merged by path), checks every file, and writes one bundle file per asset, each folder's
// manifest bundle and config.ini into the install package's streaming-assets folder.
#pragma once

#include <string>
#include <vector>

namespace zuvu_tools {

struct PackOptions {
    std::vector<std::string> roots;
    // The streaming-assets folder; bundles go to <output>/android/<folder>/<bundle name>.
    std::string output;
    // Copied to <output>/config.ini when set.
    std::string configIni;
};

struct PackResult {
    bool ok = false;
    // "file: reason" for every refused input.
    std::vector<std::string> errors;
    int bundleCount = 0;
};

PackResult Pack(const PackOptions& options);

}  // namespace zuvu_tools
