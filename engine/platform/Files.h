// Whole-file reads and writes and the few directory operations the game needs. Nothing here
// throws; failures come back as false or nullopt.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
  public:
    static bool Exists(const std::string& path);
    static bool FileExists(const std::string& path);
    static bool DirectoryExists(const std::string& path);

    static std::optional<std::string> ReadAllText(const std::string& path);
    static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path);

    // Writes beside the target and renames over it, so a reader never sees half a file.
    // Creates the parent folders.
    static bool WriteAllText(const std::string& path, std::string_view text);
    static bool WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes);

    static bool CreateDirectories(const std::string& path);
    // Deletes one file; true when it is gone (also when it never was).
    static bool DeleteFile(const std::string& path);
    // Deletes a folder and all below it; true when it is gone.
    static bool DeleteDirectory(const std::string& path);

    // root + "/" + relative, when relative is a plain relative path that stays below root
    // (no absolute path, no ".." climbing out; checked on the text, links are not followed). Names from
    // outside (manifests, servers) go through here before they reach the disk.
    static std::optional<std::string> JoinUnder(const std::string& root, std::string_view relative);
};

}  // namespace engine
