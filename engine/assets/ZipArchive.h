// Bundle files are zip archives (libzip). Entries are read and written by name only: nothing
// here turns an entry name into a path on disk.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ZipArchive {
  public:
    using Entries = std::map<std::string, std::vector<uint8_t>>;

    // Every entry of the archive at path, in memory; nullopt (with the reason in error) when it
    // is no readable zip.
    static std::optional<Entries> ReadAll(const std::string& path, std::string* error = nullptr);
    // Writes the entries as a new archive (through a temporary file beside it).
    static bool WriteAll(const std::string& path, const Entries& entries, std::string* error = nullptr);
};

}  // namespace engine
