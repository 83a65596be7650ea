// Zip reading and writing through libzip.
#include "engine/assets/ZipArchive.h"

#include <zip.h>

#include <filesystem>
#include <string>

namespace engine {

namespace {

// Reads a zip archive into a map of names to bytes under size limits, and writes such a map back
// as an archive. Reading collects the reason for a failure in one string, which ends the loop, so
// the archive is closed in one place before the reason goes to the caller. Writing builds a
// temporary file beside the target and renames it at the end, so a failed write does not replace
// the target. Megabytes words the limits for the messages.
std::string Megabytes(uint64_t bytes) {
    // Shifting would drop the remainder, so 1500000 stays "1500000 bytes" while 268435456 becomes
    // "256 MB".
    if (bytes % (1u << 20) != 0) return std::to_string(bytes) + " bytes";
    return std::to_string(bytes >> 20) + " MB";
}

}  // namespace

std::optional<ZipArchive::Entries> ZipArchive::ReadAll(const std::string& path, std::string* error,
                                                       const ZipLimits& limits) {
    std::string why;
    auto fail = [&](const std::string& reason) -> std::optional<Entries> {
        if (error) *error = path + ": " + reason;
        return std::nullopt;
    };
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (archive == nullptr) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, code);
        // The text belongs to the error object, so it is copied before zip_error_fini frees it.
        why = zip_error_strerror(&ze);
        zip_error_fini(&ze);
        return fail(why);
    }
    Entries entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    uint64_t total = 0;
    std::vector<uint8_t> step(64 * 1024);
    for (zip_int64_t i = 0; i < count && why.empty(); ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || stat.name == nullptr) {
            why = zip_strerror(archive);
            break;
        }
        const std::string name = stat.name;
        // The declared size is checked before anything is read, and the bytes as they come: a
        // header may understate what follows as well as overstate it.
        const uint64_t declared = (stat.valid & ZIP_STAT_SIZE) != 0 ? stat.size : 0;
        if (declared > limits.entry) {
            why = name + " claims " + std::to_string(declared) + " bytes, more than an entry may hold (" +
                  Megabytes(limits.entry) + ")";
            break;
        }
        // The total holds the bytes of earlier entries: with 500 MB read and a limit of 512 MB, an
        // entry claiming 20 MB stops here before it is opened.
        if (total + declared > limits.total) {
            why = name + " takes the archive past what it may hold in all (" + Megabytes(limits.total) + ")";
            break;
        }
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (file == nullptr) {
            why = name + ": " + zip_strerror(archive);
            break;
        }
        std::vector<uint8_t> bytes;
        // The reservation cannot exceed limits.entry, because the declared size was checked above.
        bytes.reserve(static_cast<size_t>(declared));
        for (;;) {
            const zip_int64_t read = zip_fread(file, step.data(), step.size());
            if (read < 0) {
                why = name + ": " + zip_file_strerror(file);
                break;
            }
            if (read == 0) break;
            // Tested before the step is appended, so the buffer does not grow past either limit,
            // and at most one step of 64 KB is unpacked in excess.
            if (bytes.size() + static_cast<uint64_t>(read) > limits.entry ||
                total + bytes.size() + static_cast<uint64_t>(read) > limits.total) {
                why = name + " holds more than it may (" + Megabytes(limits.entry) + " an entry, " +
                      Megabytes(limits.total) + " in all)";
                break;
            }
            bytes.insert(bytes.end(), step.begin(), step.begin() + read);
        }
        zip_fclose(file);
        // An entry whose header gives no size counts as 0 here, so it passes only if it is empty.
        if (why.empty() && bytes.size() != declared) {
            why = name + " holds " + std::to_string(bytes.size()) + " bytes, not the " +
                  std::to_string(declared) + " it claims";
        }
        if (!why.empty()) break;
        total += bytes.size();
        // A repeated name replaces the earlier entry, though both count towards the total.
        entries[name] = std::move(bytes);
    }
    zip_discard(archive);
    if (!why.empty()) return fail(why);
    return entries;
}

bool ZipArchive::WriteAll(const std::string& path, const Entries& entries, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const std::string temporary = path + ".tmp";
    fs::remove(temporary, ec);
    int code = 0;
    zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (archive == nullptr) {
        if (error) *error = "cannot create " + temporary;
        return false;
    }
    for (const auto& [name, bytes] : entries) {
        // libzip reads the buffer at close time; the map outlives that.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = source == nullptr ? -1
                                                    : zip_file_add(archive, name.c_str(), source,
                                                                   ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // zip_file_add takes the source over only when it succeeds; after a failure it is
            // still ours to free.
            if (source) zip_source_free(source);
            if (error) *error = zip_strerror(archive);
            zip_discard(archive);
            return false;
        }
        // 1980-01-01 00:00, the first time a zip can hold: a pack's bytes depend on its content only.
        zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), 0, (1 << 5) | 1, 0);
    }
    // A failed close leaves the archive open, so it still has to be discarded, and the error text
    // must be read first, as it belongs to the archive.
    if (zip_close(archive) != 0) {
        if (error) *error = zip_strerror(archive);
        zip_discard(archive);
        return false;
    }
    fs::rename(temporary, target, ec);
    if (ec && error) *error = ec.message();
    return !ec;
}

}  // namespace engine
