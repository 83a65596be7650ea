// Engine log sinks and filter.
#include "engine/core/Log.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel filter = LogLevel::Info;
    bool standardError = true;
    std::ofstream file;
    std::string path;
    uintmax_t fileBytes = 0;
    std::vector<std::shared_ptr<LogSink>> sinks;
};

LogState& state() {
    static LogState s;
    return s;
}

#ifndef ZUVU_APP_VERSION
#define ZUVU_APP_VERSION "0.0.0"
#endif

// The text cut to the cap at a UTF-8 character boundary, with a marker saying how long it was.
std::string Capped(std::string_view text) {
    if (text.size() <= Log::kMaxLineBytes) return std::string(text);
    size_t end = Log::kMaxLineBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    std::string out(text.substr(0, end));
    out += " [cut at " + std::to_string(end) + " of " + std::to_string(text.size()) + " bytes]";
    return out;
}

// "2026-03-02 09:00:00.250 +0100": the local wall-clock time, not the game's clock.
std::string Timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &local);
    char zone[8];
    std::strftime(zone, sizeof zone, "%z", &local);
    char text[64];
    std::snprintf(text, sizeof text, "%s.%03d %s", date, static_cast<int>(millis), zone);
    return text;
}

// One entry is one line of the file: line breaks inside a message are written as \n and \r.
std::string FileLine(const std::string& line) {
    std::string out = Timestamp();
    out += ' ';
    for (const char c : line) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out;
}

std::string FormatLine(const LogEntry& e) {
    std::string line = "[";
    line += LogLevelName(e.level);
    line += "] ";
    line += e.message;
    if (!e.context.empty()) {
        line += " (";
        line += e.context;
        line += ")";
    }
    return line;
}

// The log file's cap: past it the file becomes <path>.1 (replacing the one before) and a new one
// starts, so the log takes at most twice this on disk.
constexpr uintmax_t kMaxFileBytes = 2u << 20;

// Opens the file to append, rotating it first when it is already past the cap.
bool OpenLogFile(LogState& s) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(s.path, ec);
    s.fileBytes = ec ? 0 : size;
    if (s.fileBytes >= kMaxFileBytes) {
        std::filesystem::rename(s.path, s.path + ".1", ec);
        s.fileBytes = 0;
    }
    s.file.open(s.path, std::ios::app);
    return s.file.is_open();
}

void WriteFileLine(LogState& s, const std::string& line) {
    s.file << line << std::endl;
    s.fileBytes += line.size() + 1;
    if (s.fileBytes < kMaxFileBytes) return;
    s.file.close();
    OpenLogFile(s);
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message, std::string_view context) {
    auto& s = state();
    std::vector<std::shared_ptr<LogSink>> sinks;
    const LogEntry entry{level, Capped(message), Capped(context)};
    const bool passes = level >= s.filter;
    {
        std::lock_guard lock(s.mutex);
        if (passes) {
            const std::string line = FormatLine(entry);
            if (s.standardError) std::cerr << line << '\n';
            if (s.file.is_open()) WriteFileLine(s, FileLine(line));
        }
        sinks = s.sinks;
    }
    // Sinks run outside the lock so that a sink may log or remove itself.
    for (const auto& sink : sinks) {
        if (passes || sink->unfiltered()) sink->Write(entry);
    }
}

void Log::SetFilter(LogLevel minimum) {
    std::lock_guard lock(state().mutex);
    state().filter = minimum;
}

LogLevel Log::filter() {
    std::lock_guard lock(state().mutex);
    return state().filter;
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(state().mutex);
    state().sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    std::lock_guard lock(state().mutex);
    auto& sinks = state().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetStandardError(bool enabled) {
    std::lock_guard lock(state().mutex);
    state().standardError = enabled;
}

bool Log::OpenFile(const std::string& path) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    s.path = path;
    if (path.empty()) return true;
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!OpenLogFile(s)) return false;
    WriteFileLine(s, FileLine(std::string("[start] zuvu ") + ZUVU_APP_VERSION + ", process " +
                              std::to_string(::getpid())));
    return true;
}

void Log::StandardOutput(std::string_view line) {
    std::cout << line << std::endl;
}

}  // namespace engine
