// Bundle name rules.
#include "engine/assets/BundleNames.h"

namespace engine {

// Checks bundle names and splits them into asset name and extension. CheckBundleName tests the
// whole-name rules first, then walks the segments between slashes, and returns the reason for the
// first rule broken. The other two functions cut the text after the last '/' at its last dot, so
// "ui/a.b.prefab" gives "a.b" and ".prefab".
std::string CheckBundleName(std::string_view name) {
    if (name.empty()) return "empty bundle name";
    if (name.front() == '/') return "bundle name starts with '/'";
    if (name.back() == '/') return "bundle name ends with '/'";
    for (const char c : name) {
        if (c == '\\') return "bundle name contains '\\'";
        if (c >= 'A' && c <= 'Z') return "bundle name contains upper-case letters";
        if (static_cast<unsigned char>(c) < 0x20) return "bundle name contains control characters";
    }
    size_t start = 0;
    // For "a//b" the first pass takes "a" and sets start to 2, where the next '/' is found at
    // once, so the part is empty and refused.
    while (start <= name.size()) {
        const size_t end = name.find('/', start);
        const std::string_view part =
            name.substr(start, end == std::string_view::npos ? name.npos : end - start);
        // Whole segments are compared, so "a..b" passes.
        if (part == "..") return "bundle name contains '..'";
        if (part.empty() || part == ".") return "bundle name has an empty or '.' segment";
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return {};
}

std::string BundleAssetName(std::string_view name) {
    const size_t slash = name.rfind('/');
    std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
    const size_t dot = file.rfind('.');
    if (dot != std::string_view::npos && dot > 0) file = file.substr(0, dot);
    return std::string(file);
}

std::string BundleExtension(std::string_view name) {
    const size_t slash = name.rfind('/');
    const std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
    const size_t dot = file.rfind('.');
    // A leading dot belongs to the name: ".x" has no extension, and BundleAssetName keeps it
    // whole.
    if (dot == std::string_view::npos || dot == 0) return {};
    return std::string(file.substr(dot));
}

}  // namespace engine
