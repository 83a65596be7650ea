// Zip reading and writing through libzip.
#include "engine/assets/ZipArchive.h"

#include <zip.h>

#include <filesystem>

namespace engine {

std::optional<ZipArchive::Entries> ZipArchive::ReadAll(const std::string& path, std::string* error) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (archive == nullptr) {
        if (error) {
            zip_error_t ze;
            zip_error_init_with_code(&ze, code);
            *error = zip_error_strerror(&ze);
            zip_error_fini(&ze);
        }
        return std::nullopt;
    }
    Entries entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    bool ok = true;
    for (zip_int64_t i = 0; i < count && ok; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || stat.name == nullptr) {
            ok = false;
            break;
        }
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (file == nullptr) {
            ok = false;
            break;
        }
        std::vector<uint8_t> bytes(static_cast<size_t>(stat.size));
        const zip_int64_t read = bytes.empty() ? 0 : zip_fread(file, bytes.data(), bytes.size());
        zip_fclose(file);
        if (read != static_cast<zip_int64_t>(bytes.size())) {
            ok = false;
            break;
        }
        entries[stat.name] = std::move(bytes);
    }
    if (!ok && error) *error = zip_strerror(archive);
    zip_discard(archive);
    if (!ok) return std::nullopt;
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
        if (source == nullptr ||
            zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            if (source) zip_source_free(source);
            if (error) *error = zip_strerror(archive);
            zip_discard(archive);
            return false;
        }
    }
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
