// Application facts, with the desktop defaults read from the build and the environment.
#include "engine/platform/Application.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/core/Log.h"

#ifndef ZUVU_APP_VERSION
// Keeps the application's facts in one static Facts object that the accessors read and write. The
// data path and the language are worked out from the environment on first read and then kept,
// unless a setter has filled them before. A URL is checked as text first, then goes to the opener
// that was set or, without one, to xdg-open in a process of its own.
#define ZUVU_APP_VERSION "0.0.0"
#endif

namespace engine {
namespace {

// An unset variable and an empty one both come back as an empty string, so callers need to test
// only empty().
std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string DefaultPersistentDataPath() {
    const std::string xdg = EnvironmentValue("XDG_DATA_HOME");
    // The XDG rules say a relative value is to be ignored.
    if (!xdg.empty() && xdg.front() == '/') return xdg + "/zuvu";
    const std::string home = EnvironmentValue("HOME");
    if (!home.empty()) return home + "/.local/share/zuvu";
    // Without HOME the folder is a relative one, found from the working directory.
    return "zuvu-data";
}

SystemLanguage DefaultLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = EnvironmentValue(name);
        // The first name with a value decides: with LC_ALL empty and LANG=de_DE.UTF-8 the loop
        // reaches LANG, but a value in LC_ALL hides the other two.
        if (!value.empty()) return SystemLanguageFromLocale(value);
    }
    return SystemLanguage::English;
}

struct Facts {
    std::string version = ZUVU_APP_VERSION;
    std::string platformName = "Linux";
    bool mobile = false;
    std::string streamingAssetsPath;
    // Empty means not worked out yet, which differs from an empty path given by the setter.
    std::optional<std::string> persistentDataPath;
    int targetFrameRate = 60;
    bool quitRequested = false;
    bool paused = false;
    Application::UrlOpener opener;
    std::optional<SystemLanguage> language;
};

Facts& facts() {
    // Built on the first call, so static initialisers in other files may already use it.
    static Facts f;
    return f;
}

bool HasScheme(const std::string& url) {
    // scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":" -- which also keeps a URL from
    // reading as an option of the opener.
    if (url.empty() || !std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    for (size_t i = 1; i < url.size(); ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        // At least one character must follow the colon: "mailto:a" passes, "mailto:" alone does
        // not.
        if (c == ':') return i + 1 < url.size();
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return false;
}

bool HasControlCharacters(const std::string& url) {
    for (const char c : url) {
        // Without the cast, the bytes of UTF-8 letters would be negative where char is signed, and
        // would count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
    }
    return false;
}

std::optional<std::string> FindInPath(const std::string& program) {
    std::string path = EnvironmentValue("PATH");
    if (path.empty()) path = "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= path.size()) {
        // The last entry has no colon after it, so npos is cut to the length. "/usr/bin:/bin"
        // gives 0 to 8, then 9 to 13, and start = 14 ends the loop.
        const size_t end = std::min(path.find(':', start), path.size());
        const std::string dir = path.substr(start, end - start);
        if (!dir.empty()) {
            const std::string candidate = dir + "/" + program;
            if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        start = end + 1;
    }
    return std::nullopt;
}

// Starts xdg-open detached: the middle child exits at once so the opener is never a zombie of
// ours, and only async-signal-safe calls run between fork and exec.
bool OpenWithDesktop(const std::string& url) {
    const auto program = FindInPath("xdg-open");
    if (!program) {
        Log::Warning("OpenUrl: xdg-open was not found");
        return false;
    }
    // Built before the fork, since allocating memory in the child is not async-signal-safe. The
    // pointers lead into program and url, which both live until the function returns.
    std::vector<char*> argv = {const_cast<char*>(program->c_str()), const_cast<char*>(url.c_str()), nullptr};
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        if (::fork() == 0) {
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::_exit(0);
    }
    int status = 0;
    // A signal may interrupt the wait, so it is tried again; otherwise the middle child would stay
    // unreaped.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // This is the middle child's status, so true means the start was handed on; the exit code of
    // xdg-open is not seen here.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

const std::string& Application::version() {
    // The reference leads into the shared facts: a later setVersion or Reset changes the text
    // behind it, so copy what must last.
    return facts().version;
}
void Application::setVersion(std::string version) {
    facts().version = std::move(version);
}

const std::string& Application::platformName() {
    return facts().platformName;
}
bool Application::isMobilePlatform() {
    return facts().mobile;
}
void Application::setMobilePlatform(bool mobile) {
    facts().mobile = mobile;
}

const std::string& Application::streamingAssetsPath() {
    return facts().streamingAssetsPath;
}
void Application::setStreamingAssetsPath(std::string path) {
    facts().streamingAssetsPath = std::move(path);
}

const std::string& Application::persistentDataPath() {
    auto& f = facts();
    if (!f.persistentDataPath) f.persistentDataPath = DefaultPersistentDataPath();
    return *f.persistentDataPath;
}
void Application::setPersistentDataPath(std::string path) {
    facts().persistentDataPath = std::move(path);
}

int Application::targetFrameRate() {
    return facts().targetFrameRate;
}
void Application::setTargetFrameRate(int framesPerSecond) {
    facts().targetFrameRate = framesPerSecond;
}

void Application::RequestQuit() {
    facts().quitRequested = true;
}
bool Application::quitRequested() {
    return facts().quitRequested;
}

bool Application::isPaused() {
    return facts().paused;
}
void Application::setPaused(bool paused) {
    facts().paused = paused;
}

bool Application::OpenUrl(const std::string& url) {
    // Checked ahead of both handlers, so an opener that was set does not see refused text either.
    if (!HasScheme(url) || HasControlCharacters(url)) {
        Log::Warning("OpenUrl: not a URL: " + url);
        return false;
    }
    auto& f = facts();
    return f.opener ? f.opener(url) : OpenWithDesktop(url);
}

void Application::SetUrlOpener(UrlOpener opener) {
    facts().opener = std::move(opener);
}

SystemLanguage Application::systemLanguage() {
    auto& f = facts();
    if (!f.language) f.language = DefaultLanguage();
    return *f.language;
}
void Application::setSystemLanguage(SystemLanguage language) {
    facts().language = language;
}

void Application::Reset() {
    // This also drops the URL opener and a pending quit request, and empties both optionals, so
    // their next read asks the environment.
    facts() = Facts{};
}

}  // namespace engine
