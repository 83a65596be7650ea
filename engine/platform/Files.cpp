// Files and directories on std::filesystem, with error codes in place of exceptions.
#include "engine/platform/Files.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;
namespace {

// Reads and writes whole files and handles folders through std::filesystem, with error codes so
// that failures become return values. The text and byte methods share ReadAll and WriteAll and
// differ only in the buffer. JoinUnder stays off the disk: it checks a relative name as text and
// builds a path that the other methods can take.
template <typename Buffer>
std::optional<Buffer> ReadAll(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    in.seekg(0, std::ios::beg);
    Buffer buffer(static_cast<size_t>(size), 0);
    // An empty file skips the read and returns an empty buffer; a read that comes up short fails
    // as a whole.
    if (size > 0 && !in.read(reinterpret_cast<char*>(buffer.data()), size)) return std::nullopt;
    return buffer;
}

bool WriteAll(const std::string& path, const char* data, size_t size) {
    std::error_code ec;
    const fs::path target(path);
    // The error is not looked at here: if the folder could not be made, opening the temporary file
    // below fails.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    fs::path temp = target;
    // Being in the target's own folder keeps both names on one file system, which a rename needs.
    temp += ".tmp";
    {
        // The stream lives in its own block so that it is closed before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(data, static_cast<std::streamsize>(size));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Files::DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::optional<std::string> Files::ReadAllText(const std::string& path) {
    return ReadAll<std::string>(path);
}

std::optional<std::vector<uint8_t>> Files::ReadAllBytes(const std::string& path) {
    return ReadAll<std::vector<uint8_t>>(path);
}

bool Files::WriteAllText(const std::string& path, std::string_view text) {
    return WriteAll(path, text.data(), text.size());
}

bool Files::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes) {
    return WriteAll(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool Files::CreateDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // Judged by what is there afterwards, so a folder that already existed gives true.
    return fs::is_directory(path, ec);
}

bool Files::DeleteFile(const std::string& path) {
    std::error_code ec;
    // fs::remove would also take an empty folder, so folders are turned away first.
    if (fs::is_directory(path, ec)) return false;
    fs::remove(path, ec);
    // symlink_status looks at the link itself, so a link left behind counts as present even when
    // its target is missing.
    return !ec && !fs::exists(fs::symlink_status(path, ec));
}

bool Files::DeleteDirectory(const std::string& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
    return !ec && !fs::exists(fs::symlink_status(path, ec));
}

std::optional<std::string> Files::JoinUnder(const std::string& root, std::string_view relative) {
    const fs::path rel{std::string(relative)};
    if (relative.empty() || rel.has_root_path() || relative.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    int depth = 0;
    for (const auto& part : rel) {
        const std::string name = part.string();
        if (name == "..") {
            // The depth may not drop below zero at any step: "a/../b" goes 1, 0, 1 and passes,
            // while "a/../../b" reaches -1 and is refused.
            if (--depth < 0) return std::nullopt;
        } else if (!name.empty() && name != ".") {
            ++depth;
        }
    }
    // Names such as "." or "a/.." would mean root itself and are refused.
    if (depth == 0) return std::nullopt;
    return (fs::path(root) / rel).lexically_normal().string();
}

}  // namespace engine
