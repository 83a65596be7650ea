// Scratch folders of batch runs and their removal on a stop signal.
#include "engine/platform/ScratchFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

constexpr size_t kSlots = 8;
constexpr size_t kPathBytes = 4096;

// The registered folders: a slot is written while its flag is clear, then published; the handler
// reads only published slots.
std::array<std::array<char, kPathBytes>, kSlots> g_paths{};
std::array<std::atomic<bool>, kSlots> g_used{};

// The tree under the open folder fd, then nothing of it: true when all went.
bool RemoveContents(int fd, int depth) {
    if (depth > 64) return false;
    bool all = true;
    alignas(8) char buffer[4096];
    while (true) {
        const long got = ::syscall(SYS_getdents64, fd, buffer, sizeof buffer);
        if (got <= 0) return got == 0 && all;
        // A pass that removed something starts over: removing entries while reading moves them.
        bool removed = false;
        for (long at = 0; at < got;) {
            struct Entry {
                uint64_t ino;
                int64_t off;
                unsigned short reclen;
                unsigned char type;
                char name[1];
            };
            const auto* entry = reinterpret_cast<const Entry*>(buffer + at);
            at += entry->reclen;
            const char* name = entry->name;
            if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
            if (::unlinkat(fd, name, 0) == 0) {
                removed = true;
                continue;
            }
            const int child = ::openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child < 0) {
                all = false;
                continue;
            }
            all = RemoveContents(child, depth + 1) && all;
            ::close(child);
            if (::unlinkat(fd, name, AT_REMOVEDIR) == 0)
                removed = true;
            else
                all = false;
        }
        if (removed) ::lseek(fd, 0, SEEK_SET);
    }
}

void OnStop(int signal) {
    for (size_t i = 0; i < kSlots; ++i) {
        if (g_used[i].load()) ScratchFolder::RemoveTree(g_paths[i].data());
    }
    ::_exit(128 + signal);
}

}  // namespace

bool ScratchFolder::RemoveTree(const char* path) {
    // Another thread may still be writing into the folder: a few passes take what it adds.
    for (int pass = 0; pass < 20; ++pass) {
        const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return errno == ENOENT;
        RemoveContents(fd, 0);
        ::close(fd);
        if (::rmdir(path) == 0 || errno == ENOENT) return true;
    }
    return false;
}

void ScratchFolder::InstallStopHandler() {
    static std::atomic<bool> installed{false};
    if (installed.exchange(true)) return;
    struct sigaction action {};
    action.sa_handler = OnStop;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGTERM);
    sigaddset(&action.sa_mask, SIGINT);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

ScratchFolder::ScratchFolder(const std::string& prefix) {
    std::error_code ec;
    const auto base = std::filesystem::temp_directory_path(ec);
    if (ec) {
        error_ = "no temporary folder: " + ec.message();
        return;
    }
    path_ = (base / (prefix + std::to_string(::getpid()))).string();
    if (path_.size() >= kPathBytes) {
        error_ = "the temporary folder's path is too long";
        return;
    }
    // A folder of a stopped run whose process id came round again holds nothing of this run.
    RemoveTree(path_.c_str());
    std::filesystem::create_directories(path_, ec);
    if (ec) {
        error_ = "cannot make " + path_ + ": " + ec.message();
        return;
    }
    for (size_t i = 0; i < kSlots; ++i) {
        if (g_used[i].load()) continue;
        std::memcpy(g_paths[i].data(), path_.c_str(), path_.size() + 1);
        g_used[i].store(true);
        slot_ = static_cast<int>(i);
        break;
    }
}

ScratchFolder::~ScratchFolder() {
    if (slot_ >= 0) g_used[static_cast<size_t>(slot_)].store(false);
    if (!path_.empty()) RemoveTree(path_.c_str());
}

}  // namespace engine
