// Choosing the window's renderer.
#include "engine/render/RendererChoice.h"

#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <filesystem>

namespace engine {

namespace {

// Passed to glGetString in the child; no OpenGL header is included here, so the value is spelled
// out.
constexpr unsigned kGlRenderer = 0x1F01;
// A probe that hangs (a display that does not answer) costs the start no more than this.
constexpr int kProbeMilliseconds = 5000;

// Runs in the child: makes a hidden OpenGL window and writes its renderer string to fd.
[[noreturn]] void ProbeInChild(int fd) {
    // A failure at any step leaves the next pointer null and falls through to _exit(1), so the
    // parent sees a non-zero status. _exit skips the exit handlers and buffered output that fork
    // copied from the parent.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
        using GetString = const unsigned char* (*)(unsigned);
        auto getString =
            context != nullptr ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
        const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
        if (name != nullptr) {
            const std::string_view text(reinterpret_cast<const char*>(name));
            if (write(fd, text.data(), text.size()) < 0) _exit(1);
            _exit(0);
        }
    }
    _exit(1);
}

}  // namespace

bool RendererChoice::IsSoftwareGl(std::string_view glRenderer) {
    std::string lower(glRenderer);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const std::string_view name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (lower.find(name) != std::string::npos) return true;
    }
    return false;
}

bool RendererChoice::HasGraphicsDevice() {
    std::error_code ec;
    // The error_code overloads keep a missing path from throwing: without /dev/dri the iterator
    // starts at its end and the loop is skipped.
    if (std::filesystem::exists("/dev/nvidiactl", ec)) return true;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        // rfind from position 0 is a prefix test: "card0" and "renderD128" match, "by-path" does
        // not.
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return false;
}

std::optional<std::string> RendererChoice::ProbeGlRenderer() {
    std::array<int, 2> fds{};
    if (pipe(fds.data()) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        close(fds[0]);
        ProbeInChild(fds[1]);
    }
    // The parent must drop its own write end, or read would never report end of file after the
    // child exits.
    close(fds[1]);
    std::string name;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kProbeMilliseconds);
    bool ended = false;
    while (!ended) {
        // Recomputed on each pass, so partial reads and interrupted polls share one deadline
        // instead of restarting it.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                .count();
        if (left <= 0) break;
        pollfd watch{fds[0], POLLIN, 0};
        if (poll(&watch, 1, static_cast<int>(left)) <= 0) continue;
        std::array<char, 256> buffer{};
        const ssize_t got = read(fds[0], buffer.data(), buffer.size());
        if (got > 0) {
            // Appended because a string longer than the 256-byte buffer arrives over several
            // reads.
            name.append(buffer.data(), static_cast<size_t>(got));
        } else {
            ended = true;
        }
    }
    close(fds[0]);
    // A child still running at the deadline is killed first, since waitpid blocks until it ends;
    // the wait also keeps it from staying behind as a zombie.
    if (!ended) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || name.empty()) return std::nullopt;
    return name;
}

// The checks run from cheapest to dearest, and the child process is started only when no driver is
// named and a device exists. A probe that yields no name counts as software.
bool RendererChoice::PreferSoftware() {
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER); driver != nullptr && *driver != '\0') {
        return SDL_strcasecmp(driver, "software") == 0;
    }
    // Without a graphics device any OpenGL there is draws on the processor.
    if (!HasGraphicsDevice()) return true;
    const std::optional<std::string> gl = ProbeGlRenderer();
    return !gl || IsSoftwareGl(*gl);
}

}  // namespace engine
