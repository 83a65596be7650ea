// Bundle files are zip archives (libzip). Entries are read and written by name only: nothing
// here turns an entry name into a path on disk.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// How much a read may take: a damaged or hostile archive's headers can claim any size, and
// nothing is allocated past what these allow.
struct ZipLimits {
    uint64_t entry = 256ull << 20;
    uint64_t total = 512ull << 20;

    // Limits for content known to hold this many bytes in all (0: unknown, the fixed ceilings).
    static ZipLimits ForContent(uint64_t bytes) {
        ZipLimits limits;
        if (bytes == 0) return limits;
        limits.entry = bytes < limits.entry ? bytes : limits.entry;
        limits.total = bytes < limits.total ? bytes : limits.total;
        return limits;
    }
};

class ZipArchive {
  public:
    using Entries = std::map<std::string, std::vector<uint8_t>>;

    // Every entry of the archive at path, in memory, read in bounded steps; nullopt when it is
    // no readable zip or holds more than the limits allow, with the reason in error, naming the
    // file (and the entry).
    static std::optional<Entries> ReadAll(const std::string& path, std::string* error = nullptr,
                                          const ZipLimits& limits = {});
    // Writes the entries as a new archive (through a temporary file beside it). The same entries
    // give the same bytes: entry times are fixed, so a pack can be checked by its hash.
    static bool WriteAll(const std::string& path, const Entries& entries, std::string* error = nullptr);
};

}  // namespace engine
